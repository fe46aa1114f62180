/*
 * Implements the Memory rules without widgets: settings conversions, tile text and timing, text
 * readability, the fixed board geometry, and MemoryBoard's deal and turn logic. A deal fills
 * m_tags with word indexes, the word column first and then the same words shuffled for the answer
 * column, and enables every tile. Each turn() then changes the enabled flags, marks a found pair
 * by setting both of its tags to -1, and counts failed turns per word. Outcomes are queued in
 * m_outcomes, and takeOutcomes() drains them.
 */
#include "games/memory/MemoryRules.h"

#include "app/core/Contrast.h"
#include "store/RandomSource.h"

#include <algorithm>
#include <cmath>

namespace {

// These two constants feed badMatchDisplayMs: 40 characters give 2000 ms, while 20 characters give
// 1000 ms and are raised to the 1500 ms floor.
constexpr int msPerCharacter = 50;
constexpr int shortestBadMatchMs = 1500;
// The least contrast at which large text still reads comfortably.
constexpr double leastReadableContrast = largeTextContrast;

// Draws count values from pool without replacement, in the order drawn.
QVector<int> drawFrom(QVector<int> pool, int count, RandomSource& random)
{
    QVector<int> drawn;
    drawn.reserve(count);
    // Each pick is removed from the by-value pool, so no value is drawn twice and the caller's
    // vector is untouched; the result is shorter than count if the pool runs out.
    for (int i = 0; i < count && !pool.isEmpty(); ++i)
        drawn.append(pool.takeAt(random.between(0, static_cast<int>(pool.size()) - 1)));
    return drawn;
}

} // namespace

MatchType matchTypeFromSetting(int value)
{
    // The enum's first and last values bound the range, so -1 or 7 play as Words.
    if (value < static_cast<int>(MatchType::Words) || value > static_cast<int>(MatchType::Pictures))
        return MatchType::Words;
    return static_cast<MatchType>(value);
}

QString spokenText(const WordStruct& word)
{
    return word.speak.isEmpty() ? word.name : word.speak;
}

QString answerTileText(const WordStruct& word, MatchType type)
{
    // Words and Pictures both leave the switch and fall through to the name.
    switch (type) {
    case MatchType::Sounds:
        return QStringLiteral("?");
    case MatchType::Meanings:
        return word.meaning;
    case MatchType::Examples:
        return word.example;
    case MatchType::Words:
    case MatchType::Pictures:
        break;
    }
    return word.name;
}

int badMatchDisplayMs(const QString& answerText)
{
    // A 100-character meaning stays 5000 ms; a 10-character word gets the 1500 ms floor.
    return std::max(shortestBadMatchMs, msPerCharacter * static_cast<int>(answerText.size()));
}

