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
//
// From the keyboard a cursor cell stands in for the pointer: the arrow keys
// move it, Space or Enter on the first letter of a word reports a press
// there, the arrow keys then report the cells the line reaches as a drag
// would, and Space or Enter on the last letter reports the release. Escape
// takes a line being marked back, as letting go beside the grid does.
// Screen readers see the grid as a table of cells, each saying its letter
// and its place.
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

    // The keyboard's cell (0 before the grid first had the focus).
    int cursorCell() const { return m_cursor; }
    void setCursorCell(int number);
    // True between the keyboard's press and its release.
    bool markingByKeyboard() const { return m_keyboardMark; }
    // The game dropped the line (a new puzzle, a message that took over).
    void endKeyboardMark() { m_keyboardMark = false; }

    // What a screen reader says of a cell: its letter, and its place.
    QString cellName(int number) const;
    QString cellDescription(int number) const;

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
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    void moveCursor(int columnStep, int rowStep);
    void tellCursor();

    int m_columns = 0;
    int m_rows = 0;
    int m_lastEntered = 0;
    int m_cell = cellPixels;
    int m_cursor = 0;
    bool m_keyboardMark = false;
    QVector<Cell> m_cells; // index = cell number; slot 0 unused
};
