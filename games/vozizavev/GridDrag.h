#pragma once

#include <QColor>
#include <QVector>
#include <optional>

class LetterGrid;
class VoziZavevRound;

// A drag across the VoziZavev grid with the left button: the line from the
// cell pressed to the cell under the pointer, along a row, a column or a
// diagonal, shown in the window colour over the cells it crosses. Letting go
// on the grid hands the line to the game to check; letting go anywhere else,
// or a line that is no row, column or diagonal, takes it back.
class GridDrag
{
public:
    // lineColour shows the line; the cells of found words keep the round's
    // found colour under it once it goes.
    GridDrag(LetterGrid* grid, const VoziZavevRound& round, QColor lineColour);

    void press(int cell, Qt::MouseButton button);
    void move(int cell);
    // The cells of the line to check, in the order of their numbers; none
    // when nothing is to be checked (the line is then taken back).
    std::optional<QVector<int>> release(int cell, Qt::MouseButton button);

    // A press on the window beside the grid starts a drag that no cell
    // follows, as the game has always had it.
    bool dragging() const { return m_dragging; }
    void setDragging(bool dragging) { m_dragging = dragging; }

    // Drops a drag in progress and takes its line back: a new puzzle, or a
    // message (Time out!) that took the mouse before the button came up,
    // must not leave the next press ignored or the next line starting from
    // an old cell.
    void cancel();

    // A cell as it looks with no line over it.
    void restoreCell(int cell);

private:
    void restoreLine();

    LetterGrid* m_grid;
    const VoziZavevRound& m_round;
    QColor m_lineColour;
    bool m_dragging = false;
    int m_startCell = 0;
    int m_endCell = 0;
    QVector<int> m_line;
    bool m_lineDrawn = false;
};
