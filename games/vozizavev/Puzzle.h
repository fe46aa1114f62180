#pragma once

#include "games/vozizavev/GridGeometry.h"
#include "games/vozizavev/PuzzleWords.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <memory>

// One word hidden in the grid. Its first letter lies one step from the anchor
// cell in its direction; the anchor itself is never part of the word.
struct HiddenWord
{
    int source = -1;   // index in the game word list
    int text = -1;     // index in Puzzle::texts, for a puzzle made by hand
    int letters = 0;
    int anchorColumn = 0;
    int anchorRow = 0;
    int direction = 0; // 1..8

    int column(int letter) const { return anchorColumn + (letter + 1) * vozizavev::directionSteps[direction].x; }
    int row(int letter) const { return anchorRow + (letter + 1) * vozizavev::directionSteps[direction].y; }
    // The cells of the word, first letter first.
    QVector<int> cells(int rows) const
    {
        QVector<int> result;
        for (int i = 0; i < letters; ++i)
            result.append(vozizavev::cellNumber(column(i), row(i), rows));
        return result;
    }
};

// A built puzzle: the letters of every cell and the words hidden in them, in
// clue order.
struct Puzzle
{
    enum class Outcome { Built, NoWords, NoDirections, Stopped };

    Outcome outcome = Outcome::NoWords;
    int columns = 0;
    int rows = 0;
    // letterGrid[cellNumber], cells 1..columns x rows; ' ' while empty.
    std::array<char, vozizavev::maxCells + 1> letterGrid{};
    QVector<HiddenWord> words;
    // The word list a built puzzle was drawn from, which holds the texts of
    // its hidden words.
    std::shared_ptr<const PuzzleWords> wordList;
    // A puzzle made by hand (no word list) holds its texts here.
    QVector<PuzzleWordText> texts;
    // Names of the drawn words that could not be hidden, and why for each
    // ("too long for this grid", "no room left in the grid", "it has no
    // letters from A to Z").
    QStringList leftOut;
    QStringList leftOutWhy;
    // How many words were drawn for the puzzle (hidden + left out).
    int requested = 0;
    // Whole-puzzle attempts of random placement, and whether the remaining
    // words had to be placed cell by cell.
    int attempts = 0;
    bool systematic = false;

    char letter(int column, int row) const { return letterGrid[vozizavev::cellNumber(column, row, rows)]; }
    const PuzzleWordText& text(const HiddenWord& word) const
    {
        return wordList ? wordList->prepared(word.source).text : texts[word.text];
    }
};
