#include "games/vozizavev/LetterGrid.h"

#include "app/core/Contrast.h"
#include "games/vozizavev/GridGeometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {
// The paper the letters are printed on; a drag line shows in the window
// colour (white) on it.
const QColor paperColour(214, 228, 245);
const QColor letterColour(20, 30, 60);
// The letter's height for a cell of cellPixels.
constexpr int letterPixels = 12;
} // namespace

LetterGrid::LetterGrid(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("lbl"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LetterGrid::setGridSize(int columns, int rows)
{
    m_columns = columns;
    m_rows = rows;
    m_cells.fill(Cell(), columns * rows + 1);
    setFixedSize(columns * m_cell, rows * m_cell);
    update();
}

void LetterGrid::setCellSide(int pixels)
{
    m_cell = std::max(1, pixels);
    setFixedSize(m_columns * m_cell, m_rows * m_cell);
    update();
}

void LetterGrid::setLetter(int number, QChar letter)
{
    m_cells[number].letter = letter;
    update(cellRect(number));
}

void LetterGrid::setTag(int number, const QString& tag)
{
    m_cells[number].tag = tag;
}

void LetterGrid::setBold(int number, bool bold)
{
    m_cells[number].bold = bold;
    update(cellRect(number));
}

void LetterGrid::setBackground(int number, std::optional<QColor> colour)
{
    m_cells[number].background = colour;
    update(cellRect(number));
}

QRect LetterGrid::cellRect(int number) const
{
    const int column = vozizavev::columnOfCell(number, m_rows);
    const int row = vozizavev::rowOfCell(number, m_rows);
    return QRect((column - 1) * m_cell, (row - 1) * m_cell, m_cell, m_cell);
}

int LetterGrid::cellAt(const QPoint& point) const
{
    if (point.x() < 0 || point.y() < 0 || m_rows == 0)
        return 0;
    const int column = point.x() / m_cell + 1;
    const int row = point.y() / m_cell + 1;
    if (column > m_columns || row > m_rows)
        return 0;
    return vozizavev::cellNumber(column, row, m_rows);
}

void LetterGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), paperColour);
    QFont regular = font();
    regular.setPixelSize(std::max(1, letterPixels * m_cell / cellPixels));
    QFont bold = regular;
    bold.setBold(true);
    for (int number = 1; number <= cellCount(); ++number) {
        const Cell& c = m_cells[number];
        const QRect square = cellRect(number);
        if (c.background)
            painter.fillRect(square, *c.background);
        // The drag line takes the desktop's colour for text fields, which a
        // dark theme makes dark: the letters on it turn light.
        painter.setPen(readableColour(letterColour, c.background.value_or(paperColour)));
        painter.setFont(c.bold ? bold : regular);
        painter.drawText(square, Qt::AlignCenter, QString(c.letter));
    }
}

void LetterGrid::mousePressEvent(QMouseEvent* event)
{
    const int number = cellAt(event->position().toPoint());
    m_lastEntered = number;
    if (number != 0)
        Q_EMIT cellPressed(number, event->button());
}

void LetterGrid::mouseMoveEvent(QMouseEvent* event)
{
    // The grid keeps the mouse while a button is held, so every cell the
    // pointer crosses is reported here, also far from where the drag began.
    const int number = cellAt(event->position().toPoint());
    if (number != 0 && number != m_lastEntered) {
        m_lastEntered = number;
        Q_EMIT cellEntered(number);
    }
}

void LetterGrid::mouseReleaseEvent(QMouseEvent* event)
{
    Q_EMIT cellReleased(cellAt(event->position().toPoint()), event->button());
}
