/*
 * Keeps the play state of one word-search puzzle in three vectors that share an index: word k sits
 * at k - 1 in the grid words, the clue records and the source words, so all three must be appended
 * together and in the same order. start fills them from a built puzzle. lineCells turns a drag
 * between two cells into the sorted cells of a straight line, and the caller passes those cells
 * and their letters to checkSelection. checkSelection and giveUp add their results to an outcome
 * queue, and takeOutcomes empties that queue.
 */
#include "games/vozizavev/VoziZavevRound.h"

#include <algorithm>
#include <cstdlib>

namespace {
const QString gameName = QStringLiteral("VoziZavev");
}

// Resets m_givenUp as well, so words can be found again in the next puzzle; m_outcomes is left
// alone, so outcomes not yet taken are kept.
void VoziZavevRound::clear()
{
    m_crossWords.clear();
    m_lblWord.clear();
    m_sources.clear();
    m_foundCells.clear();
    m_wordsLeft = 0;
    m_givenUp = false;
}

void VoziZavevRound::start(const Puzzle& puzzle, const GameWordList& gameWords)
{
    clear();
    // The three vectors get one entry per hidden word in the same pass, which keeps index k - 1
    // pointing at the same word in each.
    for (const HiddenWord& hidden : puzzle.words) {
        const PuzzleWordText& text = puzzle.text(hidden);
        const WordStruct source = gameWords.value(hidden.source);
        WordStruct word;
        word.name = text.name;
        word.speak = text.speak;
        // 1 means not yet found; checkSelection sets it to 0 and skips any word that is already 0.
        word.wordNumber = 1;
        word.title = text.title;
        word.topic = source.topic;
        m_crossWords.append(word);
        m_sources.append(source);

        ClueRecord clue;
        clue.text = text.clue;
        // Line breaks are dropped with no space put in their place, so "big\r\ncat" becomes the
        // tooltip "bigcat".
        clue.toolTip = QString(text.clue).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        clue.tag = text.name;
        m_lblWord.append(clue);
    }
    // Counts down once for each word found; giveUp does not change it.
    m_wordsLeft = static_cast<int>(m_crossWords.size());
}

QVector<int> VoziZavevRound::lineCells(int fromCell, int toCell, int rows)
{
    using namespace vozizavev;
    const int startColumn = columnOfCell(fromCell, rows);
    const int startRow = rowOfCell(fromCell, rows);
    const int dx = columnOfCell(toCell, rows) - startColumn;
    const int dy = rowOfCell(toCell, rows) - startRow;
    // Only a row, a column or a 45-degree diagonal passes: dx 3, dy -3 is kept, while dx 2, dy 1
    // gives no cells.
    if (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy))
        return {};
    // From column 1, row 1 to column 4, row 4: steps is 3, sx and sy are 1, and the cells are
    // (1,1), (2,2), (3,3), (4,4); when both ends are the same cell, steps is 0 and the line is
    // that one cell.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const int sx = (dx > 0) - (dx < 0);
    const int sy = (dy > 0) - (dy < 0);
    QVector<int> cells;
    for (int i = 0; i <= steps; ++i)
        cells.append(cellNumber(startColumn + i * sx, startRow + i * sy, rows));
    // Sorting makes the result the same whichever end the drag started from; a word laid against
    // the numbering is caught by the backwards test in checkSelection.
    std::sort(cells.begin(), cells.end());
    return cells;
}

QString VoziZavevRound::spokenText(int k) const
{
    // k is 1-based and must lie in 1..size.
    const WordStruct& word = m_crossWords[k - 1];
    const WordStruct& source = m_sources[k - 1];
    // The speak text comes first, then the source word's own name, and the capitalised grid name
    // only when both of those are empty.
    return !word.speak.isEmpty() ? word.speak : !source.name.isEmpty() ? source.name : word.name;
}

int VoziZavevRound::checkSelection(const QVector<int>& cells, const QString& letters)
{
    QString backwards = letters;
    std::reverse(backwards.begin(), backwards.end());
    for (int k = 1; k <= m_crossWords.size(); ++k) {
        WordStruct& word = m_crossWords[k - 1];
        // After giveUp nothing matches any more; a found word (wordNumber 0) is skipped, so when
        // two words share a title, the next selection finds the one not yet found.
        if (!m_givenUp && word.wordNumber > 0 && (word.title == letters || word.title == backwards)) {
            word.wordNumber = 0;
            m_lblWord[k - 1].tag = QLatin1Char('!') + word.name;
            for (int cell : cells)
                m_foundCells.insert(cell);
            --m_wordsLeft;
            report(k, WordOutcome::Kind::Found);
            return k;
        }
    }
    return 0;
}

void VoziZavevRound::giveUp()
{
    // A second call does nothing, so no word is reported NotFound twice.
    if (m_givenUp)
        return;
    m_givenUp = true;
    for (int k = 1; k <= m_crossWords.size(); ++k) {
        if (m_crossWords[k - 1].wordNumber > 0)
            report(k, WordOutcome::Kind::NotFound);
    }
}

QVector<WordOutcome> VoziZavevRound::takeOutcomes()
{
    // Leaves the queue empty, so each outcome is handed out only once.
    return std::exchange(m_outcomes, {});
}

void VoziZavevRound::report(int k, WordOutcome::Kind kind)
{
    WordOutcome outcome;
    outcome.game = gameName;
    // The outcome carries the word as it stands in the game word list, not its capitalised grid
    // form.
    outcome.word = m_sources[k - 1];
    outcome.kind = kind;
    m_outcomes.append(outcome);
}
