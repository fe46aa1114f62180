#pragma once

#include "games/vozizavev/ClueKind.h"
#include "games/vozizavev/GridGeometry.h"

#include <array>

// What a puzzle is built from besides the words: grid size, word limit,
// allowed directions and the kind of clue.
struct PuzzleSettings
{
    int columns = 15;
    int rows = 15;
    int maxWords = 7;
    // allowed[d] for direction d = 1..8; index 0 unused.
    std::array<bool, vozizavev::directionCount + 1> allowed{false, true, true, true, true, true, true, true, true};
    ClueKind clues = ClueKind::Word;

    bool anyDirection() const
    {
        for (int d = 1; d <= vozizavev::directionCount; ++d) {
            if (allowed[d])
                return true;
        }
        return false;
    }

    // True when a title of that many letters fits in at least one allowed
    // direction: the anchor cell is never part of the word, so a row holds at
    // most columns - 1 letters and a column rows - 1.
    bool titleFits(int letters) const
    {
        if (letters < 1)
            return false;
        for (int d = 1; d <= vozizavev::directionCount; ++d) {
            if (!allowed[d])
                continue;
            const auto step = vozizavev::directionSteps[d];
            const bool across = step.x == 0 || letters <= columns - 1;
            const bool down = step.y == 0 || letters <= rows - 1;
            if (across && down)
                return true;
        }
        return false;
    }
};
