#pragma once

#include "games/vozizavev/Puzzle.h"
#include "games/vozizavev/PuzzleSettings.h"
#include "store/GameWordList.h"

#include <QVector>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class PuzzleWords;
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

    // A generator on a prepared word list, which it shares: the game makes
    // one generator per puzzle and the list once per word list.
    PuzzleGenerator(std::shared_ptr<PuzzleWords> words, const PuzzleSettings& settings,
                    Clock clock = &PuzzleGenerator::machineTime);
    // A generator that prepares the list itself.
    PuzzleGenerator(const GameWordList& gameWords, const PuzzleSettings& settings,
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

    // A drawn word's title as the grid takes it: its letters as bytes in the
    // word list's letters.
    struct Shape
    {
        int first = 0; // index of the first letter in PuzzleWords::letters()
        int letters = 0;
        bool fits = false; // the title fits some allowed direction
    };
    using Shapes = std::array<Shape, vozizavev::maxHiddenWords>;

    void drawWords(RandomSource& random);
    int placeRandomly(Grid& grid, Placements& placements, int& fitting, RandomSource& random, const Log& log,
                      int& logBudget) const;
    bool placeSystematically(Grid& grid, const Shape& shape, Placement& placement, RandomSource& random) const;
    bool fitsAt(const Grid& grid, const Shape& shape, int column, int row, int direction, int* crossings) const;
    void write(Grid& grid, const Shape& shape, const Placement& placement) const;

    std::shared_ptr<PuzzleWords> m_words;
    const char* m_letters = nullptr; // the list's letters, read after each draw
    PuzzleSettings m_settings;
    Clock m_clock;
    int m_count = 0;
    // What a grid allows, shared by the generators of one grid.
    struct GridReach
    {
        int columns = 0;
        int rows = 0;
        std::array<bool, vozizavev::directionCount + 1> allowed{};
        // Cell number difference between two letters in direction d.
        std::array<int, vozizavev::directionCount + 1> cellSteps{};
        // For a title of n letters: the allowed directions that stay inside
        // the grid from an anchor in column x (columnReach[n][x]) or row y
        // (rowReach[n][y]); a direction fits when it is in both.
        std::array<std::array<DirectionMask, vozizavev::maxLetters + 1>, vozizavev::maxLetters> columnReach{};
        std::array<std::array<DirectionMask, vozizavev::maxLetters + 1>, vozizavev::maxLetters> rowReach{};
        // fitsByLength[n]: a title of n letters fits some allowed direction.
        std::array<bool, vozizavev::maxLetters + 1> fitsByLength{};

        // The tables of the settings' grid (settings clamped already).
        static std::shared_ptr<const GridReach> of(const PuzzleSettings& settings);
    };
    std::shared_ptr<const GridReach> m_reach;
    std::vector<int> m_pool;
    Drawn m_drawn{}; // word indexes of the current draw
    Shapes m_drawnShapes{}; // their titles, by draw position
    Drawn m_bestDrawn{};
    Shapes m_bestShapes{};
    Placements m_placements{};
    Placements m_bestPlacements{};
};
