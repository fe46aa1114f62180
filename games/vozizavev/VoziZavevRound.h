#pragma once

#include "games/WordOutcome.h"
#include "games/vozizavev/Puzzle.h"
#include "store/GameWordList.h"
#include "store/WordStruct.h"

#include <QSet>
#include <QString>
#include <QVector>

// The play of one VoziZavev puzzle: the hidden words and their clues, which
// of them are found, and which cells of the grid are marked found. Plain
// logic, no window: VoziZavevGame draws what it says.
//
// Every word found is reported as WordOutcome::Kind::Found; giveUp() (the
// time ran out, or New while words are still hidden) reports each word still
// hidden as NotFound (takeOutcomes).
class VoziZavevRound
{
public:
    // One entry of the clue list: its text, tooltip and tag (the word's name,
    // or "!" and the name once it is found).
    struct ClueRecord
    {
        QString text;
        QString toolTip;
        QString tag;
    };

    // No puzzle in play.
    void clear();
    // A built puzzle goes into play; gameWords is the list it was made from.
    void start(const Puzzle& puzzle, const GameWordList& gameWords);

    // Word k (1 for the first clue) as the grid holds it: name and speak in
    // capitals, title the letters in the grid, wordNumber 1 until it is found
    // and 0 after.
    const QVector<WordStruct>& crossWords() const { return m_crossWords; }
    const QVector<ClueRecord>& lblWord() const { return m_lblWord; }
    int wordsLeft() const { return m_wordsLeft; }
    // What is said when word k is found: as the learner wrote it, since the
    // grid's capitals make some speech engines spell a word out.
    QString spokenText(int k) const;

    // The cells of a line dragged from one cell to another along a row, a
    // column or a diagonal, in the order of their numbers; none when the two
    // cells are not on such a line.
    static QVector<int> lineCells(int fromCell, int toCell, int rows);

    // Cells of the grid that belong to a found word.
    bool isFoundCell(int cell) const { return m_foundCells.contains(cell); }

    // A line drawn over the grid: its cells and their letters in the order of
    // the cell numbers. Returns the number of the first word not yet found
    // that reads so forwards or backwards, marking it and its cells found; 0
    // when none does.
    int checkSelection(const QVector<int>& cells, const QString& letters);

    // The puzzle is left with words still hidden: each is reported NotFound,
    // once, and nothing more is found in it.
    void giveUp();

    // The outcomes since the last call, oldest first.
    QVector<WordOutcome> takeOutcomes();

private:
    void report(int k, WordOutcome::Kind kind);

    QVector<WordStruct> m_crossWords; // k - 1 for word k
    QVector<ClueRecord> m_lblWord;    // k - 1 for word k
    QVector<WordStruct> m_sources;    // k - 1: the word of the game word list
    QSet<int> m_foundCells;
    int m_wordsLeft = 0;
    bool m_givenUp = false;
    QVector<WordOutcome> m_outcomes;
};