QColor colourFromSetting(qint64 value)
{
    // Only the low 24 bits count, with red in the lowest byte: 65536 x 1 + 256 x 2 + 3 gives red
    // 3, green 2, blue 1.
    const auto bgr = static_cast<quint32>(value) & 0xFFFFFFu;
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

QColor readableTextColour(const QColor& text, const QColor& face)
{
    if (contrastRatio(text, face) >= leastReadableContrast)
        return text;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On equal contrast, black is chosen.
    return contrastRatio(black, face) >= contrastRatio(white, face) ? black : white;
}

QRect MemoryLayout::tileRect(int tile, int pairCount)
{
    // With 6 pairs, tile 8 is answer row 2: left 338, top 75 + 75 x 2 = 225, width 250.
    const bool word = tile < pairCount;
    const int row = word ? tile : tile - pairCount;
    return QRect(word ? wordTileLeft : answerTileLeft, firstRowTop + rowStep * row,
                 word ? wordTileWidth : answerTileWidth, tileHeight);
}

QRect MemoryLayout::textRect(int tile, int pairCount)
{
    const QRect face = tileRect(tile, pairCount);
    // The text never runs past its own face into the other column.
    return QRect(face.left() + textInset, face.top() + textInset,
                 std::min(textWidth, face.width() - 2 * textInset), textHeight);
}

int MemoryLayout::columnLineTop()
{
    return firstRowTop;
}

int MemoryLayout::columnLineBottom(int pairCount)
{
    // This is the bottom of the last row: 6 pairs give 75 + 75 x 5 + 70 = 520.
    return firstRowTop + rowStep * (pairCount - 1) + tileHeight;
}

bool MemoryBoard::deal(int wordCount, RandomSource& random)
{
    QVector<int> allWords;
    allWords.reserve(wordCount);
    for (int i = 0; i < wordCount; ++i)
        allWords.append(i);
    return dealFrom(allWords, wordCount, random);
}

bool MemoryBoard::deal(const GameWordList& words, RandomSource& random)
{
    // A word deleted from the notebook while the game stays open reads as an
    // empty record: it is left out and the deal drawn again without it.
    const int wordCount = static_cast<int>(words.size());
    QVector<int> playable;
    playable.reserve(wordCount);
    for (int i = 0; i < wordCount; ++i)
        playable.append(i);
    // Each pass drops the dealt words with empty names and deals again; the pool only shrinks, so
    // dealFrom eventually succeeds cleanly or fails below two words.
    for (;;) {
        if (!dealFrom(playable, wordCount, random))
            return false;
        QVector<int> gone;
        for (int index : std::as_const(m_wordColumnPicks)) {
            if (words.at(index).name.isEmpty())
                gone.append(index);
        }
        if (gone.isEmpty())
            break;
        playable.removeIf([&gone](int index) { return gone.contains(index); });
    }
    // The words are stored only after the last dealFrom, because dealFrom resets the whole board.
    m_words = words;
    return true;
}

bool MemoryBoard::dealFrom(const QVector<int>& pool, int wordCount, RandomSource& random)
{
    *this = MemoryBoard();
    // At most maxPairs (6) pairs are dealt, however large the pool.
    const int pairs = std::min(static_cast<int>(pool.size()), MemoryLayout::maxPairs);
    if (pairs < 2)
        return false;
    m_wordColumnPicks = drawFrom(pool, pairs, random);
    // The answer column is a shuffle of the word column's picks, so each dealt word appears once
    // in each column.
    m_answerColumnPicks = drawFrom(m_wordColumnPicks, pairs, random);
    m_pairCount = m_pairsLeft = pairs;
    m_tags = m_wordColumnPicks + m_answerColumnPicks;
    m_enabled = QVector<bool>(tileCount(), true);
    // Failed turns are indexed by word index, not tile, so the vector is sized by the whole list.
    m_failedTurns = QVector<int>(wordCount, 0);
    return true;
}

void MemoryBoard::report(int wordIndex, WordOutcome::Kind kind)
{
    // After deal(int) the word list is empty, so nothing is ever reported.
    if (wordIndex < 0 || wordIndex >= m_words.size())
        return;
    WordOutcome outcome;
    outcome.game = QStringLiteral("Memory");
    outcome.word = m_words.at(wordIndex);
    outcome.kind = kind;
    // In turn() this report comes before the increment, so a WrongTry carries the failed turns
    // before this one.
    outcome.mistakes = m_failedTurns.value(wordIndex);
    m_outcomes.append(outcome);
}

int MemoryBoard::tag(int tile) const
{
    return validTile(tile) ? m_tags.at(tile) : -1;
}

bool MemoryBoard::isEnabled(int tile) const
{
    return validTile(tile) && m_enabled.at(tile);
}

int MemoryBoard::answerTileOfTurn() const
{
    // If the second tile is in the word column, the first must be the answer.
    return isWordTile(m_turnTiles[1]) ? m_turnTiles[0] : m_turnTiles[1];
}

void MemoryBoard::showAll(bool faceUp)
{
    // Face down also re-enables found tiles; turn() still rejects them because their tag is -1.
    m_enabled.fill(!faceUp);
}

void MemoryBoard::disableAll()
{
    m_enabled.fill(false);
}

MemoryBoard::Turn MemoryBoard::turn(int tile)
{
    // Clicks are ignored on disabled or found tiles, and on any tile while a failed pair is still
    // showing.
    if (!isEnabled(tile) || tag(tile) < 0 || m_turnCount == 2)
        return Turn::Ignored;
    m_turnTiles[m_turnCount++] = tile;
    m_enabled[tile] = false;
    if (m_turnCount == 1) {
        // The still-unfound tiles in the first tile's own column are disabled, so the second click
        // must come from the other column.
        const int first = isWordTile(tile) ? 0 : m_pairCount;
        for (int i = first; i < first + m_pairCount; ++i) {
            if (m_tags.at(i) >= 0)
                m_enabled[i] = false;
        }
        return Turn::FirstTile;
    }
    // Everything is re-enabled, but while a failed turn keeps m_turnCount at 2, every click is
    // still ignored until endFailedTurn.
    m_enabled.fill(true);
    const int first = m_tags.at(m_turnTiles[0]);
    const int second = m_tags.at(m_turnTiles[1]);
    if (first != second) {
        // Both words get a WrongTry and a failed count: tags 3 and 5 add two outcomes and raise
        // both counts by one.
        for (const int word : {first, second}) {
            report(word, WordOutcome::Kind::WrongTry);
            ++m_failedTurns[word];
        }
        return Turn::PairFailed;
    }
    report(first, WordOutcome::Kind::Found);
    m_tags[m_turnTiles[0]] = -1;
    m_tags[m_turnTiles[1]] = -1;
    --m_pairsLeft;
    // The turn resets only on a found pair; a failed turn stays at two tiles.
    m_turnCount = 0;
    return Turn::PairFound;
}

void MemoryBoard::endFailedTurn()
{
    // This does nothing unless a failed turn is pending.
    if (m_turnCount != 2)
        return;
    m_enabled[m_turnTiles[0]] = true;
    m_enabled[m_turnTiles[1]] = true;
    m_turnCount = 0;
}
