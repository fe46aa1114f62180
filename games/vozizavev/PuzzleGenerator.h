#pragma once

#include "games/vozizavev/Puzzle.h"
#include "games/vozizavev/PuzzleSettings.h"

#include <QVector>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

class RandomSource;
struct WordStruct;

// Builds VoziZavev puzzles from a game word list. Plain logic: no widgets, the
// random source is handed in, progress goes to an optional log.
//
// Words are drawn at random and placed from random anchors as the game has
// always done; because that can retry forever (a word too long for the grid,
// a crowded grid), the generator leaves out words that cannot fit any allowed
// direction before it starts, gives random placement a fixed number of
// attempts and a time budget, and then places what is still missing cell by
// cell, preferring crossings on equal letters. Whatever cannot be placed then
// is left out and named.
//
// The time budgets are read from the clock handed in: with a clock that does
// not depend on the machine (a test's, a benchmark's), one seed gives one
// puzzle on any machine, however fast.
class PuzzleGenerator
{
public:
    using Log = std::function<void(const QString&)>;
    // Asked between attempts; true stops the generator (Quit, New).
    using StopCheck = std::function<bool()>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // The machine's steady clock.
    static std::chrono::steady_clock::time_point machineTime() { return std::chrono::steady_clock::now(); }

    PuzzleGenerator(const QVector<WordStruct>& gameWords, const PuzzleSettings& settings,
                    Clock clock = &PuzzleGenerator::machineTime);

    // Number of words a puzzle draws: the list's length, capped by MaxWords
    // and by the 20-word draw table.
    int wordCount() const { return m_count; }

    void generate(Puzzle& puzzle, RandomSource& random, const Log& log = {}, const StopCheck& stop = {});

private:
    struct Placement
    {
        int column = 0;
        int row = 0;
        int direction = 0;
    };
    using Grid = std::array<char, vozizavev::maxCells + 1>;
    using Placements = std::array<Placement, vozizavev::maxHiddenWords>;
    using Drawn = std::array<int, vozizavev::maxHiddenWords>;
    // One bit per direction (bit d - 1 for direction d).
    using DirectionMask = std::uint8_t;

    // A title as the grid takes it: its letters as bytes in m_letters.
    struct Shape
    {
        int first = 0; // index of the first letter in m_letters
        int letters = 0;
        bool fits = false; // the title fits some allowed direction
    };

    void drawWords(RandomSource& random);
    int placeRandomly(Grid& grid, Placements& placements, int& fitting, RandomSource& random, const Log& log,
                      int& logBudget) const;
    bool placeSystematically(Grid& grid, int drawIndex, Placement& placement, RandomSource& random) const;
    bool fitsAt(const Grid& grid, const Shape& shape, int column, int row, int direction, int* crossings) const;
    void write(Grid& grid, const Shape& shape, const Placement& placement) const;

    QVector<PuzzleWordText> m_texts;
    std::vector<Shape> m_shapes; // by word index, like m_texts
    std::vector<char> m_letters;
    PuzzleSettings m_settings;
    Clock m_clock;
    int m_count = 0;
    // Cell number difference between two letters in direction d.
    std::array<int, vozizavev::directionCount + 1> m_cellSteps{};
    // For a title of n letters: the allowed directions that stay inside the
    // grid from an anchor in column x (m_columnReach[n][x]) or row y
    // (m_rowReach[n][y]); a direction fits when it is in both.
    std::array<std::array<DirectionMask, vozizavev::maxLetters + 1>, vozizavev::maxLetters> m_columnReach{};
    std::array<std::array<DirectionMask, vozizavev::maxLetters + 1>, vozizavev::maxLetters> m_rowReach{};
    std::vector<int> m_pool;
    Drawn m_drawn{}; // word indexes of the current draw
    Drawn m_bestDrawn{};
    Placements m_placements{};
    Placements m_bestPlacements{};
};
