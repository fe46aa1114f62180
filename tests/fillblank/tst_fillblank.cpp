// FillBlank: the blanked sentence, guesses, the countdown, the won and lost
// counts in the settings file, and closing the window at any moment.
//
// Most tests stretch time so far that no timer fires on its own and play the
// clock by calling the timer handlers, one call per second; the tests of
// closing run on real timers at a small time scale.
#include "app/core/MainProgram.h"
#include "app/core/ProgramExit.h"
#include "app/core/TimeScale.h"
#include "app/core/iniFileAccess.h"
#include "games/fillblank/FillBlankGame.h"
#include "games/fillblank/FillBlankRound.h"
#include "games/fillblank/FillBlankRules.h"
#include "games/GameFonts.h"
#include "store/GameWords.h"
#include "store/RandomSource.h"
#include "store/TopicStruct.h"
#include "tests/support/OutcomeText.h"
#include "tests/support/SpeechRecorder.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// No timer fires by itself during a test at this scale.
constexpr double frozenTime = 1000.0;
// Real timers, a second lasting 5 ms.
constexpr double fastTime = 0.005;

const QString section = QStringLiteral("FillBlankDefaults");

void useTopic(const QString& name)
{
    TopicStruct topic;
    topic.setName(name);
    mainProgram().topics = {topic};
    mainProgram().currentTopic = 0;
    mainProgram().wordSource = 1;
}

template<typename T = QWidget>
T* child(QWidget* game, const char* name)
{
    T* found = game->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QString text(QWidget* game, const char* name)
{
    return child<QLabel>(game, name)->text();
}

// The clock: one call is one second of the timer.
void tick(FillBlankGame* game, void (FillBlankGame::*timer)(), int seconds = 1)
{
    for (int i = 0; i < seconds; ++i)
        (game->*timer)();
}

void type(FillBlankGame* game, const QString& guess)
{
    auto* box = child<QLineEdit>(game, "txtGuess");
    box->clear();
    QTest::keyClicks(box, guess);
    QTest::keyClick(box, Qt::Key_Return);
}

// Whether w shows text whole on one line, with taken pixels of its width
// given to an icon and padding.
bool whole(QWidget* w, const QString& text, int taken)
{
    const QFontMetrics metrics(w->font());
    return metrics.horizontalAdvance(withoutMnemonic(text)) <= w->width() - taken && metrics.height() <= w->height();
}

} // namespace

class TestFillBlank : public QObject
{
    Q_OBJECT

private:
    // Opens the window as the games button does and waits for the first
    // round to start (or for the window to give up).
    QPointer<FillBlankGame> open()
    {
        QPointer<FillBlankGame> game = new FillBlankGame(loadGameWords(mainProgram().wordSource).value_or(QVector<WordStruct>()));
        game->show();
        const bool started = QTest::qWaitFor(
            [&] { return !game || !game->isVisible() || child<QLabel>(game, "lblReady")->isVisible(); }, 5000);
        if (!started)
            qWarning("the game did not start");
        return game;
    }

    // Opens the window and plays the three-second stop light.
    QPointer<FillBlankGame> openAndGo()
    {
        QPointer<FillBlankGame> game = open();
        if (game)
            tick(game, &FillBlankGame::Timer2_Timer, 3);
        return game;
    }

