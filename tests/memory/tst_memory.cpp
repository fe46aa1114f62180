// Memory: dealing, the preview, the turn rules, how long a failed pair stays,
// pictures on tiles, the end of a game, and closing in the middle of a wait.
//
// The notebook holds nine animals on the hotlist; a test that needs fewer
// takes the others off the hotlist before it opens the window. The learner
// finds the pairs the way a person would: by remembering what the preview
// showed (or said).
#include "app/core/MainProgram.h"
#include "app/core/TimeScale.h"
#include "app/core/iniFileAccess.h"
#include "games/memory/MemoryGame.h"
#include "games/memory/MemoryRules.h"
#include "games/memory/MemoryTileFace.h"
#include "store/GameWords.h"
#include "store/RandomSource.h"
#include "tests/support/OutcomeText.h"
#include "tests/support/SpeechRecorder.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// No timer fires by itself at this scale: the tests play the clock.
constexpr double frozenTime = 1000.0;
// Real timers, a second lasting 5 ms.
constexpr double fastTime = 0.005;

const QString notEnoughWordsText = QStringLiteral("Sorry, you do not have enough words to play the memory game!");

MemoryTileFace* face(QWidget* game, int tile)
{
    return game->findChild<MemoryTileFace*>(QStringLiteral("lblCard_%1").arg(tile));
}

QLabel* part(QWidget* game, const char* control, int tile)
{
    return game->findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(control)).arg(tile));
}

QString tileText(QWidget* game, int tile)
{
    return part(game, "Label1", tile)->text();
}

QLabel* label(QWidget* game, const char* name)
{
    return game->findChild<QLabel*>(QLatin1String(name));
}

QTimer* timer(QWidget* game, const char* name)
{
    return game->findChild<QTimer*>(QLatin1String(name));
}

// The tiles in play: the faces on show.
int tileCount(QWidget* game)
{
    int count = 0;
    while (face(game, count) && face(game, count)->isVisible())
        ++count;
    return count;
}

void click(QWidget* game, int tile)
{
    QTest::mouseClick(face(game, tile), Qt::LeftButton, {}, face(game, tile)->rect().center());
}

// The words the launcher handed to the window opened last.
GameWordList handedWords;

// What a learner remembers of the preview: the word on each word tile and
// the word behind each answer tile.
struct Remembered
{
    QStringList wordTiles;
    QStringList answerTiles;

    int wordTile(const QString& name) const { return static_cast<int>(wordTiles.indexOf(name)); }
    int answerTile(const QString& name) const
    {
        return static_cast<int>(wordTiles.size() + answerTiles.indexOf(name));
    }
};

} // namespace

class TestMemory : public QObject
{
    Q_OBJECT

private:
    // Keeps only these words on the hotlist (the game's word source).
    void keepWords(const QStringList& names)
    {
        QStringList quoted;
        for (const QString& n : names)
            quoted.append(QLatin1Char('\'') + n + QLatin1Char('\''));
        QVERIFY(folder->exec(QStringLiteral("UPDATE Words SET hotlist = (name IN (%1))").arg(quoted.join(QLatin1Char(',')))));
    }

    void setMatchType(MatchType type)
    {
        writeSetting(QStringLiteral("MemoryDefaults"), QStringLiteral("MatchType"),
                     QString::number(static_cast<int>(type)));
    }

    // Opens the window as the games button does and waits for the deal (or
    // for the window to give up).
    QPointer<MemoryGame> open()
    {
        handedWords = loadGameWords(mainProgram().wordSource).value_or(GameWordList());
        QPointer<MemoryGame> game = new MemoryGame(handedWords);
        game->show();
        if (!QTest::qWaitFor([&] { return !game || !game->isVisible() || tileCount(game) > 0; }, 5000))
            qWarning("the game did not deal");
        return game;
    }

    // Reads the preview as a learner would: names on the word tiles, and
    // behind each answer tile the word it shows, says or pictures.
    Remembered remember(MemoryGame* game, MatchType type, qsizetype spokenBefore)
    {
        Remembered r;
        const int n = tileCount(game) / 2;
        for (int i = 0; i < n; ++i)
            r.wordTiles.append(tileText(game, i));
        const QStringList said = speech->spoken.mid(spokenBefore);
        for (int i = 0; i < n; ++i) {
            const QString shown = tileText(game, n + i);
            QString word;
            for (const WordStruct& w : std::as_const(handedWords)) {
                const bool pictured = type == MatchType::Pictures && !w.picture.isEmpty();
                if ((type == MatchType::Sounds && said.value(i) == spokenText(w))
                    || (pictured && shown.isEmpty() && part(game, "Image1", n + i)->isVisible())
                    || (!pictured && type != MatchType::Sounds && shown == answerTileText(w, type)))
                    word = w.name;
            }
            r.answerTiles.append(word);
        }
        return r;
    }

    // Opens the window and plays the nine-second preview, remembering it.
    Remembered openAndPlay(QPointer<MemoryGame>& game, MatchType type = MatchType::Words)
    {
        const qsizetype spokenBefore = speech->spoken.size();
        game = open();
        if (!game)
            return {};
        Remembered r = remember(game, type, spokenBefore);
        for (int i = 0; i < 3; ++i)
            game->Timer3_Timer();
        return r;
    }

