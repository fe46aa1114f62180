#pragma once

#include <array>

// Cells of the letter grid are numbered column by column from 1:
// cellNumber = (column - 1) x rows + row, so the largest grid (20 x 20) uses
// numbers 1 to 400.
namespace vozizavev {

inline constexpr int minLetters = 10;
inline constexpr int maxLetters = 20;
inline constexpr int maxCells = maxLetters * maxLetters;
// The draw table holds 20 words; no puzzle hides more.
inline constexpr int maxHiddenWords = 20;

// Directions numbered clockwise from Up, as the settings name them.
enum Direction { Up = 1, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };
inline constexpr int directionCount = 8;

struct Step
{
    int x;
    int y;
};

// Column and row step per letter for direction 1..8 (index 0 unused).
inline constexpr std::array<Step, directionCount + 1> directionSteps{{
    {0, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

constexpr int cellNumber(int column, int row, int rows)
{
    return (column - 1) * rows + row;
}

constexpr int columnOfCell(int cell, int rows)
{
    return (cell - 1) / rows + 1;
}

constexpr int rowOfCell(int cell, int rows)
{
    return cell - (columnOfCell(cell, rows) - 1) * rows;
}

} // namespace vozizavev
