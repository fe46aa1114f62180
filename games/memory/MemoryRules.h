#pragma once

#include "games/WordOutcome.h"
#include "store/GameWordList.h"
#include "store/WordStruct.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QVector>
#include <utility>

class RandomSource;

// The rules of the Memory game, free of widgets so they can be tested alone.

// What the answer column shows; the numbers are the MatchType setting.
enum class MatchType { Words = 0, Sounds = 1, Meanings = 2, Examples = 3, Pictures = 4 };

// The setting's number as a match type; a number the game does not know
// plays as Words.
MatchType matchTypeFromSetting(int value);

// The text said for a word: its pronunciation spelling, or its name when that
// is empty.
QString spokenText(const WordStruct& word);

// The text an answer tile shows for a word: "?" for Sounds, the meaning or the
// example, and otherwise the name (Pictures shows the name too when the word
// has no picture to show).
QString answerTileText(const WordStruct& word, MatchType type);

// How long a failed pair stays on show: 50 ms for each character of the
// answer tile's text, at least 1.5 seconds, so a long meaning can be read.
int badMatchDisplayMs(const QString& answerText);

// A colour of the settings file, blue x 65536 + green x 256 + red.
QColor colourFromSetting(qint64 value);

// The colour a tile's text is drawn in on a face: the learner's text colour,
// unless it would be hard to read on that face (less than 3:1 contrast, as
// black on the default blue of a found pair); then black or white, whichever
// stands out more. The stored setting is not changed.
QColor readableTextColour(const QColor& text, const QColor& face);

// Board geometry in pixels at 96 dots per inch.
struct MemoryLayout
{
    static constexpr int maxPairs = 6;
    static constexpr int tileHeight = 70;
    static constexpr int wordTileWidth = 170;
    static constexpr int answerTileWidth = 250;
    static constexpr int wordTileLeft = 158;
    static constexpr int answerTileLeft = 338;
    static constexpr int firstRowTop = 75;
    static constexpr int rowStep = 75;
    static constexpr int columnLineX = 333;
    static constexpr int textInset = 5;
    static constexpr int textWidth = 193;
    static constexpr int textHeight = 65;

    // The face of tile i (0..N-1 the word column, N..2N-1 the answers).
    static QRect tileRect(int tile, int pairCount);
    // The tile's text area, kept inside the face.
    static QRect textRect(int tile, int pairCount);
    // Top and bottom of the line between the columns.
    static int columnLineTop();
    static int columnLineBottom(int pairCount);
};

// The tiles of one game and the turn in progress. Tile i holds a word index
// (its tag) until its pair is found; a tile reacts only while it is enabled.
//
// Dealt from a word list, the board reports (takeOutcomes) each pair found
// as WordOutcome::Kind::Found, with the failed turns that showed one of its
// tiles before as mistakes (0: both tiles turned for the first time), and
// each failed turn as a WrongTry of both words it showed.
class MemoryBoard
{
public:
    enum class Turn { Ignored, FirstTile, PairFound, PairFailed };

    // Deals min(wordCount, 6) pairs: distinct words drawn at random from all
    // wordCount, the answer column in its own random order. False (and an
    // empty board) for fewer than two words.
    bool deal(int wordCount, RandomSource& random);
    // The same for a word list, whose words the outcomes then carry; a word
    // whose row has gone from the notebook is not dealt.
    bool deal(const GameWordList& words, RandomSource& random);

    int pairCount() const { return m_pairCount; }
    int pairsLeft() const { return m_pairsLeft; }
    int tileCount() const { return 2 * m_pairCount; }
    bool isWordTile(int tile) const { return tile < m_pairCount; }
    const QVector<int>& wordColumnPicks() const { return m_wordColumnPicks; }
    const QVector<int>& answerColumnPicks() const { return m_answerColumnPicks; }

    // The word index on tile, or -1 once its pair is found.
    int tag(int tile) const;
    bool isEnabled(int tile) const;
    int turnCount() const { return m_turnCount; }
    int firstTile() const { return m_turnTiles[0]; }
    int secondTile() const { return m_turnTiles[1]; }
    // The answer-column tile of a two-tile turn.
    int answerTileOfTurn() const;

    // Face up (the preview) no tile reacts; face down every tile does.
    void showAll(bool faceUp);
    // No tile reacts (the end-of-game animation).
    void disableAll();

    // Turns a tile. The first tile of a turn leaves only the other column
    // able to react; the second decides the turn. A failed turn keeps both
    // tiles up (and every click ignored) until endFailedTurn().
    Turn turn(int tile);
    void endFailedTurn();

    // The outcomes since the last call, oldest first.
    QVector<WordOutcome> takeOutcomes() { return std::exchange(m_outcomes, {}); }

private:
    // Deals from the word indexes in pool, out of wordCount in all.
    bool dealFrom(const QVector<int>& pool, int wordCount, RandomSource& random);
    void report(int wordIndex, WordOutcome::Kind kind);

    bool validTile(int tile) const { return tile >= 0 && tile < tileCount(); }

    int m_pairCount = 0;
    int m_pairsLeft = 0;
    QVector<int> m_wordColumnPicks;
    QVector<int> m_answerColumnPicks;
    QVector<int> m_tags;
    QVector<bool> m_enabled;
    int m_turnCount = 0;
    int m_turnTiles[2] = {-1, -1};
    GameWordList m_words;
    // By word index: failed turns that showed one of the word's tiles.
    QVector<int> m_failedTurns;
    QVector<WordOutcome> m_outcomes;
};