    std::unique_ptr<TestProgramFolder> folder;
    std::unique_ptr<TestPrompts> prompts;
    std::unique_ptr<SpeechRecorder> speech;

private Q_SLOTS:
    void init()
    {
        folder = std::make_unique<TestProgramFolder>(QStringLiteral("fillblank.sql"));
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

    void blanking_data()
    {
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("shown");
        QTest::newRow("at the start, capitalised") << "Cart is here." << "cart" << "________ is here.";
        QTest::newRow("inside, four letters show as eight") << "Put the cart by the door." << "cart"
                                                            << "Put the ________ by the door.";
        QTest::newRow("twice, with different capitals") << "Tea is hot, so drink your TEA slowly." << "tea"
                                                        << "______ is hot, so drink your ______ slowly.";
        QTest::newRow("a word with a space") << "Children love ice cream in summer." << "ice cream"
                                             << "Children love __________________ in summer.";
        QTest::newRow("an example with its own underscores") << "Write cat in the box: _." << "cat"
                                                             << "Write ______ in the box: __.";
        QTest::newRow("a word made of underscores") << "a _ b" << "_" << "a __ b";
    }

    void blanking()
    {
        QFETCH(QString, example);
        QFETCH(QString, word);
        QFETCH(QString, shown);
        QCOMPARE(blankSentence(example, word.toUpper()), shown);
    }

    void keepsCorrectBeginning_data()
    {
        QTest::addColumn<QString>("guess");
        QTest::addColumn<QString>("kept");
        QTest::newRow("c a t for cart") << "cat" << "ca";
        QTest::newRow("kept as typed") << "CArx" << "CAr";
        QTest::newRow("first letter wrong") << "xart" << "";
        QTest::newRow("too long") << "carts" << "cart";
        QTest::newRow("nothing typed") << "" << "";
    }

    void keepsCorrectBeginning()
    {
        QFETCH(QString, guess);
        QFETCH(QString, kept);
        QCOMPARE(correctBeginning(guess, QStringLiteral("CART")), kept);
    }

    // What a round reports for each word and what it counts, step by step:
    // "timed N" / "untimed" start the guessing, "tick" is one second of the
    // countdown ("tick!" when the time runs out on it), "wrong" / "right" a
    // guess, "late" the right answer after a time out, "abandon" New game or
    // Quit, "count" the time out counted once its question is answered.
    void roundOutcomes_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("outcomes");
        QTest::addColumn<int>("won");
        QTest::addColumn<int>("lost");
        QTest::newRow("right at the first try") << QStringList{"timed 10", "right"} << QStringList{"Won cart 0"} << 1 << 0;
        QTest::newRow("right after two wrong tries")
            << QStringList{"untimed", "wrong", "wrong", "right"}
            << QStringList{"WrongTry cart 0", "WrongTry cart 1", "Won cart 2"} << 1 << 2;
        QTest::newRow("time out after the display showed 0:00")
            << QStringList{"timed 1", "tick", "tick!", "count"} << QStringList{"TimeOut cart 0"} << 0 << 1;
        QTest::newRow("a wrong try, then the time runs out")
            << QStringList{"timed 0", "wrong", "tick!", "count"}
            << QStringList{"WrongTry cart 0", "TimeOut cart 1"} << 0 << 2;
        QTest::newRow("New game during a timed round") << QStringList{"timed 10", "tick", "abandon"}
                                                       << QStringList{"Lost cart 0"} << 0 << 1;
        QTest::newRow("New game in an untimed round counts nothing")
            << QStringList{"untimed", "abandon"} << QStringList{"Skipped cart 0"} << 0 << 0;
        QTest::newRow("a right answer to the round that ran out is late and not counted")
            << QStringList{"timed 0", "tick!", "late", "count"} << QStringList{"TimeOut cart 0"} << 0 << 1;
        QTest::newRow("the untimed round after a time out counts again")
            << QStringList{"timed 0", "tick!", "count", "abandon", "draw", "untimed", "right"}
            << QStringList{"TimeOut cart 0", "Won cart 0"} << 1 << 1;
        QTest::newRow("so does the timed one")
            << QStringList{"timed 0", "tick!", "count", "draw", "timed 5", "right"}
            << QStringList{"TimeOut cart 0", "Won cart 0"} << 1 << 1;
        QTest::newRow("nothing more once the round is answered")
            << QStringList{"timed 10", "right", "tick", "abandon"} << QStringList{"Won cart 0"} << 1 << 0;
    }