    std::unique_ptr<TestProgramFolder> folder;
    std::unique_ptr<TestPrompts> prompts;
    std::unique_ptr<SpeechRecorder> speech;

private Q_SLOTS:
    void init()
    {
        folder = std::make_unique<TestProgramFolder>(QStringLiteral("memory.sql"));
        QVERIFY(folder->isValid());
        prompts = std::make_unique<TestPrompts>();
        speech = std::make_unique<SpeechRecorder>();
        setTimeScale(frozenTime);
    }

    void cleanup()
    {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows)
            delete w;
        speech.reset();
        prompts.reset();
        folder.reset();
    }

    void notEnoughWords_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::newRow("none") << QStringList();
        QTest::newRow("one") << QStringList{QStringLiteral("cat")};
    }

    void notEnoughWords()
    {
        QFETCH(QStringList, words);
        keepWords(words);
        QPointer<MemoryGame> game = open();
        QTRY_VERIFY(game.isNull());
        QCOMPARE(prompts->messages(), QStringList{notEnoughWordsText});
        QCOMPARE(prompts->records.first().buttons, PromptButtons::Ok);
    }

    // Two words give four tiles, nine give six pairs; tiles sit where the
    // board has them: word tiles 170 x 70 at x 158, answers 250 x 70 at
    // x 338, a row every 75 pixels from y 75.
    void dealAndLayout_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("pairs");
        QTest::newRow("two words") << 2 << 2;
        QTest::newRow("nine words") << 9 << 6;
    }

    void dealAndLayout()
    {
        QFETCH(int, words);
        QFETCH(int, pairs);
        const QStringList all{"ant", "bear", "cat", "dog", "eagle", "fox", "goat", "horse", "lion"};
        keepWords(all.mid(0, words));
        QPointer<MemoryGame> game = open();
        QVERIFY(game);
        QCOMPARE(tileCount(game), 2 * pairs);
        QStringList left;
        QStringList right;
        for (int row = 0; row < pairs; ++row) {
            QCOMPARE(face(game, row)->geometry(), QRect(158, 75 + 75 * row, 170, 70));
            QCOMPARE(face(game, pairs + row)->geometry(), QRect(338, 75 + 75 * row, 250, 70));
            left.append(tileText(game, row));
            right.append(tileText(game, pairs + row));
        }
        QCOMPARE(QSet<QString>(left.cbegin(), left.cend()).size(), pairs);
        QCOMPARE(QSet<QString>(left.cbegin(), left.cend()), QSet<QString>(right.cbegin(), right.cend()));
        const QWidget* line = game->findChild<QWidget*>(QStringLiteral("Line1"));
        QCOMPARE(line->geometry().top(), 75);
        QCOMPARE(line->geometry().bottom() + 1, 75 * pairs + 70);
        QVERIFY(qAbs(line->geometry().center().x() - 333) <= 1);
    }

    // What a board reports for each word, turn by turn: "a+b" turns the word
    // tile of a, then the answer tile of b; "b<a" the answer tile of b first.
    void boardOutcomes_data()
    {
        QTest::addColumn<QStringList>("turns");
        QTest::addColumn<QStringList>("outcomes");
        QTest::newRow("both tiles at their first turn") << QStringList{"ant+ant"} << QStringList{"Found ant 0"};
        QTest::newRow("answer tile first") << QStringList{"ant<ant"} << QStringList{"Found ant 0"};
        QTest::newRow("found after a failed turn")
            << QStringList{"ant+bear", "ant+ant", "bear+bear"}
            << QStringList{"WrongTry ant 0", "WrongTry bear 0", "Found ant 1", "Found bear 1"};
        QTest::newRow("a failed turn with one tile of the pair counts")
            << QStringList{"cat+bear", "bear<cat", "bear+bear"}
            << QStringList{"WrongTry cat 0", "WrongTry bear 0", "WrongTry bear 1", "WrongTry cat 1", "Found bear 2"};
        QTest::newRow("a found pair's tiles turn no more")
            << QStringList{"ant+ant", "ant+ant"} << QStringList{"Found ant 0"};
    }

    void boardOutcomes()
    {
        QFETCH(QStringList, turns);
        QFETCH(QStringList, outcomes);
        QVector<WordStruct> animals;
        for (const char* name : {"ant", "bear", "cat"}) {
            WordStruct word;
            word.name = QLatin1String(name);
            animals.append(word);
        }
        RandomSource random(3);
        MemoryBoard board;
        QVERIFY(board.deal(animals, random));
        const auto index = [&](const QString& name) {
            return int(std::find_if(animals.cbegin(), animals.cend(), [&](const WordStruct& w) { return w.name == name; })
                       - animals.cbegin());
        };
        const auto wordTile = [&](const QString& name) { return int(board.wordColumnPicks().indexOf(index(name))); };
        const auto answerTile = [&](const QString& name) {
            return board.pairCount() + int(board.answerColumnPicks().indexOf(index(name)));
        };
        QVector<WordOutcome> reported;
        for (const QString& turn : std::as_const(turns)) {
            const bool answerFirst = turn.contains(QLatin1Char('<'));
            const QStringList names = turn.split(QRegularExpression(QStringLiteral("[+<]")));
            if (answerFirst) {
                board.turn(answerTile(names[0]));
                board.turn(wordTile(names[1]));
            } else {
                board.turn(wordTile(names[0]));
                board.turn(answerTile(names[1]));
            }
            board.endFailedTurn();
            reported += board.takeOutcomes();
        }
        QCOMPARE(outcomeTexts(reported), outcomes);
        for (const WordOutcome& outcome : std::as_const(reported))
            QCOMPARE(outcome.game, QStringLiteral("Memory"));
    }

    // Six pairs out of nine words come from all nine, and the answer column
    // is the same words in its own order.
    void dealDrawsFromAllWords()
    {
        RandomSource random(7);
        QSet<int> seen;
        bool answerOrderDiffers = false;
        for (int deal = 0; deal < 50; ++deal) {
            MemoryBoard board;
            QVERIFY(board.deal(9, random));
            QCOMPARE(board.pairCount(), 6);
            const QVector<int> words = board.wordColumnPicks();
            QVector<int> answers = board.answerColumnPicks();
            answerOrderDiffers |= answers != words;
            QCOMPARE(QSet<int>(words.cbegin(), words.cend()).size(), 6);
            std::sort(answers.begin(), answers.end());
            QVector<int> sortedWords = words;
            std::sort(sortedWords.begin(), sortedWords.end());
            QCOMPARE(answers, sortedWords);
            seen.unite(QSet<int>(words.cbegin(), words.cend()));
        }
        QCOMPARE(seen, (QSet<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        QVERIFY(answerOrderDiffers);
    }

    // Nine seconds face up under "Ready", "Set", "Go!" in which no tile
    // reacts; then every tile is face down and the buttons come back.
    void preview()
    {
        keepWords({"ant", "bear", "cat"});
        QPointer<MemoryGame> game = open();
        QVERIFY(game);
        QStringList shown;
        for (int i = 0; i < 6; ++i)
            shown.append(tileText(game, i));
        QVERIFY(!shown.contains(QString()));
        QCOMPARE(label(game, "lblReady")->text(), QStringLiteral("Ready"));
        QVERIFY(label(game, "lblReady")->isVisible());
        QVERIFY(!game->findChild<QWidget*>(QStringLiteral("cmdNewGames"))->isVisible());

        const QStringList stoplight{"Set", "Go!"};
        for (const QString& expected : stoplight) {
            for (int i = 0; i < 6; ++i)
                click(game, i);
            game->Timer3_Timer();
            QCOMPARE(label(game, "lblReady")->text(), expected);
        }
        for (int i = 0; i < 6; ++i)
            QCOMPARE(tileText(game, i), shown.at(i));
        QVERIFY(speech->spoken.isEmpty());

        game->Timer3_Timer();
        QVERIFY(!label(game, "lblReady")->isVisible());
        QVERIFY(game->findChild<QWidget*>(QStringLiteral("cmdNewGames"))->isVisible());
        QVERIFY(game->findChild<QWidget*>(QStringLiteral("cmdQuit"))->isVisible());
        for (int i = 0; i < 6; ++i) {
            QVERIFY(tileText(game, i).isEmpty());
            QVERIFY(face(game, i)->isEnabled());
            QCOMPARE(face(game, i)->faceColour(), QColor(Qt::black));
            QVERIFY(part(game, "Shape1", i)->isVisible());
        }
    }

    // After the first tile only the other column reacts.
    void oneTilePerColumn_data()
    {
        QTest::addColumn<bool>("wordFirst");
        QTest::newRow("word tile first") << true;
        QTest::newRow("answer tile first") << false;
    }

    void oneTilePerColumn()
    {
        QFETCH(bool, wordFirst);
        keepWords({"ant", "bear", "cat"});
        QPointer<MemoryGame> game;
        const Remembered seen = openAndPlay(game);
        QVERIFY(game);
        const int first = wordFirst ? 0 : 3;
        click(game, first);
        QCOMPARE(tileText(game, first), wordFirst ? seen.wordTiles.at(0) : seen.answerTiles.at(0));
        QCOMPARE(face(game, first)->faceColour(), QColor(Qt::white));
        const int sameColumn = wordFirst ? 1 : 4;
        const int otherColumn = wordFirst ? 4 : 1;
        for (int i = 0; i < 6; ++i)
            QCOMPARE(face(game, i)->isEnabled(), (i < 3) != wordFirst);
        click(game, sameColumn);
        QVERIFY(tileText(game, sameColumn).isEmpty());
        click(game, otherColumn);
        QVERIFY(!tileText(game, otherColumn).isEmpty());
    }

    // A found pair stays up in the correct-match colour, its word is said,
    // and its tiles no longer react to a click or the pointer.
    // The tiles can be turned from the keyboard as well: Tab reaches them,
    // Space turns the one with the focus.
    void keyboardTurnsTiles()
    {
        keepWords({"ant", "bear", "lion"});
        QPointer<MemoryGame> game;
        const Remembered seen = openAndPlay(game);
        QVERIFY(game);
        const int word = seen.wordTile(QStringLiteral("lion"));
        const int answer = seen.answerTile(QStringLiteral("lion"));
        QVERIFY(face(game, word)->focusPolicy() & Qt::TabFocus);
        QTest::keyClick(face(game, answer), Qt::Key_Space);
        QTest::keyClick(face(game, word), Qt::Key_Return);
        QCOMPARE(speech->spoken, QStringList{QStringLiteral("lie-on")});
        QCOMPARE(face(game, word)->faceColour(), QColor(Qt::blue));
    }

    void foundPair()
    {
        keepWords({"ant", "bear", "lion"});
        QPointer<MemoryGame> game;
        const Remembered seen = openAndPlay(game);
        QVERIFY(game);
        const int word = seen.wordTile(QStringLiteral("lion"));
        const int answer = seen.answerTile(QStringLiteral("lion"));
        click(game, answer);
        click(game, word);
        QCOMPARE(speech->spoken, QStringList{QStringLiteral("lie-on")});
        for (const int tile : {word, answer}) {
            QCOMPARE(face(game, tile)->faceColour(), QColor(Qt::blue));
            QCOMPARE(tileText(game, tile), QStringLiteral("lion"));
            // Black text on the default blue could hardly be read.
            QCOMPARE(part(game, "Label1", tile)->palette().color(QPalette::WindowText), QColor(Qt::white));
        }
        QVERIFY(!timer(game, "Timer1")->isActive());
        const int other = word == 0 ? 1 : 0;
        QTest::mouseMove(face(game, other));
        QVERIFY(part(game, "Shape1", other)->isVisible());
        QVERIFY(!part(game, "Shape1", word)->isVisible());
        QTest::mouseMove(face(game, word));
        QVERIFY(part(game, "Shape1", other)->isVisible());
        QVERIFY(!part(game, "Shape1", word)->isVisible());
        click(game, word);
        click(game, other);
        QCOMPARE(tileText(game, other), seen.wordTiles.at(other));
        QCOMPARE(face(game, word)->faceColour(), QColor(Qt::blue));
        QCOMPARE(speech->spoken.size(), 1);
    }

    // A failed pair shows in the bad-match colour; a third click meanwhile
    // does nothing; then both tiles turn face down and play goes on.
    void failedPair()
    {
        keepWords({"ant", "bear", "cat"});
        QPointer<MemoryGame> game;
        const Remembered seen = openAndPlay(game);
        QVERIFY(game);
        const int word = seen.wordTile(QStringLiteral("ant"));
        const int answer = seen.answerTile(QStringLiteral("bear"));
        click(game, word);
        click(game, answer);
        QCOMPARE(face(game, word)->faceColour(), QColor(Qt::red));
        QCOMPARE(face(game, answer)->faceColour(), QColor(Qt::red));
        QVERIFY(timer(game, "Timer1")->isActive());

        const int third = seen.wordTile(QStringLiteral("cat"));
        click(game, third);
        QVERIFY(tileText(game, third).isEmpty());

        setTimeScale(fastTime);
        game->Timer1_Timer();
        QTRY_VERIFY(tileText(game, word).isEmpty() && tileText(game, answer).isEmpty());
        QCOMPARE(face(game, word)->faceColour(), QColor(Qt::black));
        QCOMPARE(face(game, answer)->faceColour(), QColor(Qt::black));
        click(game, third);
        QCOMPARE(tileText(game, third), QStringLiteral("cat"));
        QVERIFY(prompts->records.isEmpty());
    }

    // 50 ms for each character of the answer tile's text, at least 1.5 s.
    void failedPairDisplayTime_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("answerWord");
        QTest::addColumn<int>("ms");
        QTest::newRow("40-character meaning") << int(MatchType::Meanings) << "bear" << 2000;
        QTest::newRow("30-character meaning") << int(MatchType::Meanings) << "fox" << 1500;
        QTest::newRow("a sound shows ?") << int(MatchType::Sounds) << "bear" << 1500;
        QTest::newRow("a picture") << int(MatchType::Pictures) << "bear" << 1500;
    }

    void failedPairDisplayTime()
    {
        QFETCH(int, type);
        QFETCH(QString, answerWord);
        QFETCH(int, ms);
        QImage(200, 100, QImage::Format_RGB888).save(folder->imagePath() + QStringLiteral("/bear2.bmp"), "BMP");
        keepWords({"bear", "fox"});
        setMatchType(MatchType(type));
        setTimeScale(1);
        QPointer<MemoryGame> game;
        const Remembered seen = openAndPlay(game, MatchType(type));
        QVERIFY(game);
        const QString other = answerWord == QLatin1String("bear") ? QStringLiteral("fox") : QStringLiteral("bear");
        click(game, seen.wordTile(other));
        click(game, seen.answerTile(answerWord));
        QVERIFY(timer(game, "Timer1")->isActive());
        QCOMPARE(timer(game, "Timer1")->interval(), ms);
    }

    // "Words and Sounds": the preview says every answer word in row order, a
    // turned answer tile shows "?" and says its word again.
    void soundsAreSaid()
    {
        keepWords({"ant", "lion"});
        setMatchType(MatchType::Sounds);
        QPointer<MemoryGame> game;
        const Remembered seen = openAndPlay(game, MatchType::Sounds);
        QVERIFY(game);
        QCOMPARE(speech->spoken.size(), 2);
        QCOMPARE(QSet<QString>(speech->spoken.cbegin(), speech->spoken.cend()), (QSet<QString>{"ant", "lie-on"}));
        speech->spoken.clear();
        click(game, seen.answerTile(QStringLiteral("lion")));
        QCOMPARE(tileText(game, seen.answerTile(QStringLiteral("lion"))), QStringLiteral("?"));
        QCOMPARE(speech->spoken, QStringList{QStringLiteral("lie-on")});
    }

    // "Words and Pictures": a word with a picture shows it fitted into 80
    // pixels; one without shows its name. When the pairs are found the word
    // tiles and the picture frame take the correct-match colour, while an
    // answer tile without a picture keeps the revealed colour.
    void wordsAndPictures()
    {
        QVERIFY(QImage(200, 100, QImage::Format_RGB888).save(folder->imagePath() + QStringLiteral("/bear2.bmp"), "BMP"));
        keepWords({"bear", "fox"});
        setMatchType(MatchType::Pictures);
        QPointer<MemoryGame> game = open();
        QVERIFY(game);
        const Remembered seen = remember(game, MatchType::Pictures, 0);
        const int bearAnswer = seen.answerTile(QStringLiteral("bear"));
        const int foxAnswer = seen.answerTile(QStringLiteral("fox"));
        QVERIFY(bearAnswer >= 2 && foxAnswer >= 2);
        QLabel* picture = part(game, "Image1", bearAnswer);
        QCOMPARE(picture->pixmap().size(), QSize(80, 40));
        QCOMPARE(picture->geometry(), QRect(85, 15, 80, 40));
        // On a board twice as large the picture is twice as large, still in
        // the middle of its tile.
        game->resize(game->size() * 2);
        QCOMPARE(picture->pixmap().size(), QSize(160, 80));
        QCOMPARE(picture->geometry(), QRect(170, 30, 160, 80));
        game->resize(game->size() / 2);
        QCOMPARE(picture->geometry(), QRect(85, 15, 80, 40));
        QVERIFY(part(game, "imageHolder", bearAnswer)->isVisible());
        QCOMPARE(tileText(game, foxAnswer), QStringLiteral("fox"));
        QVERIFY(!part(game, "imageHolder", foxAnswer)->isVisible());
        for (int i = 0; i < 3; ++i)
            game->Timer3_Timer();
        QVERIFY(!part(game, "imageHolder", bearAnswer)->isVisible());

        click(game, seen.wordTile(QStringLiteral("fox")));
        click(game, foxAnswer);
        QCOMPARE(face(game, seen.wordTile(QStringLiteral("fox")))->faceColour(), QColor(Qt::blue));
        QCOMPARE(face(game, foxAnswer)->faceColour(), QColor(Qt::white));

        click(game, bearAnswer);
        QVERIFY(part(game, "imageHolder", bearAnswer)->isVisible());
        QCOMPARE(part(game, "Image1", bearAnswer)->pixmap().size(), QSize(80, 40));
        click(game, seen.wordTile(QStringLiteral("bear")));
        QCOMPARE(face(game, seen.wordTile(QStringLiteral("bear")))->faceColour(), QColor(Qt::blue));
        QCOMPARE(part(game, "imageHolder", bearAnswer)->palette().color(QPalette::Window), QColor(Qt::blue));
        QCOMPARE(face(game, bearAnswer)->faceColour(), QColor(Qt::white));
        QCOMPARE(prompts->messages(), QStringList{QStringLiteral("Game over")});
    }

    // The window opens at the board's usual size and can be made larger: the
    // board grows with the smaller of the two stretches, centred, and every
    // tile, its text, the stop light and the buttons grow with it, inside the
    // window and clear of each other. The game plays on at any size, and the
    // window never gets smaller than it opens.
    void boardGrowsWithTheWindow_data()
    {
        QTest::addColumn<double>("across");
        QTest::addColumn<double>("down");
        QTest::newRow("usual size") << 1.0 << 1.0;
        QTest::newRow("half as large again") << 1.5 << 1.5;
        QTest::newRow("twice as large") << 2.0 << 2.0;
        QTest::newRow("only wider") << 2.0 << 1.0;
        QTest::newRow("wider, a little taller") << 1.8 << 1.2;
    }

    void boardGrowsWithTheWindow()
    {
        QFETCH(double, across);
        QFETCH(double, down);
        setMatchType(MatchType::Meanings);
        QPointer<MemoryGame> game;
        const qsizetype spokenBefore = speech->spoken.size();
        game = open();
        QVERIFY(game);
        const QSize usual(604, 580);
        QCOMPARE(game->size(), usual);
        const int n = tileCount(game) / 2;
        QCOMPARE(n, 6);
        QVector<double> usualPoints;
        for (int i = 0; i < 2 * n; ++i)
            usualPoints.append(part(game, "Label1", i)->font().pointSizeF());
        const QWidget* stopLight = label(game, "StopLightFrame");
        const QSize usualLight = stopLight->size();
        const int usualSpread = face(game, 0)->geometry().united(face(game, 2 * n - 1)->geometry()).center().x();

        const QSize larger(qRound(usual.width() * across), qRound(usual.height() * down));
        game->resize(larger);
        QCOMPARE(game->size(), larger);
        const double scale = std::min(across, down);
        const auto fitsInside = [](const QLabel* text) {
            const QRect needed = text->fontMetrics().boundingRect(QRect(0, 0, text->width(), 10000),
                                                                  Qt::TextWordWrap | Qt::AlignLeft, text->text());
            return needed.width() <= text->width() && needed.height() <= text->height();
        };
        QVector<QRect> faces;
        for (int i = 0; i < 2 * n; ++i) {
            const QRect tile = face(game, i)->geometry();
            const QRect usualTile = MemoryLayout::tileRect(i, n);
            const QString which = QStringLiteral("tile %1: %2").arg(i).arg(tileText(game, i));
            QVERIFY2(std::abs(tile.width() - usualTile.width() * scale) <= 1, qPrintable(which));
            QVERIFY2(std::abs(tile.height() - usualTile.height() * scale) <= 1, qPrintable(which));
            QVERIFY2(game->rect().contains(tile), qPrintable(which));
            for (const QRect& other : std::as_const(faces))
                QVERIFY2(!tile.intersects(other), qPrintable(which));
            faces.append(tile);
            const QLabel* text = part(game, "Label1", i);
            QVERIFY2(tile.contains(text->geometry()), qPrintable(which));
            QVERIFY2(fitsInside(text), qPrintable(which));
            // The text grows with its tile (give or take one fitting step).
            QVERIFY2(text->font().pointSizeF() >= usualPoints[i] * scale - 1, qPrintable(which));
        }
        // The board sits in the middle of the room the window gives it.
        const int spread = faces.first().united(faces.last()).center().x();
        QVERIFY2(std::abs(spread - (game->width() / 2 + (usualSpread - usual.width() / 2) * scale)) <= 2,
                 qPrintable(QString::number(spread)));
        QVERIFY(game->rect().contains(stopLight->geometry()));
        QVERIFY(std::abs(stopLight->width() - usualLight.width() * scale) <= 1);
        QVERIFY(fitsInside(label(game, "lblReady")));
        for (const QRect& tile : std::as_const(faces))
            QVERIFY(!tile.intersects(stopLight->geometry()));

        const Remembered seen = remember(game, MatchType::Meanings, spokenBefore);
        for (int i = 0; i < 3; ++i)
            game->Timer3_Timer();
        for (const char* name : {"cmdNewGames", "cmdQuit"}) {
            const auto* button = game->findChild<QAbstractButton*>(QLatin1String(name));
            QVERIFY2(button->isVisible() && game->rect().contains(button->geometry()), name);
            for (const QRect& tile : std::as_const(faces))
                QVERIFY2(!tile.intersects(button->geometry()), name);
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + button->iconSize().width()
                         <= button->width(),
                     name);
            QVERIFY2(button->iconSize().width() >= qRound(16 * scale) - 1, name);
        }
        const QString pair = seen.wordTiles.first();
        click(game, seen.wordTile(pair));
        QVERIFY(fitsInside(part(game, "Label1", seen.wordTile(pair))));
        click(game, seen.answerTile(pair));
        QCOMPARE(face(game, seen.answerTile(pair))->faceColour(), QColor(Qt::blue));

        // Back to its usual size, and no smaller.
        game->resize(usual / 2);
        QCOMPARE(game->size(), usual);
        QCOMPARE(face(game, 0)->geometry(), QRect(158, 75, 170, 70));
        QCOMPARE(part(game, "Label1", seen.answerTile(pair))->font().pointSizeF(),
                 usualPoints[seen.answerTile(pair)]);
    }

    // A stored picture that cannot be read is reported once; the tile shows
    // the word's name instead and the game goes on.
    void missingPictureShowsName()
    {
        keepWords({"bear", "fox"});
        setMatchType(MatchType::Pictures);
        QPointer<MemoryGame> game;
        const Remembered seen = openAndPlay(game, MatchType::Pictures);
        QVERIFY(game);
        QCOMPARE(prompts->messages().size(), 1);
        QVERIFY(prompts->messages().first().contains(QLatin1String("bear2.bmp")));
        QCOMPARE(prompts->records.first().icon, PromptIcon::Critical);
        QVERIFY(seen.answerTiles.contains(QString()));
        const int bearAnswer = 2 + static_cast<int>(seen.answerTiles.indexOf(QString()));
        click(game, bearAnswer);
        QCOMPARE(tileText(game, bearAnswer), QStringLiteral("bear"));
        QCOMPARE(prompts->messages().size(), 1);
    }

    // The last pair: "Game over", the tiles fly off towards the bottom left,
    // and a new preview starts from the same words.
    void lastPairEndsTheGame()
    {
        keepWords({"ant", "bear"});
        QPointer<MemoryGame> game;
        const Remembered seen = openAndPlay(game);
        QVERIFY(game);
        click(game, seen.wordTile(QStringLiteral("ant")));
        click(game, seen.answerTile(QStringLiteral("ant")));
        QVERIFY(prompts->records.isEmpty());
        setTimeScale(fastTime);
        QVector<QPoint> lowest(4, QPoint(0, 0));
        for (int i = 0; i < 4; ++i) {
            connect(timer(game, "Timer2"), &QTimer::timeout, face(game, i), [&lowest, game, i] {
                if (game)
                    lowest[i] = QPoint(qMin(lowest[i].x(), face(game, i)->x()), qMax(lowest[i].y(), face(game, i)->y()));
            });
        }
        click(game, seen.wordTile(QStringLiteral("bear")));
        click(game, seen.answerTile(QStringLiteral("bear")));
        QCOMPARE(prompts->messages(), QStringList{QStringLiteral("Game over")});
        QVERIFY(!game->findChild<QWidget*>(QStringLiteral("cmdNewGames"))->isEnabled());

        // The fly-off runs on; the next preview waits for the test.
        setTimeScale(frozenTime);
        QTRY_VERIFY(label(game, "lblReady")->isVisible());
        QVERIFY2(lowest[0].y() > 75, "the first tile flies down");
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(lowest[i].x() < 0, "every tile leaves to the left");
            QVERIFY(!tileText(game, i).isEmpty());
            QVERIFY(!face(game, i)->isEnabled());
        }
        QCOMPARE(face(game, 0)->geometry(), QRect(158, 75, 170, 70));
        QVERIFY(game->findChild<QWidget*>(QStringLiteral("cmdNewGames"))->isEnabled());
    }

    // New Game during a failed pair deals afresh; the old pair's wait ends
    // there and never turns the new tiles.
    void newGameDuringFailedPair()
    {
        keepWords({"ant", "bear", "cat"});
        QPointer<MemoryGame> game;
        const Remembered seen = openAndPlay(game);
        QVERIFY(game);
        click(game, seen.wordTile(QStringLiteral("ant")));
        click(game, seen.answerTile(QStringLiteral("bear")));
        QVERIFY(timer(game, "Timer1")->isActive());
        QTest::mouseClick(game->findChild<QWidget*>(QStringLiteral("cmdNewGames")), Qt::LeftButton);
        QVERIFY(!timer(game, "Timer1")->isActive());
        QVERIFY(label(game, "lblReady")->isVisible());
        QStringList dealt;
        for (int i = 0; i < 6; ++i) {
            dealt.append(tileText(game, i));
            QCOMPARE(face(game, i)->faceColour(), QColor(Qt::white));
        }
        game->Timer1_Timer();
        QTest::qWait(50);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(tileText(game, i), dealt.at(i));
            QCOMPARE(face(game, i)->faceColour(), QColor(Qt::white));
        }
    }

    // Quit while a failed pair is on show closes the window at once; the
    // game words go back to a single empty entry.
    void quitDuringFailedPair()
    {
        keepWords({"ant", "bear", "cat"});
        QPointer<MemoryGame> game;
        const Remembered seen = openAndPlay(game);
        QVERIFY(game);
        click(game, seen.wordTile(QStringLiteral("ant")));
        click(game, seen.answerTile(QStringLiteral("bear")));
        QVERIFY(timer(game, "Timer1")->isActive());
        QTest::mouseClick(game->findChild<QWidget*>(QStringLiteral("cmdQuit")), Qt::LeftButton);
        QVERIFY(!game->isVisible());
        QTRY_VERIFY(game.isNull());
        QVERIFY(prompts->records.isEmpty());
    }

    // Closing in the middle of any wait ends it quietly.
    void closingDuringAWait_data()
    {
        QTest::addColumn<int>("phase");
        QTest::newRow("preview") << 0;
        QTest::newRow("failed pair") << 1;
        QTest::newRow("fly-off") << 2;
    }

    void closingDuringAWait()
    {
        QFETCH(int, phase);
        keepWords({"ant", "bear"});
        QPointer<MemoryGame> game;
        const Remembered seen = openAndPlay(game);
        QVERIFY(game);
        setTimeScale(fastTime);
        if (phase == 0) {
            game->newMemoryGame();
        } else if (phase == 1) {
            click(game, seen.wordTile(QStringLiteral("ant")));
            click(game, seen.answerTile(QStringLiteral("bear")));
        } else {
            setTimeScale(1);
            click(game, seen.wordTile(QStringLiteral("ant")));
            click(game, seen.answerTile(QStringLiteral("ant")));
            click(game, seen.wordTile(QStringLiteral("bear")));
            click(game, seen.answerTile(QStringLiteral("bear")));
        }
        QVERIFY(timer(game, "Timer1")->isActive() || timer(game, "Timer2")->isActive()
                || timer(game, "Timer3")->isActive());
        const qsizetype shown = prompts->records.size();
        game->close();
        QTRY_VERIFY(game.isNull());
        QTest::qWait(100);
        QCOMPARE(prompts->records.size(), shown);
    }

    // Words changed in the notebook meanwhile do not reach a board in play:
    // it plays on with the words it was opened with.
    void wordsChangedMeanwhile()
    {
        keepWords({"ant", "lion"});
        QPointer<MemoryGame> game;
        const Remembered seen = openAndPlay(game);
        QVERIFY(game);
        QVERIFY(folder->exec(QStringLiteral("DELETE FROM Words")));
        click(game, seen.wordTile(QStringLiteral("lion")));
        click(game, seen.answerTile(QStringLiteral("lion")));
        QCOMPARE(tileText(game, seen.wordTile(QStringLiteral("lion"))), QStringLiteral("lion"));
        QCOMPARE(speech->spoken, QStringList{QStringLiteral("lie-on")});
    }

    // A word deleted from the notebook after the game's list was made, before
    // the game has read it, is never dealt as a blank pair.
    void deletedWordNotDealt()
    {
        QStringList kept{"ant", "bear", "cat", "dog", "eagle", "fox", "goat"};
        keepWords(kept);
        handedWords = loadGameWords(mainProgram().wordSource).value_or(GameWordList());
        QCOMPARE(handedWords.size(), 7);
        QVERIFY(folder->exec(QStringLiteral("DELETE FROM Words WHERE name = 'cat'")));
        kept.removeOne(QStringLiteral("cat"));
        QPointer<MemoryGame> game = new MemoryGame(handedWords);
        game->show();
        for (int deal = 0; deal < 6; ++deal) {
            QTRY_COMPARE(tileCount(game), 12);
            QStringList dealt;
            for (int i = 0; i < 6; ++i)
                dealt.append(tileText(game, i));
            dealt.sort();
            QCOMPARE(dealt, kept);
            for (int i = 0; i < 3; ++i)
                game->Timer3_Timer();
            QTest::mouseClick(game->findChild<QWidget*>(QStringLiteral("cmdNewGames")), Qt::LeftButton);
        }
        game->close();
    }

    // A meaning with something that looks like markup shows it as typed.
    void markupInMeaningShownAsTyped()
    {
        keepWords({"ant", "bear"});
        QVERIFY(folder->exec(QStringLiteral("UPDATE Words SET meaning = 'a <b>small</b> insect' WHERE name = 'ant'")));
        setMatchType(MatchType::Meanings);
        QPointer<MemoryGame> game = open();
        QVERIFY(game);
        const int tile = tileText(game, 2) == QLatin1String("a <b>small</b> insect") ? 2 : 3;
        QCOMPARE(tileText(game, tile), QStringLiteral("a <b>small</b> insect"));
        QCOMPARE(part(game, "Label1", tile)->textFormat(), Qt::PlainText);
    }

    // The learner's text colour is kept wherever it can be read on the face;
    // on a face where it cannot, black or white takes its place.
    void readableTextColour_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("drawn");
        QTest::newRow("black on the found-pair blue") << QColor(Qt::black) << QColor(Qt::blue) << QColor(Qt::white);
        QTest::newRow("black on the failed-pair red") << QColor(Qt::black) << QColor(Qt::red) << QColor(Qt::black);
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("navy on silver") << QColor(0, 0, 128) << QColor(192, 192, 192) << QColor(0, 0, 128);
        QTest::newRow("white on yellow") << QColor(Qt::white) << QColor(Qt::yellow) << QColor(Qt::black);
        QTest::newRow("blue on blue") << QColor(Qt::blue) << QColor(Qt::blue) << QColor(Qt::white);
    }

    void readableTextColour()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, face);
        QFETCH(QColor, drawn);
        QCOMPARE(::readableTextColour(text, face), drawn);
    }

    // The settings' colours and bold text reach the tiles.
    void coloursFromSettings()
    {
        writeSetting(QStringLiteral("MemoryDefaults"), QStringLiteral("HiddenTileFace"), QStringLiteral("32768"));
        writeSetting(QStringLiteral("MemoryDefaults"), QStringLiteral("RevealedTileFace"), QStringLiteral("12632256"));
        writeSetting(QStringLiteral("MemoryDefaults"), QStringLiteral("Text"), QStringLiteral("8388608"));
        writeSetting(QStringLiteral("MemoryDefaults"), QStringLiteral("BoldText"), QStringLiteral("1"));
        keepWords({"ant", "bear"});
        QPointer<MemoryGame> game = open();
        QVERIFY(game);
        QCOMPARE(face(game, 0)->faceColour(), QColor(192, 192, 192));
        QCOMPARE(part(game, "Label1", 0)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QVERIFY(part(game, "Label1", 0)->font().bold());
        for (int i = 0; i < 3; ++i)
            game->Timer3_Timer();
        QCOMPARE(face(game, 0)->faceColour(), QColor(0, 128, 0));
    }
};

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"
