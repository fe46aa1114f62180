/*
 * Draws the VoziZavev letter grid and turns mouse and keyboard input into the cellPressed,
 * cellEntered and cellReleased signals that a drag handler follows. m_cells is indexed by cell
 * number with slot 0 unused, and holds each cell's letter, tag, weight and background. setGridSize
 * must run before any cell is set, since it sizes that vector. The keyboard cursor and
 * m_keyboardMark make Space or Enter act as a press and then a release, and make arrow moves act
 * as cells entered. Accessibility events report the cursor as a table's focused cell.
 */
#include "games/vozizavev/LetterGrid.h"

#include "app/core/Contrast.h"
#include "games/vozizavev/GridGeometry.h"
#include "games/vozizavev/LetterGridAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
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
// The keyboard's cell is framed in the palette's focus colour.
constexpr int cursorFrameWidth = 2;

bool isMarkKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

LetterGrid::LetterGrid(QWidget* parent)
    : QWidget(parent)
{
    // The static initialiser installs the accessibility factory once per process, when the first
    // grid is made.
    static const bool accessible = [] {
        QAccessible::installFactory(&LetterGridAccessible::factory);
        return true;
    }();
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("lbl"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Letter grid"));
    setAccessibleDescription(tr("Arrow keys move from letter to letter; Space or Enter marks the first and then the "
                                "last letter of a word; Escape takes the line back."));
}

void LetterGrid::setGridSize(int columns, int rows)
{
    m_columns = columns;
    m_rows = rows;
    // One slot more than there are cells, so numbers 1 to columns x rows index it directly; every
    // cell goes back to a blank letter with no marks.
    m_cells.fill(Cell(), columns * rows + 1);
    m_keyboardMark = false;
    // A cursor left beyond a smaller grid moves to cell 1, or to 0 when the grid has no cells.
    if (m_cursor > cellCount())
        m_cursor = cellCount() > 0 ? 1 : 0;
    // The widget is exactly the cells: 15 x 10 cells at 17 pixels give 255 x 170.
    setFixedSize(columns * m_cell, rows * m_cell);
    // Screen readers are told that the whole table changed.
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    update();
}

void LetterGrid::setCellSide(int pixels)
{
    // At least one pixel, so cellAt never divides by zero.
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
    // Only stored: painting does not use the tag, so nothing is repainted.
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
    // With 10 rows, cell 23 is column 3, row 3, so its square starts two cell sides right of and
    // below the top left corner.
    const int column = vozizavev::columnOfCell(number, m_rows);
    const int row = vozizavev::rowOfCell(number, m_rows);
    return QRect((column - 1) * m_cell, (row - 1) * m_cell, m_cell, m_cell);
}

int LetterGrid::cellAt(const QPoint& point) const
{
    // Negative coordinates are tested first because integer division rounds toward zero and would
    // put points up to a cell left of or above the grid into column or row 1.
    if (point.x() < 0 || point.y() < 0 || m_rows == 0)
        return 0;
    const int column = point.x() / m_cell + 1;
    const int row = point.y() / m_cell + 1;
    if (column > m_columns || row > m_rows)
        return 0;
    return vozizavev::cellNumber(column, row, m_rows);
}

QString LetterGrid::cellName(int number) const
{
    if (number < 1 || number > cellCount())
        return QString();
    const QChar letter = m_cells[number].letter;
    // A blank cell is read out as the word "blank" rather than as a space.
    return letter.isSpace() ? tr("blank") : QString(letter);
}

QString LetterGrid::cellDescription(int number) const
{
    if (number < 1 || number > cellCount())
        return QString();
    const int column = vozizavev::columnOfCell(number, m_rows);
    const int row = vozizavev::rowOfCell(number, m_rows);
    // Letters of words found are drawn bold.
    return m_cells[number].bold ? tr("row %1, column %2, found").arg(row).arg(column)
                                : tr("row %1, column %2").arg(row).arg(column);
}

void LetterGrid::setCursorCell(int number)
{
    // Numbers out of range and the current cell are ignored, so nothing is repainted or announced
    // when the cursor does not move.
    if (number < 1 || number > cellCount() || number == m_cursor)
        return;
    const int before = m_cursor;
    m_cursor = number;
    if (before != 0)
        update(cellRect(before));
    update(cellRect(number));
    tellCursor();
}

void LetterGrid::tellCursor()
{
    if (!hasFocus() || m_cursor == 0)
        return;
    // Screen readers follow the cell as they follow a table's current cell.
    const int column = vozizavev::columnOfCell(m_cursor, m_rows);
    const int row = vozizavev::rowOfCell(m_cursor, m_rows);
    QAccessibleEvent focus(this, QAccessible::Focus);
    // The child index counts row by row, while cell numbers count column by column: with 10
    // columns, row 2, column 3 is child 12.
    focus.setChild((row - 1) * m_columns + column - 1);
    QAccessible::updateAccessibility(&focus);
}

void LetterGrid::moveCursor(int columnStep, int rowStep)
{
    if (cellCount() == 0)
        return;
    if (m_cursor == 0)
        m_cursor = 1;
    // Clamping holds the cursor at the edge; Home, End, PageUp and PageDown pass a whole width or
    // height, which the clamp turns into the first or last column or row.
    const int column = std::clamp(vozizavev::columnOfCell(m_cursor, m_rows) + columnStep, 1, m_columns);
    const int row = std::clamp(vozizavev::rowOfCell(m_cursor, m_rows) + rowStep, 1, m_rows);
    setCursorCell(vozizavev::cellNumber(column, row, m_rows));
}

void LetterGrid::keyPressEvent(QKeyEvent* event)
{
    // Any modifier but the keypad flag hands the key on, so key combinations with Ctrl or Alt
    // still reach the window.
    if (cellCount() == 0 || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int before = m_cursor;
    switch (event->key()) {
    case Qt::Key_Left:
        moveCursor(-1, 0);
        break;
    case Qt::Key_Right:
        moveCursor(1, 0);
        break;
    case Qt::Key_Up:
        moveCursor(0, -1);
        break;
    case Qt::Key_Down:
        moveCursor(0, 1);
        break;
    case Qt::Key_Home:
        moveCursor(-m_columns, 0);
        break;
    case Qt::Key_End:
        moveCursor(m_columns, 0);
        break;
    case Qt::Key_PageUp:
        moveCursor(0, -m_rows);
        break;
    case Qt::Key_PageDown:
        moveCursor(0, m_rows);
        break;
    case Qt::Key_Escape:
        // Escape with no line being marked goes on to the window.
        if (!m_keyboardMark) {
            QWidget::keyPressEvent(event);
            return;
        }
        m_keyboardMark = false;
        // Released at cell 0, as when the button is let go outside the grid, so the receiver takes
        // the line back.
        Q_EMIT cellReleased(0, Qt::LeftButton);
        return;
    default:
        // Auto-repeat is ignored so that holding Space does not toggle the mark on and off.
        if (!isMarkKey(event->key()) || event->isAutoRepeat()) {
            QWidget::keyPressEvent(event);
            return;
        }
        if (m_cursor == 0)
            setCursorCell(1);
        // Each mark key toggles: the first starts a line at the cursor, the second ends it there.
        m_keyboardMark = !m_keyboardMark;
        if (m_keyboardMark) {
            // Setting m_lastEntered keeps a mouse move over the same cell from reporting it again.
            m_lastEntered = m_cursor;
            Q_EMIT cellPressed(m_cursor, Qt::LeftButton);
        } else {
            Q_EMIT cellReleased(m_cursor, Qt::LeftButton);
        }
        return;
    }
    // The line follows the cursor as it follows the pointer in a drag.
    if (m_keyboardMark && m_cursor != before) {
        m_lastEntered = m_cursor;
        Q_EMIT cellEntered(m_cursor);
    }
}

bool LetterGrid::event(QEvent* event)
{
    // While a line is marked, Escape belongs to the grid (taking the line
    // back), not to the window (closing it).
    if (event->type() == QEvent::ShortcutOverride && m_keyboardMark
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void LetterGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Focus gives the grid a cursor at cell 1, so the frame shows at once.
    if (m_cursor == 0 && cellCount() > 0)
        m_cursor = 1;
    if (m_cursor != 0)
        update(cellRect(m_cursor));
    tellCursor();
}

void LetterGrid::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (m_cursor != 0)
        update(cellRect(m_cursor));
}

void LetterGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), paperColour);
    QFont regular = font();
    // The letter grows with the cell: a side of 34 gives 12 x 34 / 17 = 24 pixels.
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
    if (hasFocus() && m_cursor != 0 && m_cursor <= cellCount()) {
        QPen frame(palette().color(QPalette::Highlight), cursorFrameWidth);
        frame.setJoinStyle(Qt::MiterJoin);
        painter.setPen(frame);
        painter.setBrush(Qt::NoBrush);
        // Insetting by half the pen width keeps the two-pixel frame inside the cell's square
        // instead of over its neighbours.
        const int inset = cursorFrameWidth / 2;
        painter.drawRect(cellRect(m_cursor).adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

void LetterGrid::mousePressEvent(QMouseEvent* event)
{
    // A press off the cells gives 0: it still ends a keyboard mark, but no press is sent.
    const int number = cellAt(event->position().toPoint());
    // The pointer takes over from a line marked by keyboard.
    if (m_keyboardMark) {
        m_keyboardMark = false;
        Q_EMIT cellReleased(0, Qt::LeftButton);
    }
    // The pressed cell counts as already entered, so the first move inside it reports nothing.
    m_lastEntered = number;
    if (number != 0) {
        setCursorCell(number);
        Q_EMIT cellPressed(number, event->button());
    }
}

void LetterGrid::mouseMoveEvent(QMouseEvent* event)
{
    // The grid keeps the mouse while a button is held, so every cell the
    // pointer crosses is reported here, also far from where the drag began.
    const int number = cellAt(event->position().toPoint());
    // Only a change of cell is reported, and never 0, so leaving the grid keeps the last cell the
    // line reached.
    if (number != 0 && number != m_lastEntered) {
        m_lastEntered = number;
        Q_EMIT cellEntered(number);
    }
}

void LetterGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // Every button's release is reported, with 0 off the grid; the receiver decides which button
    // counts.
    Q_EMIT cellReleased(cellAt(event->position().toPoint()), event->button());
}
