/*
 * Follows one left-button drag over a LetterGrid and paints its line in the line colour. press
 * colours the start cell, and each move puts the previous line back and paints the cells
 * VoziZavevRound::lineCells gives from the start to the pointer. release either hands those cells
 * over or takes the line back, and cancel resets everything between puzzles. The round decides,
 * through isFoundCell, whether a cell goes back to the found colour or to no background.
 */
#include "games/vozizavev/GridDrag.h"

#include "games/vozizavev/LetterGrid.h"
#include "games/vozizavev/VoziZavevRound.h"

namespace {
const QColor foundColour(220, 220, 80);
} // namespace

GridDrag::GridDrag(LetterGrid* grid, const VoziZavevRound& round, QColor lineColour)
    : m_grid(grid)
    , m_round(round)
    , m_lineColour(lineColour)
{
}

void GridDrag::restoreCell(int cell)
{
    if (m_round.isFoundCell(cell))
        m_grid->setBackground(cell, foundColour);
    else
        m_grid->setBackground(cell, std::nullopt);
}

void GridDrag::restoreLine()
{
    for (int cell : std::as_const(m_line)) {
        // Cell numbers beyond the grid's current cell count are skipped rather than written.
        if (cell <= m_grid->cellCount())
            restoreCell(cell);
    }
    m_line.clear();
    m_lineDrawn = false;
}

void GridDrag::press(int cell, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || m_dragging)
        return;
    m_startCell = cell;
    m_endCell = cell;
    m_dragging = true;
    m_line.clear();
    m_lineDrawn = false;
    m_grid->setBackground(cell, m_lineColour);
}

void GridDrag::move(int cell)
{
    if (!m_dragging || m_startCell == 0 || cell == m_endCell)
        return;
    // The whole previous line goes back to how it was, not only its end:
    // turning the drag to another line leaves no stray white cells.
    restoreLine();
    m_grid->setBackground(m_startCell, m_lineColour);
    m_endCell = cell;
    // Back on the start cell, only that cell stays coloured and no line is kept, so releasing
    // there checks nothing.
    if (cell == m_startCell)
        return;
    m_line = VoziZavevRound::lineCells(m_startCell, cell, m_grid->rows());
    for (int on : std::as_const(m_line))
        m_grid->setBackground(on, m_lineColour);
    m_lineDrawn = !m_line.isEmpty();
}

std::optional<QVector<int>> GridDrag::release(int cell, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !m_dragging)
        return std::nullopt;
    m_dragging = false;
    // Letting go outside the grid takes the line back.
    if (m_lineDrawn && cell != 0) {
        m_lineDrawn = false;
        // The cells are moved out and m_line is left empty, so a later restoreLine does not
        // repaint them.
        return std::exchange(m_line, {});
    }
    restoreLine();
    if (m_startCell != 0)
        restoreCell(m_startCell);
    return std::nullopt;
}

void GridDrag::cancel()
{
    m_grid->endKeyboardMark();
    restoreLine();
    if (m_dragging && m_startCell != 0 && m_startCell <= m_grid->cellCount())
        restoreCell(m_startCell);
    m_dragging = false;
    m_startCell = 0;
    m_endCell = 0;
}