    void roundOutcomes()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, outcomes);
        QFETCH(int, won);
        QFETCH(int, lost);
        WordStruct cart;
        cart.name = QStringLiteral("cart");
        cart.example = QStringLiteral("Put the cart by the door.");
        FillBlankRound round({cart});
        round.setStoredScore(0, 0);
        RandomSource random(1);
        QCOMPARE(round.newRound(random).wordIndex, 0);
        QCOMPARE(round.sentence(), QStringLiteral("Put the ________ by the door."));
        QVector<WordOutcome> reported;
        for (const QString& step : std::as_const(steps)) {
            if (step == QLatin1String("draw"))
                QCOMPARE(round.newRound(random).wordIndex, 0);
            else if (step.startsWith(QLatin1String("timed")))
                round.startGuessing(true, step.mid(6).toInt());
            else if (step == QLatin1String("untimed"))
                round.startGuessing(false, 10);
            else if (step.startsWith(QLatin1String("tick")))
                QCOMPARE(round.tick(), step.endsWith(QLatin1Char('!')));
            else if (step == QLatin1String("wrong"))
                QCOMPARE(round.tryGuess(QStringLiteral("cat")), FillBlankRound::Try::Wrong);
            else if (step == QLatin1String("right"))
                QCOMPARE(round.tryGuess(QStringLiteral("CART")), FillBlankRound::Try::Correct);
            else if (step == QLatin1String("late"))
                QCOMPARE(round.tryGuess(QStringLiteral("cart")), FillBlankRound::Try::Late);
            else if (step == QLatin1String("abandon"))
                round.abandon();
            else if (step == QLatin1String("count"))
                round.countTimeOut();
            reported += round.takeOutcomes();
        }
        QCOMPARE(outcomeTexts(reported), outcomes);
        QCOMPARE(round.wonHere(), won);
        QCOMPARE(round.lostHere(), lost);
        QVERIFY(round.takeOutcomes().isEmpty());
    }

    // The window passes on what its round reports.
    void windowReportsOutcomes()
    {
        QPointer<FillBlankGame> game = openAndGo();
        QVERIFY(game);
        QVector<WordOutcome> reported;
        connect(game, &FillBlankGame::wordOutcome, this, [&](const WordOutcome& o) { reported.append(o); });
        child<QLineEdit>(game, "txtGuess")->setText(QStringLiteral("cat"));
        QTest::mouseClick(child(game, "cmdTry"), Qt::LeftButton);
        QTest::mouseClick(child(game, "cmdNewGame"), Qt::LeftButton);
        QCOMPARE(outcomeTexts(reported), (QStringList{"WrongTry cart 0", "Lost cart 1"}));
        QCOMPARE(reported.first().game, QStringLiteral("FillBlank"));
        QCOMPARE(reported.first().word.example, QStringLiteral("Put the cart by the door."));
    }

    void timeText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ten seconds") << 10 << "0:10";
        QTest::newRow("none left") << 0 << "0:00";
        QTest::newRow("over a minute") << 65 << "1:05";
        QTest::newRow("ten minutes") << 600 << "10:00";
    }

    void timeText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, shown);
        QCOMPARE(::timeText(seconds), shown);
    }

    void stopLightThenSentence()
    {
        QPointer<FillBlankGame> game = open();
        QVERIFY(game);
        QCOMPARE(text(game, "lblReady"), QStringLiteral("Ready"));
        QVERIFY(!child(game, "txtGuess")->isVisible());
        QVERIFY(!child(game, "lblSent")->isVisible());
        tick(game, &FillBlankGame::Timer2_Timer);
        QCOMPARE(text(game, "lblReady"), QStringLiteral("Set"));
        tick(game, &FillBlankGame::Timer2_Timer);
        QCOMPARE(text(game, "lblReady"), QStringLiteral("Go!"));
        QVERIFY(child(game, "lblReady")->isVisible());
        tick(game, &FillBlankGame::Timer2_Timer);
        QVERIFY(!child(game, "lblReady")->isVisible());
        QVERIFY(!child(game, "StopLightFrame")->isVisible());
        QVERIFY(child(game, "txtGuess")->isVisible());
        QCOMPARE(text(game, "lblSent"), QStringLiteral("Put the ________ by the door."));
        QVERIFY(prompts->records.isEmpty());
    }

    // With "Time" 10 the display runs 0:10 .. 0:00 and the question comes one
    // tick later; the lost round counts once, whatever the answer.
    void countdownThenQuestion_data()
    {
        QTest::addColumn<bool>("goOn");
        QTest::newRow("Yes: a new round") << true;
        QTest::newRow("No: the window closes, the loss kept") << false;
    }

    void countdownThenQuestion()
    {
        QFETCH(bool, goOn);
        writeSetting(section, QStringLiteral("Time"), QStringLiteral("10"));
        QPointer<FillBlankGame> game = openAndGo();
        QVERIFY(game);
        QCOMPARE(text(game, "lblTime"), QStringLiteral("0:10"));
        for (int left = 9; left >= 0; --left) {
            tick(game, &FillBlankGame::Timer1_Timer);
            QCOMPARE(text(game, "lblTime"), QStringLiteral("0:%1").arg(left, 2, 10, QLatin1Char('0')));
        }
        QVERIFY(prompts->records.isEmpty());

        prompts->messageAnswers.enqueue(goOn ? PromptAnswer::Yes : PromptAnswer::No);
        tick(game, &FillBlankGame::Timer1_Timer);
        QCOMPARE(prompts->messages(), QStringList{QStringLiteral("You lose!\nContinue anyway?")});
        QCOMPARE(prompts->records.first().buttons, PromptButtons::YesNo);
        QCOMPARE(prompts->records.first().icon, PromptIcon::None);
        QCOMPARE(prompts->records.first().title, QStringLiteral("Glossaroo Rado"));
        if (goOn) {
            QVERIFY(game);
            QCOMPARE(text(game, "lblLost"), QStringLiteral("1"));
            QVERIFY(child(game, "lblReady")->isVisible());
            QVERIFY(!child(game, "lblTime")->isVisible());
        } else {
            QTRY_VERIFY(game.isNull());
            QCOMPARE(readSetting(section, QStringLiteral("GamesLost"), QString()), QStringLiteral("1"));
            QCOMPARE(prompts->records.size(), 1);
        }
    }

    void wrongGuessKeepsCorrectBeginning()
    {
        QPointer<FillBlankGame> game = openAndGo();
        QVERIFY(game);
        type(game, QStringLiteral("cat"));
        QCOMPARE(prompts->messages(), QStringList{QStringLiteral("Try again")});
        auto* box = child<QLineEdit>(game, "txtGuess");
        QCOMPARE(box->text(), QStringLiteral("ca"));
        QCOMPARE(box->cursorPosition(), 2);
        QCOMPARE(text(game, "lblLost"), QStringLiteral("1"));
        QCOMPARE(text(game, "lblWon"), QStringLiteral("0"));
        QVERIFY(speech->spoken.isEmpty());
    }

    // A correct answer in any case: "Correct!", one more won, the word said
    // (its pronunciation spelling, else the word in lower case), a two-second
    // pause in which Enter does nothing, then the next round's stop light.
    void correctAnswer_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("guess");
        QTest::addColumn<QString>("said");
        QTest::newRow("no pronunciation spelling") << "Shop" << "CaRt" << "cart";
        QTest::newRow("with pronunciation spelling") << "Army" << "colonel" << "kernel";
    }

    void correctAnswer()
    {
        QFETCH(QString, topic);
        QFETCH(QString, guess);
        QFETCH(QString, said);
        useTopic(topic);
        QPointer<FillBlankGame> game = openAndGo();
        QVERIFY(game);
        type(game, guess);
        QCOMPARE(prompts->messages(), QStringList{QStringLiteral("Correct!")});
        QCOMPARE(text(game, "lblWon"), QStringLiteral("1"));
        QCOMPARE(speech->spoken, QStringList{said});
        QVERIFY(child<QLineEdit>(game, "txtGuess")->text().isEmpty());
        QVERIFY(!game->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());

        QTest::keyClick(child(game, "txtGuess"), Qt::Key_Return);
        QCOMPARE(prompts->records.size(), 1);
        QCOMPARE(text(game, "lblLost"), QStringLiteral("0"));

        tick(game, &FillBlankGame::Timer2_Timer);
        QVERIFY(!child(game, "lblReady")->isVisible());
        tick(game, &FillBlankGame::Timer2_Timer);
        QVERIFY(child(game, "lblReady")->isVisible());
        QCOMPARE(text(game, "lblReady"), QStringLiteral("Ready"));
        QCOMPARE(text(game, "lblWon"), QStringLiteral("1"));
    }

    // A word whose capitals are longer than the word itself ("straße" gives
    // "STRASSE") is still blanked, and typing it as stored is right.
    void wordWithLongerCapitals()
    {
        QVERIFY(folder->exec(QStringLiteral(
            "INSERT INTO Topics (topicName) VALUES ('Street');"
            "INSERT INTO Words (wordnumber, topic, name, example, hotlist) VALUES"
            " (30, 'Street', 'straße', 'Die Straße ist lang.', 0)")));
        useTopic(QStringLiteral("Street"));
        QPointer<FillBlankGame> game = openAndGo();
        QVERIFY(game);
        QCOMPARE(text(game, "lblSent"), QStringLiteral("Die ____________ ist lang."));
        type(game, QStringLiteral("STRAßE"));
        QCOMPARE(prompts->messages(), QStringList{QStringLiteral("Correct!")});
        QCOMPARE(speech->spoken, QStringList{QStringLiteral("straße")});
    }

    // A break may come after any hidden letter of a run of blanks, nowhere
    // else.
    void breakableBlanks_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("breakable"); // "|" where a break may come
        QTest::newRow("one letter") << "a __ b" << "a __ b";
        QTest::newRow("three letters") << "a ______ b" << "a __|__|__ b";
        QTest::newRow("two words") << "____ or ____." << "__|__ or __|__.";
        QTest::newRow("no blanks") << "plain text" << "plain text";
    }

    void breakableBlanks()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, breakable);
        QCOMPARE(::breakableBlanks(sentence), breakable.replace(QLatin1Char('|'), QChar(blankBreak)));
    }

    // The sentence fits the card whatever the word: a 50-letter word's blank
    // goes on over the next line; short words keep theirs on one line.
    void sentenceFitsTheCard_data()
    {
        const QString longest(50, QLatin1Char('w'));
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("example");
        QTest::addColumn<bool>("blankOnOneLine");
        QTest::newRow("a 50-letter word") << longest << "Say " + longest + " slowly." << false;
        QTest::newRow("a 50-letter word twice") << longest << longest + " and " + longest + " again." << false;
        QTest::newRow("a short word in a long example")
            << "cart" << "Put the cart " + QStringLiteral("by the long row of doors ").repeated(9) + "today." << true;
    }

    void sentenceFitsTheCard()
    {
        QFETCH(QString, word);
        QFETCH(QString, example);
        QFETCH(bool, blankOnOneLine);
        QVERIFY(folder->exec(QStringLiteral("INSERT INTO Topics (topicName) VALUES ('Long');"
                                            "INSERT INTO Words (wordnumber, topic, name, example, hotlist)"
                                            " VALUES (31, 'Long', '%1', '%2', 0)")
                                 .arg(word, example)));
        useTopic(QStringLiteral("Long"));
        QPointer<FillBlankGame> game = openAndGo();
        QVERIFY(game);
        auto* sentence = child<QLabel>(game, "lblSent");
        QString shown = sentence->text();
        QCOMPARE(shown.contains(QChar(blankBreak)), !blankOnOneLine);
        QCOMPARE(shown.remove(QChar(blankBreak)), blankSentence(example, word).trimmed());
        const QRect needed = QFontMetrics(sentence->font())
                                 .boundingRect(QRect(0, 0, sentence->width(), 10000),
                                               Qt::TextWordWrap | Qt::AlignCenter, sentence->text());
        QVERIFY2(needed.width() <= sentence->width() && needed.height() <= sentence->height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(needed.width()).arg(needed.height())));
        QVERIFY(sentence->font().pointSizeF() >= gamefonts::points(8) - 0.01);
    }

    void textsFollowTheDesktopFontUncut_data()
    {
        QTest::addColumn<double>("desktopPoints");
        QTest::newRow("10 pt") << 10.0;
        QTest::newRow("14 pt") << 14.0;
        QTest::newRow("18 pt") << 18.0;
    }

    // The window's texts are sized from the desktop font, and each stays
    // whole in the place the window gives it, however large that font.
    void textsFollowTheDesktopFontUncut()
    {
        QFETCH(double, desktopPoints);
        const QFont before = QApplication::font();
        const auto restore = qScopeGuard([before] { QApplication::setFont(before); });
        QFont desktop = before;
        desktop.setPointSizeF(desktopPoints);
        QApplication::setFont(desktop);
        QPointer<FillBlankGame> game = openAndGo();
        QVERIFY(game);
        auto* guessLabel = child<QLabel>(game, "guessLabel");
        // Bold, 11 points next to a 10-point desktop font: larger with the
        // desktop font until its place is full.
        if (desktopPoints == 10)
            QCOMPARE(guessLabel->font().pointSizeF(), 11.0);
        else
            QVERIFY(guessLabel->font().pointSizeF() > 11);
        for (const char* name : {"guessLabel", "lblTime", "lblWon", "lblLost", "wonCaption", "lostCaption"}) {
            auto* label = child<QLabel>(game, name);
            QVERIFY2(whole(label, label->text(), 0), name);
        }
        for (const char* name : {"cmdTry", "cmdNewGame", "cmdCancel", "chkTimed"}) {
            auto* button = child<QAbstractButton>(game, name);
            QVERIFY2(whole(button, button->text(), button->iconSize().width() + 16), name);
        }
        // The two captions side by side are drawn alike.
        QCOMPARE(child<QLabel>(game, "wonCaption")->font(), child<QLabel>(game, "lostCaption")->font());
    }

    void windowGrowsWithItsSize_data()
    {
        QTest::addColumn<double>("across");
        QTest::addColumn<double>("down");
        QTest::newRow("usual size") << 1.0 << 1.0;
        QTest::newRow("half as large again") << 1.5 << 1.5;
        QTest::newRow("twice as large") << 2.0 << 2.0;
        QTest::newRow("only wider") << 2.0 << 1.0;
    }

    // The window opens at its usual size and can be made larger: the card,
    // the field, the buttons and the scores grow with the smaller of the two
    // stretches, centred, each text whole in its place and nothing over
    // anything else. The round plays on, and the window never gets smaller
    // than it opens.
    void windowGrowsWithItsSize()
    {
        QFETCH(double, across);
        QFETCH(double, down);
        QPointer<FillBlankGame> game = open();
        QVERIFY(game);
        const QSize usual(640, 420);
        QCOMPARE(game->size(), usual);
        const QRect usualField = child(game, "txtGuess")->geometry();
        const QRect usualLight = child(game, "StopLightFrame")->geometry();
        const double usualSentencePoints = [&] {
            tick(game, &FillBlankGame::Timer2_Timer, 3);
            return child<QLabel>(game, "lblSent")->font().pointSizeF();
        }();
        const double usualButtonPoints = child(game, "cmdTry")->font().pointSizeF();

        const QSize larger(qRound(usual.width() * across), qRound(usual.height() * down));
        game->resize(larger);
        QCOMPARE(game->size(), larger);
        const double scale = std::min(across, down);
        // (A score's caption touches its number by design.)
        const char* const controls[] = {"lblSent", "guessLabel", "txtGuess", "cmdTry", "chkTimed", "lblTime",
                                        "lblWon", "lblLost", "cmdNewGame", "cmdCancel", "StopLightFrame"};
        QVector<QRect> taken;
        for (const char* name : controls) {
            const QRect where = child(game, name)->geometry();
            QVERIFY2(game->rect().contains(where), name);
            for (const QRect& other : std::as_const(taken))
                QVERIFY2(!where.intersects(other), name);
            taken.append(where);
        }
        const QRect field = child(game, "txtGuess")->geometry();
        QVERIFY(std::abs(field.width() - usualField.width() * scale) <= 1);
        QVERIFY(std::abs(field.height() - usualField.height() * scale) <= 1);
        QVERIFY(std::abs(child(game, "StopLightFrame")->width() - usualLight.width() * scale) <= 1);
        // The layout sits in the middle of the window.
        QVERIFY(std::abs(taken.first().center().x() - game->width() / 2) <= usual.width() * scale / 10);

        for (const char* name : {"guessLabel", "lblTime", "lblWon", "lblLost", "wonCaption", "lostCaption"}) {
            auto* label = child<QLabel>(game, name);
            QVERIFY2(whole(label, label->text(), 0), name);
        }
        for (const char* name : {"cmdTry", "cmdNewGame", "cmdCancel", "chkTimed"}) {
            auto* button = child<QAbstractButton>(game, name);
            QVERIFY2(whole(button, button->text(), button->iconSize().width() + 16), name);
            QVERIFY2(button->iconSize().width() >= qRound(24 * scale) - 1, name);
        }
        QVERIFY(child(game, "cmdTry")->font().pointSizeF() >= usualButtonPoints * scale - 1);
        auto* sentence = child<QLabel>(game, "lblSent");
        const QRect needed = sentence->fontMetrics().boundingRect(QRect(0, 0, sentence->width(), 10000),
                                                                  Qt::TextWordWrap | Qt::AlignCenter, sentence->text());
        QVERIFY(needed.width() <= sentence->width() && needed.height() <= sentence->height());
        QVERIFY(sentence->font().pointSizeF() >= usualSentencePoints * scale - 1);

        type(game, QStringLiteral("cart"));
        QCOMPARE(prompts->messages(), QStringList{QStringLiteral("Correct!")});
        QCOMPARE(text(game, "lblWon"), QStringLiteral("1"));

        // Back to its usual size, and no smaller.
        game->resize(usual / 2);
        QCOMPARE(game->size(), usual);
        QCOMPARE(child(game, "txtGuess")->geometry(), usualField);
        QCOMPARE(child(game, "cmdTry")->font().pointSizeF(), usualButtonPoints);
    }

    // An example with something that looks like markup shows it as typed.
    void markupInExampleShownAsTyped()
    {
        QVERIFY(folder->exec(QStringLiteral(
            "UPDATE Words SET example = 'Put the <b>cart</b> by the <img src=door.png>.' WHERE name = 'cart'")));
        QPointer<FillBlankGame> game = openAndGo();
        QVERIFY(game);
        auto* sentence = child<QLabel>(game, "lblSent");
        QCOMPARE(sentence->text(), QStringLiteral("Put the <b>________</b> by the <img src=door.png>."));
        QCOMPARE(sentence->textFormat(), Qt::PlainText);
    }

    void newGameCountsLossOnlyWhenTimed_data()
    {
        QTest::addColumn<QString>("timed");
        QTest::addColumn<QString>("lost");
        QTest::newRow("timed") << "1" << "1";
        QTest::newRow("untimed") << "0" << "0";
    }

    void newGameCountsLossOnlyWhenTimed()
    {
        QFETCH(QString, timed);
        QFETCH(QString, lost);
        writeSetting(section, QStringLiteral("TimedGame"), timed);
        QPointer<FillBlankGame> game = openAndGo();
        QVERIFY(game);
        QCOMPARE(text(game, "lblTime"), timed == QLatin1String("1") ? QStringLiteral("0:10") : QStringLiteral("Untimed"));
        QTest::mouseClick(child(game, "cmdNewGame"), Qt::LeftButton);
        QCOMPARE(text(game, "lblLost"), lost);
        QVERIFY(child(game, "lblReady")->isVisible());
        QVERIFY(prompts->records.isEmpty());
    }

    // Enter presses the focused New game or Quit button; it never sends the
    // half-typed guess as a try.
    void enterOnFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("New game") << "cmdNewGame";
        QTest::newRow("Quit") << "cmdCancel";
    }

    void enterOnFocusedButton()
    {
        QFETCH(QString, button);
        QPointer<FillBlankGame> game = openAndGo();
        QVERIFY(game);
        QTest::keyClicks(child(game, "txtGuess"), QStringLiteral("ca"));
        QTest::keyClick(game->findChild<QWidget*>(button), Qt::Key_Return);
        QVERIFY(prompts->records.isEmpty());
        if (button == QLatin1String("cmdNewGame")) {
            QVERIFY(game);
            QVERIFY(child(game, "lblReady")->isVisible());
            QCOMPARE(text(game, "lblLost"), QStringLiteral("1"));
        } else {
            QTRY_VERIFY(game.isNull());
            QCOMPARE(readSetting(section, QStringLiteral("GamesLost"), QString()), QStringLiteral("1"));
        }
    }

    // However the window closes, both counts are saved, with the running
    // timed round lost (No after a time out: countdownThenQuestion).
    void everyWayOfClosingSaves_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Quit") << "quit";
        QTest::newRow("the window's close button") << "close";
        QTest::newRow("the program ends") << "exit";
    }

    void everyWayOfClosingSaves()
    {
        QFETCH(QString, how);
        writeSetting(section, QStringLiteral("GamesWon"), QStringLiteral("3"));
        writeSetting(section, QStringLiteral("GamesLost"), QStringLiteral("7"));
        QPointer<FillBlankGame> game = openAndGo();
        QVERIFY(game);
        QCOMPARE(text(game, "lblWon"), QStringLiteral("3"));
        type(game, QStringLiteral("cart"));
        tick(game, &FillBlankGame::Timer2_Timer, 2 + 3);
        type(game, QStringLiteral("x"));
        QCOMPARE(text(game, "lblWon"), QStringLiteral("4"));
        QCOMPARE(text(game, "lblLost"), QStringLiteral("8"));
        QVector<WordOutcome> reported;
        connect(game, &FillBlankGame::wordOutcome, this, [&](const WordOutcome& o) { reported.append(o); });
        if (how == QLatin1String("quit"))
            QTest::mouseClick(child(game, "cmdCancel"), Qt::LeftButton);
        else if (how == QLatin1String("close"))
            game->close();
        else
            Q_EMIT ProgramExit::instance().ending();
        QTRY_VERIFY(game.isNull());
        QCOMPARE(readSetting(section, QStringLiteral("GamesWon"), QString()), QStringLiteral("4"));
        QCOMPARE(readSetting(section, QStringLiteral("GamesLost"), QString()), QStringLiteral("9"));
        QCOMPARE(outcomeTexts(reported), QStringList{"Lost cart 1"});
    }

    // A score reset in the options while the window is open holds: Quit adds
    // only this window's games to it.
    void resetWhileOpenHolds()
    {
        writeSetting(section, QStringLiteral("GamesWon"), QStringLiteral("5"));
        writeSetting(section, QStringLiteral("GamesLost"), QStringLiteral("2"));
        QPointer<FillBlankGame> game = openAndGo();
        QVERIFY(game);
        type(game, QStringLiteral("cart"));
        QCOMPARE(text(game, "lblWon"), QStringLiteral("6"));
        writeSetting(section, QStringLiteral("GamesWon"), QStringLiteral("0"));
        writeSetting(section, QStringLiteral("GamesLost"), QStringLiteral("0"));
        QTest::mouseClick(child(game, "cmdCancel"), Qt::LeftButton);
        QTRY_VERIFY(game.isNull());
        QCOMPARE(readSetting(section, QStringLiteral("GamesWon"), QString()), QStringLiteral("1"));
        QCOMPARE(readSetting(section, QStringLiteral("GamesLost"), QString()), QStringLiteral("0"));
    }

    // The next window shows the counts the last one saved.
    void countsShownAgainNextTime()
    {
        QPointer<FillBlankGame> game = openAndGo();
        QVERIFY(game);
        type(game, QStringLiteral("cart"));
        QTest::mouseClick(child(game, "cmdCancel"), Qt::LeftButton);
        QTRY_VERIFY(game.isNull());
        game = open();
        QVERIFY(game);
        QCOMPARE(text(game, "lblWon"), QStringLiteral("1"));
        QCOMPARE(text(game, "lblLost"), QStringLiteral("0"));
    }

    // A time out marks only the round that ran out: the untimed round after
    // it counts a right answer as any other.
    void roundAfterTimeOutCountsAgain()
    {
        QPointer<FillBlankGame> game = openAndGo();
        QVERIFY(game);
        child<QAbstractButton>(game, "chkTimed")->setChecked(false);
        prompts->messageAnswers.enqueue(PromptAnswer::Yes);
        tick(game, &FillBlankGame::Timer1_Timer, 11);
        tick(game, &FillBlankGame::Timer2_Timer, 3);
        QCOMPARE(text(game, "lblTime"), QStringLiteral("Untimed"));
        type(game, QStringLiteral("cart"));
        QCOMPARE(prompts->messages().last(), QStringLiteral("Correct!"));
        QCOMPARE(text(game, "lblWon"), QStringLiteral("1"));
        tick(game, &FillBlankGame::Timer2_Timer, 2 + 3);
        type(game, QStringLiteral("cart"));
        QCOMPARE(prompts->messages().last(), QStringLiteral("Correct!"));
        QCOMPARE(text(game, "lblWon"), QStringLiteral("2"));
        QCOMPARE(text(game, "lblLost"), QStringLiteral("1"));
        QVERIFY(!prompts->messages().contains(QStringLiteral("Took you long enough")));
    }

    // Words whose example lacks them are reported, each at most once a
    // round, and the round goes on with a word that can be played.
    void missingWordReportedOncePerRound()
    {
        useTopic(QStringLiteral("Mixed"));
        QPointer<FillBlankGame> game = open();
        int reported = 0;
        for (int round = 0; round < 8; ++round) {
            QVERIFY(game);
            QVERIFY(child(game, "lblReady")->isVisible());
            const QStringList messages = prompts->messages();
            QCOMPARE(QSet<QString>(messages.cbegin(), messages.cend()).size(), messages.size());
            for (const QString& m : messages) {
                QVERIFY2(m == QLatin1String("The example 'I ride to school.' does not contain the word 'BIKE'!")
                             || m == QLatin1String("The example 'We drive to town.' does not contain the word 'CAR'!"),
                         qPrintable(m));
            }
            reported += messages.size();
            tick(game, &FillBlankGame::Timer2_Timer, 3);
            QCOMPARE(text(game, "lblSent"), QStringLiteral("The ______ is late again."));
            prompts->clear();
            QTest::mouseClick(child(game, "cmdNewGame"), Qt::LeftButton);
        }
        QVERIFY(reported > 0);
    }

    // Words changed in the notebook meanwhile do not reach a window in play:
    // its rounds still come from the words it was opened with.
    void wordsChangedMeanwhile()
    {
        QPointer<FillBlankGame> game = openAndGo();
        QVERIFY(game);
        QVERIFY(folder->exec(QStringLiteral("DELETE FROM Words")));
        QTest::mouseClick(child(game, "cmdNewGame"), Qt::LeftButton);
        QVERIFY(game);
        tick(game, &FillBlankGame::Timer2_Timer, 3);
        QCOMPARE(text(game, "lblSent"), QStringLiteral("Put the ________ by the door."));
        QVERIFY(prompts->records.isEmpty());
    }

    // With no word to play the game says so once and closes, instead of
    // drawing for ever.
    void noWordToPlay_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("message");
        QTest::newRow("no words") << "Nowhere" << "Sorry, you do not have any words to play the FillBlank game!";
        QTest::newRow("no example contains its word")
            << "Broken" << "Sorry, none of your words appears in its own example, so there is no sentence to fill in!";
    }

    void noWordToPlay()
    {
        QFETCH(QString, topic);
        QFETCH(QString, message);
        useTopic(topic);
        QPointer<FillBlankGame> game = open();
        QTRY_VERIFY(game.isNull());
        QCOMPARE(prompts->messages(), QStringList{message});
    }

    // Closing in the middle of a wait ends it: no timer fires into the
    // closed window, no message comes after, and the score so far is kept.
    void closingAtAnyMoment_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("won");
        QTest::addColumn<QString>("lost");
        QTest::newRow("stop light") << 0 << "0" << "0";
        QTest::newRow("countdown") << 1 << "0" << "1";
        QTest::newRow("pause after a correct answer") << 2 << "1" << "0";
    }

    void closingAtAnyMoment()
    {
        QFETCH(int, phase);
        QFETCH(QString, won);
        QFETCH(QString, lost);
        writeSetting(section, QStringLiteral("Time"), QStringLiteral("2"));
        QPointer<FillBlankGame> game = open();
        QVERIFY(game);
        if (phase == 0) {
            // A new stop light on real timers.
            setTimeScale(fastTime);
            game->newRound();
        } else {
            tick(game, &FillBlankGame::Timer2_Timer, 2);
            // The timers started from here on run for real.
            setTimeScale(fastTime);
            tick(game, &FillBlankGame::Timer2_Timer);
            QVERIFY(child(game, "txtGuess")->isVisible());
        }
        if (phase == 2)
            type(game, QStringLiteral("cart"));
        QVERIFY(game->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive()
                || game->findChild<QTimer*>(QStringLiteral("Timer2"))->isActive());
        const qsizetype shown = prompts->records.size();
        game->close();
        QTRY_VERIFY(game.isNull());
        const QString settings = folder->settingsText();
        QTest::qWait(100);
        QCOMPARE(prompts->records.size(), shown);
        QCOMPARE(folder->settingsText(), settings);
        QCOMPARE(readSetting(section, QStringLiteral("GamesWon"), QString()), won);
        QCOMPARE(readSetting(section, QStringLiteral("GamesLost"), QString()), lost);
    }

    // On real timers a round plays by itself: stop light, countdown and the
    // question when the time is up.
    void roundRunsOnItsTimers()
    {
        writeSetting(section, QStringLiteral("Time"), QStringLiteral("2"));
        setTimeScale(fastTime);
        prompts->messageAnswers.enqueue(PromptAnswer::No);
        QPointer<FillBlankGame> game = open();
        QTRY_VERIFY(game.isNull());
        QCOMPARE(prompts->messages(), QStringList{QStringLiteral("You lose!\nContinue anyway?")});
    }
};

QTEST_MAIN(TestFillBlank)
#include "tst_fillblank.moc"
