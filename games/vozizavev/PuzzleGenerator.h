#pragma once

#include "games/vozizavev/Puzzle.h"
#include "games/vozizavev/PuzzleSettings.h"

#include <QVector>
#include <functional>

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
class PuzzleGenerator
{
public:
    using Log = std::function<void(const QString&)>;
    // Asked between attempts; true stops the generator (Quit, New).
    using StopCheck = std::function<bool()>;

    PuzzleGenerator(const QVector<WordStruct>& gameWords, const PuzzleSettings& settings);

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

    void drawWords(RandomSource& random);
    int placeRandomly(Grid& grid, QVector<Placement>& placements, RandomSource& random, const Log& log,
                      int& logBudget) const;
    bool placeSystematically(Grid& grid, int drawIndex, Placement& placement, RandomSource& random) const;
    bool fitsAt(const Grid& grid, const QString& title, int column, int row, int direction, int* crossings) const;
    void write(Grid& grid, const QString& title, const Placement& placement) const;

    QVector<PuzzleWordText> m_texts;
    QVector<bool> m_fits; // the title fits some allowed direction
    PuzzleSettings m_settings;
    int m_count = 0;
    QVector<int> m_pool;
    QVector<int> m_drawn; // word indexes of the current draw
    // Kept between puzzles so that building one allocates nothing.
    QVector<Placement> m_placements;
    QVector<Placement> m_bestPlacements;
    QVector<int> m_bestDrawn;
};
