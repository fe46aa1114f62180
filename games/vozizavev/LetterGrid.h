#pragma once

#include <QChar>
#include <QColor>
#include <QString>
#include <QVector>
#include <QWidget>
#include <optional>

// The cells of the VoziZavev grid, drawn as one widget: one square per cell
// with its letter, numbered column by column from 1 as the game numbers them.
// Each cell keeps the marks the game gives it: a tag, a weight and either no
// background (the grid's paper shows through) or a background colour.
class LetterGrid : public QWidget
{
    Q_OBJECT
public:
    // Cell side in pixels at 96 dots per inch, as the window opens; Qt
    // scales it on HiDPI screens, and a larger window makes it larger.
    static constexpr int cellPixels = 17;

    struct Cell
    {
        QChar letter = QLatin1Char(' ');
        QString tag;
        bool bold = false;
        std::optional<QColor> background;
    };

    explicit LetterGrid(QWidget* parent = nullptr);

    // Makes columns x rows plain cells, each holding " ".
    void setGridSize(int columns, int rows);
    // The side of a cell; the letters grow with it.
    void setCellSide(int pixels);
    int cellSide() const { return m_cell; }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int cellCount() const { return m_columns * m_rows; }

    const Cell& cell(int number) const { return m_cells[number]; }
    void setLetter(int number, QChar letter);
    void setTag(int number, const QString& tag);
    void setBold(int number, bool bold);
    void setBackground(int number, std::optional<QColor> colour);

    // The cell's square in this widget, and the cell under a point (0 for none).
    QRect cellRect(int number) const;
    int cellAt(const QPoint& point) const;

Q_SIGNALS:
    void cellPressed(int cell, Qt::MouseButton button);
    // While a button is held: the pointer is over this cell now.
    void cellEntered(int cell);
    // cell is 0 when the button is let go outside the grid.
    void cellReleased(int cell, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_columns = 0;
    int m_rows = 0;
    int m_lastEntered = 0;
    int m_cell = cellPixels;
    QVector<Cell> m_cells; // index = cell number; slot 0 unused
};
