// Starting games (directly and through the game start dialog) and the options
// dialog in its notebook and game modes, driven through their real widgets.

#include "app/core/MainProgram.h"
#include "app/core/iniFileAccess.h"
#include "launch/GameLauncher.h"
#include "launch/GameStartDialog.h"
#include "launch/PipOptions.h"
#include "pictures/CoverPatterns.h"
#include "tests/support/SpeechRecorder.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Runs action on the first visible top-level window with that object name
// as soon as it shows, which for a modal dialog is inside its exec().
void whenShown(const QString& name, std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    // The count is held through a pointer because the lambda is not mutable: its captured copies
    // are const, but the int they point to can still be counted up.
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, ticks, name, action] {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows) {
            if (w->objectName() == name && w->isVisible()) {
                // Stopped before action runs, because action may click into a nested event loop
                // (such as another modal dialog opening), and a later tick must not run action a
                // second time.
                timer->stop();
                timer->deleteLater();
                action(w);
                return;
            }
        }
        // Never leave a test hanging in a dialog nobody answers.
        if (++*ticks > 1000) {
            // A tick counts only when no matching window is found, so 1000 ticks at 5 ms give up
            // after about five seconds.
            timer->stop();
            timer->deleteLater();
            // Closing whichever modal window is active ends its exec(), so the call under test
            // returns and the test's checks report what went wrong.
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
    // Polls every 5 ms, and the first tick can only fire once control reaches an event loop, such
    // as the exec() of the dialog the test is about to open.
    timer->start(5);
}

void click(QWidget* window, const char* buttonName)
{
    // findChild searches all descendants by object name and matches any button kind: push, tool,
    // check or radio.
    auto* button = window->findChild<QAbstractButton*>(QLatin1String(buttonName));
    QVERIFY2(button, buttonName);
    // Checked before clicking because click() on a disabled button does nothing, which would
    // otherwise show up only as a confusing later failure.
    QVERIFY2(button->isEnabled(), buttonName);
    button->click();
}

// Counts only visible top-level windows, so a window that was closed but not yet deleted counts as
// zero.
int openWindowsNamed(const QString& name)
{
    int count = 0;
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget* w : windows) {
        if (w->objectName() == name && w->isVisible())
            ++count;
    }
    return count;
}

void leave(QWidget* box)
{
    // A synthetic focus-out with the Tab reason makes the box run its on-leaving handling without
    // real focus moving, which the hotlist and letters tests rely on.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box, &out);
}

QString setting(const QString& section, const QString& key)
{
    // Reads the settings file afresh on every call; an absent key comes back as <missing>, which
    // tests compare against directly.
    return IniFile(settingsFilePath()).value(section, key).value_or(QStringLiteral("<missing>"));
}

void writeSettingsText(const TestProgramFolder& folder, const QString& text)
{
    // Truncate replaces the whole file, so each test starts from exactly the text given, and an
    // empty text leaves an empty file.
    QFile file(folder.settingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// "Section/Key=Value" for every line of the settings file, in file order.
QStringList settingsLines(const TestProgramFolder& folder)
{
    QStringList lines;
    QString section;
    // Blank lines are dropped; a header sets the section for the key lines after it, so [Games]
    // followed by UseTopic=0 gives Games/UseTopic=0.
    const auto text = folder.settingsText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString line : text) {
        line = line.trimmed();
        // A header's brackets are stripped: [Games] has size 7, and mid(1, 5) gives Games.
        if (line.startsWith(QLatin1Char('[')))
            section = line.mid(1, line.size() - 2);
        else if (!line.isEmpty())
            lines.append(section + QLatin1Char('/') + line);
    }
    return lines;
}

// Every setting of the options dialog with non-default values, in the order
// Apply and OK write them. picture is the path of a picture that loads.
QStringList everySetting(const QString& picture)
{
    // Tests compare settingsLines against this list with QCOMPARE, so both the set of keys and
    // their order are checked, including the full picture path in Pic.
    return {
        QStringLiteral("Defaults/AllowDeleteWordsTopics=1"),
        QStringLiteral("Defaults/AllowAddRemoveHotlist=1"),
        QStringLiteral("Defaults/LimitHotlist=1"),
        QStringLiteral("Defaults/HotlistMax=25"),
        QStringLiteral("Defaults/OpenHelpAtStartup=0"),
        QStringLiteral("Speech/Accent=American"),
        QStringLiteral("Speech/Voice=Joey"),
        QStringLiteral("Speech/Rate=-4"),
        QStringLiteral("Games/showStartDialog=1"),
        QStringLiteral("Games/UseHostList=0"),
        QStringLiteral("Games/UseTopic=0"),
        QStringLiteral("Games/UseRandom=1"),
        QStringLiteral("Games/UseDue=0"),
        QStringLiteral("Review/DesiredRetention=90"),
        QStringLiteral("VoziZavevDefaults/MaxWords=12"),
        QStringLiteral("VoziZavevDefaults/UpRight=0"),
        QStringLiteral("VoziZavevDefaults/Right=1"),
        QStringLiteral("VoziZavevDefaults/DownRight=0"),
        QStringLiteral("VoziZavevDefaults/Down=1"),
        QStringLiteral("VoziZavevDefaults/Up=0"),
        QStringLiteral("VoziZavevDefaults/DownLeft=1"),
        QStringLiteral("VoziZavevDefaults/Left=0"),
        QStringLiteral("VoziZavevDefaults/UpLeft=1"),
        QStringLiteral("VoziZavevDefaults/ListWord=False"),
        QStringLiteral("VoziZavevDefaults/ListMeaning=False"),
        QStringLiteral("VoziZavevDefaults/ListExample=True"),
        QStringLiteral("VoziZavevDefaults/StartTimed=1"),
        QStringLiteral("VoziZavevDefaults/LettersAcross=17"),
        QStringLiteral("VoziZavevDefaults/LettersDown=13"),
        QStringLiteral("MemoryDefaults/HiddenTileFace=123"),
        QStringLiteral("MemoryDefaults/RevealedTileFace=4567"),
        QStringLiteral("MemoryDefaults/BadMatchTileFace=89"),
        QStringLiteral("MemoryDefaults/CorrectMatchTileFace=65280"),
        QStringLiteral("MemoryDefaults/TileHighlight=16711935"),
        QStringLiteral("MemoryDefaults/Text=8421504"),
        QStringLiteral("MemoryDefaults/BoldText=1"),
        QStringLiteral("MemoryDefaults/MatchType=4"),
        QStringLiteral("PicBlankDefaults/Pic=") + picture,
        QStringLiteral("PicBlankDefaults/Pattern=2"),
        QStringLiteral("PicBlankDefaults/Colour=255"),
        QStringLiteral("FillBlankDefaults/TimedGame=0"),
        QStringLiteral("FillBlankDefaults/Time=15"),
        QStringLiteral("FillBlankDefaults/GamesWon=7"),
        QStringLiteral("FillBlankDefaults/GamesLost=3"),
    };
}

// The same settings as a file the dialog reads (general values come from
// the shared state instead).
QString settingsFileFor(const QStringList& lines)
{
    QString text;
    QString section;
    for (const QString& line : lines) {
        // The part before the first slash is the section name, so Speech/Accent=American gives
        // Speech.
        const QString s = line.section(QLatin1Char('/'), 0, 0);
        if (s == QLatin1String("Defaults"))
            continue;
        // Consecutive lines of one section share a single header, so Speech/Accent and
        // Speech/Voice become [Speech] then Accent=American and Voice=Joey.
        if (s != section) {
            section = s;
            text += QLatin1Char('[') + s + QStringLiteral("]\n");
        }
        // Everything after the first slash is kept, so PicBlankDefaults/Pic=/tmp/x/pic.png gives
        // Pic=/tmp/x/pic.png with the path's own slashes intact.
        text += line.section(QLatin1Char('/'), 1) + QLatin1Char('\n');
    }
    return text;
}

// Puts into the shared state the same five Defaults values that everySetting lists, so what Apply
// or OK writes under Defaults matches that list.
void setGeneralState()
{
    MainProgram& mp = mainProgram();
    mp.openHelpAtStartup = 0;
    mp.allowDeleteWordsTopics = 1;
    mp.allowAddRemoveHotlist = 1;
    mp.limitHotlist = 1;
    mp.hotlistMax = 25;
}

QString makePicture(const TestProgramFolder& folder, const QString& name, QColor colour)
{
    // A solid 300 by 200 picture; tests read back its centre pixel or count pattern pixels against
    // this single colour.
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(colour);
    // The full path inside the test folder is returned so it can be stored as Pic and compared
    // with picturePath().
    const QString path = folder.path() + QLatin1Char('/') + name;
    picture.save(path);
    return path;
}

} // namespace

// Drives the game launcher, the start dialog and the options dialog through their real widgets,
// with a new test program folder and recorded prompts for every test function. Modal dialogs are
// answered by whenShown pollers registered before the call that opens them.
class TestLaunch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init before and cleanup after every test function, including each data row.
    void init();
    void cleanup();

    void realGameWindows_data();
    void realGameWindows();
    void gameOutcomesReachTheLauncher_data();
    void gameOutcomesReachTheLauncher();
    void startDirectly_data();
    void startDirectly();
    void chooseGameMakesItTheDefault();
    void startDialogSelection_data();
    void startDialogSelection();
    void playFromStartDialog_data();
    void playFromStartDialog();
    void cancelLeavesNoGameOpen_data();
    void cancelLeavesNoGameOpen();
    void moreGameOptionsOpensGameMode_data();
    void moreGameOptionsOpensGameMode();
    void cancelInGameModeStartsNothing();

    void notebookMode();
    void applyWritesEverySettingInOrder();
    void loadsWhatItWrites();
    void speechChoices();
    void strayStoredValuesKeepTheRest();
    void cancelWritesNothing();
    void freshFolderTakesTheCurrentTopic();
    void freshFolderHidesSevenWords();
    void okWritesTheSettingsFileOnce();
    void applyThenCancelKeepsApplied();
    void generalTabFollowsItsBoxes();
    void importRecordsTheFile();
    void hotlistMaxOnLeaving_data();
    void hotlistMaxOnLeaving();
    void hotlistMaxKeyFilter();
    void hotlistLimitSwitched_data();
    void hotlistLimitSwitched();
    void lettersKeptInRange_data();
    void lettersKeptInRange();
    void colourButtons_data();
    void colourButtons();
    void sampleTileFollowsColours();
    void testPatternFollowsPattern_data();
    void testPatternFollowsPattern();
    void choosePicture_data();
    void choosePicture();
    void storedPictureNamedLikeTheGame();
    void timedGameSlider();
    void resetScore_data();
    void resetScore();

private:
    // Built from small.sql in init and reset in cleanup, so each test's settings file starts anew.
    std::unique_ptr<TestProgramFolder> folder;
    // Answers queued in it stand in for the learner's replies, and records lists each prompt
    // shown; it is reset before the folder at cleanup.
    std::unique_ptr<TestPrompts> prompts;
};

void TestLaunch::init()
{
    folder = std::make_unique<TestProgramFolder>(QStringLiteral("small.sql"), false);
    prompts = std::make_unique<TestPrompts>();
    // Stand-ins for the game windows: same names, same close behaviour.
    setGameWindowFactory([](const QString& name) -> QWidget* {
        auto* window = new QWidget;
        window->setObjectName(gameWindowName(name));
        // Closing the window frees it later, which cleanup relies on when it flushes deferred
        // deletions.
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    });
    MainProgram& mp = mainProgram();
    // Each test starts with Memory as the default game and the caller set to PipWindow, which is
    // the notebook mode of the options dialog.
    mp.defaultGame = QStringLiteral("Memory");
    mp.optionsCaller = QStringLiteral("PipWindow");
}

void TestLaunch::cleanup()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w->isVisible())
            w->close();
    }
    // Runs the deletions queued by delete-on-close windows and deleteLater now, so no widget
    // outlives the factory and folder released below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setGameWindowFactory(nullptr);
    prompts.reset();
    folder.reset();
}

void TestLaunch::realGameWindows_data()
{
    QTest::addColumn<QString>("game");
    for (const QString& game : gameNames())
        QTest::newRow(qPrintable(game)) << game;
}

void TestLaunch::realGameWindows()
{
    QFETCH(QString, game);
    QWidget* window = createGameWindow(game);
    // A null window means the game cannot be built, and the row is skipped instead of failed.
    if (!window)
        QSKIP("this game's window is not part of the build yet");
    QCOMPARE(window->objectName(), gameWindowName(game));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    // A freshly created window is still hidden; showing it is left to the caller.
    QVERIFY(!window->isVisible());
    delete window;
}

void TestLaunch::gameOutcomesReachTheLauncher_data()
{
    // Reuses the realGameWindows rows, one per game name.
    realGameWindows_data();
}

void TestLaunch::gameOutcomesReachTheLauncher()
{
    QFETCH(QString, game);
    WordStruct word;
    word.name = QStringLiteral("cart");
    // The unique_ptr deletes the window when the test returns, pass or fail.
    std::unique_ptr<QWidget> window(createGameWindow(game, {word}));
    QVERIFY(window);
    QVector<WordOutcome> heard;
    // The lambda holds heard by reference, so the connection is removed before the count is
    // checked and before heard goes out of scope, while the launcher lives on.
    const auto connection = QObject::connect(&gameLauncher(), &GameLauncher::wordOutcome,
                                             [&heard](const WordOutcome& outcome) { heard.append(outcome); });
    WordOutcome outcome;
    outcome.game = game;
    outcome.word = word;
    outcome.kind = WordOutcome::Kind::Found;
    // Calls wordOutcome on the window through the meta-object; it returns false when no such
    // member exists, and the outcome must then arrive at the launcher exactly once and unchanged.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "wordOutcome", Q_ARG(WordOutcome, outcome)));
    QObject::disconnect(connection);
    QCOMPARE(heard.size(), 1);
    QVERIFY(heard.first() == outcome);
}

void TestLaunch::startDirectly_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("window");
    for (const QString& game : gameNames())
        QTest::newRow(qPrintable(game)) << game << gameWindowName(game);
    // Chess is not among the game names, and its empty window column tells the test to expect no
    // window at all.
    QTest::newRow("no such game") << QStringLiteral("Chess") << QString();
}

void TestLaunch::startDirectly()
{
    QFETCH(QString, game);
    QFETCH(QString, window);
    mainProgram().defaultGame = game;
    startDefaultGame(nullptr);
    // For an unknown game, no window of any known game may be open.
    if (window.isEmpty()) {
        for (const QString& g : gameNames())
            QCOMPARE(openWindowsNamed(gameWindowName(g)), 0);
        return;
    }
    QWidget* started = openGameWindow(game);
    QVERIFY(started);
    // A game started directly is modeless, unlike one started through the start dialog in
    // playFromStartDialog.
    QCOMPARE(started->windowModality(), Qt::NonModal);
    // Starting it again brings the open window forward; no second one plays
    // on the same words.
    startDefaultGame(nullptr);
    // After the second start only one window of that game is visible.
    QCOMPARE(openWindowsNamed(window), 1);
}

void TestLaunch::chooseGameMakesItTheDefault()
{
    QStringList announced;
    const auto connection = QObject::connect(&gameLauncher(), &GameLauncher::defaultGameChanged,
                                             [&announced](const QString& game) { announced.append(game); });
    chooseGame(QStringLiteral("PicBlank"), nullptr);
    QCOMPARE(mainProgram().defaultGame, QStringLiteral("PicBlank"));
    QObject::disconnect(connection);
    // The defaultGameChanged signal fires once with the new name.
    QCOMPARE(announced, QStringList{QStringLiteral("PicBlank")});
    QWidget* started = openGameWindow(QStringLiteral("PicBlank"));
    QVERIFY(started);
    QCOMPARE(started->windowModality(), Qt::NonModal);
    // Only PicBlank opened, and the earlier default Memory stayed closed.
    QCOMPARE(openWindowsNamed(QStringLiteral("MemoryGame")), 0);
}

void TestLaunch::startDialogSelection_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("selected");
    // With no Games keys, option 1 (Current Topic) is checked.
    QTest::newRow("no game keys") << QString() << 1;
    QTest::newRow("hotlist") << QStringLiteral("[Games]\nUseHostList=1\nUseTopic=0\nUseRandom=0\n") << 0;
    QTest::newRow("all topics") << QStringLiteral("[Games]\nUseHostList=0\nUseTopic=0\nUseRandom=1\n") << 2;
    // UseHostList and UseTopic are both 1 and UseRandom is absent, so the later of the two, index
    // 1, is the one checked.
    QTest::newRow("several set: the last wins") << QStringLiteral("[Games]\nUseHostList=1\nUseTopic=1\n") << 1;
    // Lower-case section and key names still match, and with all three set the last one, index 2,
    // wins.
    QTest::newRow("all three set") << QStringLiteral("[games]\nusehostlist=1\nUseTopic=1\nUseRandom=1\n") << 2;
    // -1 matches no index, so every one of the three buttons must be unchecked.
    QTest::newRow("none set") << QStringLiteral("[Games]\nUseHostList=0\nUseTopic=0\nUseRandom=0\n") << -1;
}

void TestLaunch::startDialogSelection()
{
    QFETCH(QString, settings);
    QFETCH(int, selected);
    writeSettingsText(*folder, settings);
    mainProgram().defaultGame = QStringLiteral("VoziZavev");
    GameStartDialog dialog;
    // The window title carries the default game's name.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Glossaroo VoziZavev Game Options..."));
    QVERIFY(dialog.isModal());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(dialog.useWordsFrom(i)->isChecked(), i == selected);
}

void TestLaunch::playFromStartDialog_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("wordSource");
    QTest::newRow("Hotlist") << 0 << 0;
    QTest::newRow("Current Topic") << 1 << 1;
    QTest::newRow("Let Pip choose from all Topics") << 2 << 2;
}

void TestLaunch::playFromStartDialog()
{
    QFETCH(int, option);
    QFETCH(int, wordSource);
    MainProgram& mp = mainProgram();
    // showStartDialog=1 routes startDefaultGame through the dialog, and wordSource -1 ensures the
    // value checked afterwards came from the choice made.
    mp.showStartDialog = 1;
    mp.wordSource = -1;
    mp.defaultGame = QStringLiteral("FillBlank");
    // Registered before startDefaultGame, whose dialog exec() is where the poller fires.
    whenShown(QStringLiteral("GameStartDialog"), [option](QWidget* dialog) {
        // Builds the button name from the row, so option 2 clicks UseWordsFrom2.
        click(dialog, qPrintable(QStringLiteral("UseWordsFrom%1").arg(option)));
        click(dialog, "OKButton");
    });
    startDefaultGame(nullptr);

    QCOMPARE(mp.wordSource, wordSource);
    QCOMPARE(openWindowsNamed(QStringLiteral("GameStartDialog")), 0);
    QWidget* game = openGameWindow(QStringLiteral("FillBlank"));
    QVERIFY(game);
    // A game started through the dialog is application-modal.
    QCOMPARE(game->windowModality(), Qt::ApplicationModal);
    // The choice holds for the following games but is not stored: the file
    // keeps the defaults the dialog read.
    QCOMPARE(setting(QStringLiteral("Games"), QStringLiteral("UseHostList")), QStringLiteral("0"));
    QCOMPARE(setting(QStringLiteral("Games"), QStringLiteral("UseTopic")), QStringLiteral("1"));
    QCOMPARE(setting(QStringLiteral("Games"), QStringLiteral("UseRandom")), QStringLiteral("0"));
}

void TestLaunch::cancelLeavesNoGameOpen_data()
{
    QTest::addColumn<bool>("openBefore");
    QTest::addColumn<bool>("escapeKey");
    QTest::newRow("Cancel") << false << false;
    QTest::newRow("Cancel, game open before") << true << false;
    QTest::newRow("Escape, game open before") << true << true;
}

void TestLaunch::cancelLeavesNoGameOpen()
{
    QFETCH(bool, openBefore);
    QFETCH(bool, escapeKey);
    MainProgram& mp = mainProgram();
    // The open-before rows show a game window first, so cancelling must also close a game that was
    // already open.
    if (openBefore)
        QVERIFY(showGameWindow(mp.defaultGame, false));
    mp.showStartDialog = 1;
    // wordSource starts at 1 while the dialog picks UseWordsFrom0, so a cancel that kept the pick
    // would show up as 0.
    mp.wordSource = 1;
    whenShown(QStringLiteral("GameStartDialog"), [escapeKey](QWidget* dialog) {
        click(dialog, "UseWordsFrom0");
        if (escapeKey)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            click(dialog, "CancelButton");
    });
    startDefaultGame(nullptr);
    // Runs pending deletions before the windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openWindowsNamed(QStringLiteral("MemoryGame")), 0);
    QCOMPARE(openWindowsNamed(QStringLiteral("GameStartDialog")), 0);
    // The pick made before Cancel or Escape is dropped.
    QCOMPARE(mp.wordSource, 1);
}

void TestLaunch::moreGameOptionsOpensGameMode_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("frame");
    QTest::newRow("Memory") << QStringLiteral("Memory") << QStringLiteral("MemoryFrame");
    QTest::newRow("VoziZavev") << QStringLiteral("VoziZavev") << QStringLiteral("VoziZavevFrame");
    QTest::newRow("PicBlank") << QStringLiteral("PicBlank") << QStringLiteral("PicBlankFrame");
    QTest::newRow("FillBlank") << QStringLiteral("FillBlank") << QStringLiteral("FillBlankFrame");
}

void TestLaunch::moreGameOptionsOpensGameMode()
{
    QFETCH(QString, game);
    QFETCH(QString, frame);
    // The file holds every game setting and the shared state holds the general ones, so the OK
    // below must write back exactly everySetting.
    const QString picture = makePicture(*folder, QStringLiteral("pic.png"), Qt::green);
    const QStringList expected = everySetting(picture);
    writeSettingsText(*folder, settingsFileFor(expected));
    setGeneralState();
    MainProgram& mp = mainProgram();
    mp.showStartDialog = 1;
    mp.defaultGame = game;

    QStringList seen;
    // The first poller presses More Game Options in the start dialog, and the second fires when
    // the options dialog shows, which happens inside that click.
    whenShown(QStringLiteral("GameStartDialog"), [](QWidget* dialog) { click(dialog, "GameOptionsButton"); });
    whenShown(QStringLiteral("PipOptions"), [&seen, frame](QWidget* options) {
        // Records the title, the current tab index, each tab's enabled state, Apply's state, OK's
        // text, the visible game page and the enabled game buttons, in that order.
        seen << options->windowTitle();
        auto* tabs = options->findChild<QTabWidget*>(QStringLiteral("optionsTabs"));
        seen << QString::number(tabs->currentIndex());
        for (int i = 0; i < tabs->count(); ++i)
            seen << (tabs->isTabEnabled(i) ? QStringLiteral("on") : QStringLiteral("off"));
        seen << (options->findChild<QPushButton*>(QStringLiteral("cmdApply"))->isEnabled() ? QStringLiteral("apply")
                                                                                           : QStringLiteral("no apply"));
        seen << options->findChild<QPushButton*>(QStringLiteral("cmdOK"))->text().remove(QLatin1Char('&'));
        seen << options->findChild<QStackedWidget*>(QStringLiteral("gameFrames"))->currentWidget()->objectName();
        for (const char* button : {"VoziZavev", "Memory", "PicBlank", "FillBlank"}) {
            if (options->findChild<QToolButton*>(QLatin1String(button))->isEnabled())
                seen << QLatin1String(button);
        }
        // What OK writes is the whole file, so start it afresh.
        QFile::remove(settingsFilePath());
        click(options, "cmdOK");
    });
    startDefaultGame(nullptr);

    // In game mode only tab 2, Games, is enabled and current, Apply is disabled, OK reads Play
    // plus the game, and only that game's button stays enabled.
    QCOMPARE(seen, (QStringList{QStringLiteral("Glossaroo Options"), QStringLiteral("2"), QStringLiteral("off"),
                                QStringLiteral("off"), QStringLiteral("on"), QStringLiteral("no apply"),
                                QStringLiteral("Play ") + game, frame, game}));
    // OK rewrote the removed file with exactly the everySetting lines, in order.
    QCOMPARE(settingsLines(*folder), expected);
    QWidget* started = openGameWindow(game);
    QVERIFY(started);
    // The game opened after OK is application-modal, as when started from the start dialog.
    QCOMPARE(started->windowModality(), Qt::ApplicationModal);
    // The caller stays the game's name after the dialog closes.
    QCOMPARE(mp.optionsCaller, game);
    QCOMPARE(mp.defaultGame, game);
}

void TestLaunch::cancelInGameModeStartsNothing()
{
    MainProgram& mp = mainProgram();
    QVERIFY(showGameWindow(QStringLiteral("Memory"), false));
    // A game name as the caller opens the dialog in that game's mode.
    mp.optionsCaller = QStringLiteral("Memory");
    PipOptions options;
    const QString before = folder->settingsText();
    options.show();
    click(&options, "cmdCancel");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!options.isVisible());
    // Cancel in game mode also closes the game window opened before it, and the settings file is
    // left as it was.
    QCOMPARE(openWindowsNamed(QStringLiteral("MemoryGame")), 0);
    QCOMPARE(folder->settingsText(), before);
}

void TestLaunch::notebookMode()
{
    int applied = 0;
    // Counts settingsApplied emissions, which must be exactly one after a single OK.
    const auto connection = QObject::connect(&gameLauncher(), &GameLauncher::settingsApplied, [&applied] { ++applied; });
    mainProgram().defaultGame = QStringLiteral("PicBlank");
    whenShown(QStringLiteral("PipOptions"), [](QWidget* options) {
        auto* tabs = options->findChild<QTabWidget*>(QStringLiteral("optionsTabs"));
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0).remove(QLatin1Char('&')), QStringLiteral("About"));
        QCOMPARE(tabs->tabText(1).remove(QLatin1Char('&')), QStringLiteral("General"));
        QCOMPARE(tabs->tabText(2).remove(QLatin1Char('&')), QStringLiteral("Games"));
        // In notebook mode the About tab, index 0, is current and all three tabs are enabled.
        QCOMPARE(tabs->currentIndex(), 0);
        for (int i = 0; i < 3; ++i)
            QVERIFY(tabs->isTabEnabled(i));
        QCOMPARE(options->findChild<QPushButton*>(QStringLiteral("cmdOK"))->text().remove(QLatin1Char('&')), QStringLiteral("OK"));
        QVERIFY(options->findChild<QPushButton*>(QStringLiteral("cmdApply"))->isEnabled());
        // The default game's page is shown first; every game's button works.
        QCOMPARE(options->findChild<QStackedWidget*>(QStringLiteral("gameFrames"))->currentWidget()->objectName(),
                 QStringLiteral("PicBlankFrame"));
        QVERIFY(options->findChild<QToolButton*>(QStringLiteral("PicBlank"))->isChecked());
        click(options, "FillBlank");
        QCOMPARE(options->findChild<QStackedWidget*>(QStringLiteral("gameFrames"))->currentWidget()->objectName(),
                 QStringLiteral("FillBlankFrame"));
        click(options, "cmdOK");
    });
    // showOptions returns only after the poller has pressed OK, so the checks below see the closed
    // dialog's results.
    showOptions(nullptr);
    QObject::disconnect(connection);
    // Notebook mode leaves the caller as PipWindow.
    QCOMPARE(mainProgram().optionsCaller, QStringLiteral("PipWindow"));
    QCOMPARE(applied, 1);
    for (const QString& game : gameNames())
        QCOMPARE(openWindowsNamed(gameWindowName(game)), 0);
    // The options dialog shows a game's page but never changes the default.
    QCOMPARE(mainProgram().defaultGame, QStringLiteral("PicBlank"));
}

void TestLaunch::applyWritesEverySettingInOrder()
{
    const QString picture = makePicture(*folder, QStringLiteral("pic.png"), Qt::green);
    const QStringList expected = everySetting(picture);
    writeSettingsText(*folder, settingsFileFor(expected));
    setGeneralState();
    PipOptions options;
    // Removed after the dialog has read it, so the file compared below is only what Apply wrote.
    QFile::remove(settingsFilePath());
    click(&options, "cmdApply");
    QCOMPARE(settingsLines(*folder), expected);
    // Apply also moves the Games values into the shared state: ShowStartDialog=1 gives 1, and
    // UseRandom=1 gives wordSource 2.
    QCOMPARE(mainProgram().showStartDialog, 1);
    QCOMPARE(mainProgram().wordSource, 2);
}

void TestLaunch::loadsWhatItWrites()
{
    const QString picture = makePicture(*folder, QStringLiteral("pic.png"), Qt::green);
    writeSettingsText(*folder, settingsFileFor(everySetting(picture)));
    setGeneralState();
    PipOptions options;
    // Each lookup finds the named widget afresh, so an absent name crashes the test rather than
    // failing it.
    auto checked = [&options](const char* name) { return options.findChild<QAbstractButton*>(QLatin1String(name))->isChecked(); };
    auto text = [&options](const char* name) { return options.findChild<QLineEdit*>(QLatin1String(name))->text(); };
    QVERIFY(!checked("openHelp"));
    QVERIFY(checked("allowDelWordsTopicsBtn"));
    QVERIFY(checked("userHotlistAddBtn"));
    QVERIFY(checked("limitHotlistBtn"));
    QCOMPARE(text("hotlistMaxBox"), QStringLiteral("25"));
    QVERIFY(checked("ShowStartDialog"));
    // UseRandom=1 checks the third choice, UseWordsFrom2.
    QVERIFY(checked("UseWordsFrom2"));
    // ListExample=True, the third of the three list choices, checks optDisplayWords2.
    QVERIFY(checked("optDisplayWords2"));
    QCOMPARE(text("txtMaxWords"), QStringLiteral("12"));
    QCOMPARE(text("txtLettersAcross"), QStringLiteral("17"));
    QVERIFY(checked("chkUpLeft"));
    QVERIFY(!checked("chkUp"));
    QVERIFY(checked("chkMemoryBold"));
    // MatchType=4 shows the fifth item, Words and Pictures.
    QCOMPARE(options.findChild<QComboBox*>(QStringLiteral("matchType"))->currentText(), QStringLiteral("Words and Pictures"));
    // Button index 2 holds BadMatchTileFace=89 and index 6 holds Text=8421504, as in the cmdColour
    // numbering of colourButtons_data.
    QCOMPARE(options.colourButtonValue(2), 89);
    QCOMPARE(options.colourButtonValue(6), 8421504);
    QCOMPARE(options.picturePath(), picture);
    // Pattern=2 selects Circles, the third item.
    QCOMPARE(options.findChild<QComboBox*>(QStringLiteral("cboPattern"))->currentText(), QStringLiteral("Circles"));
    QCOMPARE(options.patternColour(), 255);
    // TimedGame=0 leaves the timed box unchecked and the time frame hidden, while the slider still
    // loads Time=15.
    QVERIFY(!checked("chkTimeDefault"));
    QVERIFY(options.findChild<QWidget*>(QStringLiteral("TimeFrame"))->isHidden());
    QCOMPARE(options.findChild<QSlider*>(QStringLiteral("TimerSlider"))->value(), 15);
    QCOMPARE(options.findChild<QLabel*>(QStringLiteral("WonLabel"))->text(), QStringLiteral("7"));
    QCOMPARE(options.findChild<QLabel*>(QStringLiteral("LostLabel"))->text(), QStringLiteral("3"));
    QCOMPARE(options.findChild<QComboBox*>(QStringLiteral("speechAccent"))->currentText(), QStringLiteral("American English"));
    // The voice is matched by item data, not by the text shown.
    QCOMPARE(options.findChild<QComboBox*>(QStringLiteral("speechVoice"))->currentData().toString(), QStringLiteral("Joey"));
    QCOMPARE(options.findChild<QSlider*>(QStringLiteral("speechRate"))->value(), -4);
}

void TestLaunch::speechChoices()
{
    SpeechRecorder speech;
    PipOptions options;
    auto* accent = options.findChild<QComboBox*>(QStringLiteral("speechAccent"));
    // Three accents are offered, and a fresh folder starts on the first, British English.
    QCOMPARE(accent->count(), 3);
    QCOMPARE(accent->itemText(0), QStringLiteral("British English"));
    QCOMPARE(accent->itemText(1), QStringLiteral("American English"));
    QCOMPARE(accent->itemText(2), QStringLiteral("Any English voice"));
    QCOMPARE(accent->currentIndex(), 0);
    // The engine and voice in use are shown (speech is off in the tests).
    QCOMPARE(options.findChild<QLabel*>(QStringLiteral("speechEngine"))->text(),
             QStringLiteral("Speech is switched off for this run."));

    click(&options, "speechTest");
    // The test button speaks one fixed sentence, which the recorder keeps instead of speaking it.
    QCOMPARE(speech.spoken, QStringList{"Hello! This is how your words will sound."});

    accent->setCurrentIndex(2);
    options.findChild<QSlider*>(QStringLiteral("speechRate"))->setValue(3);
    click(&options, "cmdOK");
    // Index 2, Any English voice, is stored as Any, and the rate as the slider's value.
    QCOMPARE(setting(QStringLiteral("Speech"), QStringLiteral("Accent")), QStringLiteral("Any"));
    QCOMPARE(setting(QStringLiteral("Speech"), QStringLiteral("Rate")), QStringLiteral("3"));
}

void TestLaunch::strayStoredValuesKeepTheRest()
{
    // A MatchType or Pattern outside its list, a picture that is gone: each
    // control takes its default, the rest (the score among them) still load,
    // so the next Apply keeps them.
    writeSettingsText(*folder, QStringLiteral("[MemoryDefaults]\nMatchType=9\nText=purple\n"
                                              "[PicBlankDefaults]\nPic=/no/such/picture.bmp\nPattern=-2\n"
                                              "[FillBlankDefaults]\nTime=99\nGamesWon=5\nGamesLost=6\n"));
    PipOptions options;
    click(&options, "cmdApply");
    // MatchType=9 falls back to 0 and Text=purple to 0, the missing picture leaves no Pic key,
    // Pattern=-2 becomes 1 and Time=99 becomes 10.
    QCOMPARE(setting(QStringLiteral("MemoryDefaults"), QStringLiteral("MatchType")), QStringLiteral("0"));
    QCOMPARE(setting(QStringLiteral("MemoryDefaults"), QStringLiteral("Text")), QStringLiteral("0"));
    QCOMPARE(setting(QStringLiteral("PicBlankDefaults"), QStringLiteral("Pic")), QStringLiteral("<missing>"));
    QCOMPARE(setting(QStringLiteral("PicBlankDefaults"), QStringLiteral("Pattern")), QStringLiteral("1"));
    QCOMPARE(setting(QStringLiteral("FillBlankDefaults"), QStringLiteral("Time")), QStringLiteral("10"));
    // The score is kept even though other keys in its section were stray.
    QCOMPARE(setting(QStringLiteral("FillBlankDefaults"), QStringLiteral("GamesWon")), QStringLiteral("5"));
    QCOMPARE(setting(QStringLiteral("FillBlankDefaults"), QStringLiteral("GamesLost")), QStringLiteral("6"));
    // Stray values are replaced without any prompt.
    QVERIFY(prompts->records.isEmpty());
}

void TestLaunch::freshFolderTakesTheCurrentTopic()
{
    // A first run: start-up reads the general settings, then the learner
    // looks at the start dialog and at the options' Games tab.
    loadDefaults();
    // loadDefaults on the fresh folder both stores UseTopic=1 and sets wordSource to 1.
    QCOMPARE(setting(QStringLiteral("Games"), QStringLiteral("UseTopic")), QStringLiteral("1"));
    QCOMPARE(mainProgram().wordSource, 1);
    GameStartDialog dialog;
    PipOptions options;
    // The start dialog and the options' Games tab agree: only choice 1 is checked.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(dialog.useWordsFrom(i)->isChecked(), i == 1);
        QCOMPARE(options.findChild<QRadioButton*>(QStringLiteral("UseWordsFrom%1").arg(i))->isChecked(), i == 1);
    }
    QCOMPARE(options.findChild<QRadioButton*>(QStringLiteral("UseWordsFrom1"))->text().remove(QLatin1Char('&')), QStringLiteral("Current Topic"));
}

void TestLaunch::freshFolderHidesSevenWords()
{
    // The VoziZavev game opened first stores 7; the options opened first
    // show and store the same.
    PipOptions options;
    QCOMPARE(options.findChild<QLineEdit*>(QStringLiteral("txtMaxWords"))->text(), QStringLiteral("7"));
    // Merely constructing the dialog already stored MaxWords=7, before any Apply.
    QCOMPARE(setting(QStringLiteral("VoziZavevDefaults"), QStringLiteral("MaxWords")), QStringLiteral("7"));
    click(&options, "cmdApply");
    QCOMPARE(setting(QStringLiteral("VoziZavevDefaults"), QStringLiteral("MaxWords")), QStringLiteral("7"));
}

void TestLaunch::okWritesTheSettingsFileOnce()
{
    const QString picture = makePicture(*folder, QStringLiteral("pic.png"), Qt::green);
    const QStringList expected = everySetting(picture);
    // A section the dialog does not know is added to the file.
    writeSettingsText(*folder, settingsFileFor(expected) + QStringLiteral("[Mine]\nNote=kept\n"));
    setGeneralState();
    PipOptions options;
    // writesSoFar counts file writes, and OK must add exactly one however many sections it
    // changes.
    const int before = IniFile::writesSoFar();
    click(&options, "cmdOK");
    QCOMPARE(IniFile::writesSoFar(), before + 1);
    const QStringList lines = settingsLines(*folder);
    // The unknown section survives the rewrite alongside every expected line.
    QVERIFY(lines.contains(QStringLiteral("Mine/Note=kept")));
    for (const QString& line : expected)
        QVERIFY2(lines.contains(line), qPrintable(line));
}

void TestLaunch::cancelWritesNothing()
{
    PipOptions options;
    options.show();
    const QString before = folder->settingsText();
    // Captured before the edits below, which Cancel must discard.
    const int hotlistMax = mainProgram().hotlistMax;
    options.findChild<QCheckBox*>(QStringLiteral("allowDelWordsTopicsBtn"))->click();
    options.findChild<QLineEdit*>(QStringLiteral("hotlistMaxBox"))->setText(QStringLiteral("44"));
    options.findChild<QCheckBox*>(QStringLiteral("ShowStartDialog"))->click();
    options.findChild<QLineEdit*>(QStringLiteral("txtMaxWords"))->setText(QStringLiteral("3"));
    click(&options, "cmdCancel");
    QVERIFY(!options.isVisible());
    // Cancel leaves the file text and the shared values as they were, with both flags still at the
    // expected 0.
    QCOMPARE(folder->settingsText(), before);
    QCOMPARE(mainProgram().allowDeleteWordsTopics, 0);
    QCOMPARE(mainProgram().hotlistMax, hotlistMax);
    QCOMPARE(mainProgram().showStartDialog, 0);
}

void TestLaunch::applyThenCancelKeepsApplied()
{
    PipOptions options;
    options.show();
    options.findChild<QCheckBox*>(QStringLiteral("allowDelWordsTopicsBtn"))->click();
    options.findChild<QLineEdit*>(QStringLiteral("txtMaxWords"))->setText(QStringLiteral("15"));
    click(&options, "cmdApply");
    // The edits after Apply, MaxWords 4 and the help box, are the ones Cancel must drop.
    options.findChild<QLineEdit*>(QStringLiteral("txtMaxWords"))->setText(QStringLiteral("4"));
    options.findChild<QCheckBox*>(QStringLiteral("openHelp"))->click();
    click(&options, "cmdCancel");
    QCOMPARE(mainProgram().allowDeleteWordsTopics, 1);
    QCOMPARE(setting(QStringLiteral("Defaults"), QStringLiteral("AllowDeleteWordsTopics")), QStringLiteral("1"));
    // MaxWords keeps the applied 15 and OpenHelpAtStartup the applied 0.
    QCOMPARE(setting(QStringLiteral("VoziZavevDefaults"), QStringLiteral("MaxWords")), QStringLiteral("15"));
    QCOMPARE(setting(QStringLiteral("Defaults"), QStringLiteral("OpenHelpAtStartup")), QStringLiteral("0"));
}

void TestLaunch::generalTabFollowsItsBoxes()
{
    MainProgram& mp = mainProgram();
    mp.allowAddRemoveHotlist = 0;
    mp.limitHotlist = 0;
    mp.pipWindowState = 4;
    PipOptions options;
    auto* hotlistOptions = options.findChild<QWidget*>(QStringLiteral("hotlistOptions"));
    auto* box = options.findChild<QLineEdit*>(QStringLiteral("hotlistMaxBox"));
    auto* label = options.findChild<QLabel*>(QStringLiteral("hotlistMaxLabel"));
    // With both hotlist flags off, the hotlist options are hidden, and the maximum's box and label
    // are disabled.
    QVERIFY(hotlistOptions->isHidden());
    QVERIFY(!box->isEnabled() && !label->isEnabled());
    QVERIFY(!options.findChild<QPushButton*>(QStringLiteral("exportButton"))->isEnabled());

    // Checking the hotlist box shows its options, and checking the limit enables the maximum's box
    // and label.
    options.findChild<QCheckBox*>(QStringLiteral("userHotlistAddBtn"))->click();
    QVERIFY(!hotlistOptions->isHidden());
    options.findChild<QCheckBox*>(QStringLiteral("limitHotlistBtn"))->click();
    QVERIFY(box->isEnabled() && label->isEnabled());
    box->setText(QStringLiteral("40"));
    click(&options, "cmdApply");
    QCOMPARE(mp.allowAddRemoveHotlist, 1);
    QCOMPARE(mp.limitHotlist, 1);
    QCOMPARE(mp.hotlistMax, 40);

    // Unchecking the hotlist box hides its options again, and the next Apply stores 0.
    options.findChild<QCheckBox*>(QStringLiteral("userHotlistAddBtn"))->click();
    QVERIFY(hotlistOptions->isHidden());
    click(&options, "cmdApply");
    QCOMPARE(mp.allowAddRemoveHotlist, 0);
    QCOMPARE(setting(QStringLiteral("Defaults"), QStringLiteral("AllowAddRemoveHotlist")), QStringLiteral("0"));
}

void TestLaunch::importRecordsTheFile()
{
    MainProgram& mp = mainProgram();
    mp.importFileName = QStringLiteral("old.ifl");
    PipOptions options;
    const QString missing = folder->path() + QStringLiteral("/words.ifl");
    // A path that does not exist: the name is still recorded, and a message reports it missing.
    prompts->fileAnswers.enqueue(missing);
    click(&options, "importButton");
    QCOMPARE(mp.importFileName, missing);
    QCOMPARE(prompts->records.first().title, QStringLiteral("Choose a Glossaroo Word ( IFL ) file to Import..."));
    QCOMPARE(prompts->messages().last(), QStringLiteral("words.ifl does not exist."));
    // No file answer is queued, so the prompt comes back cancelled and the recorded name is
    // cleared.
    click(&options, "importButton"); // cancelled
    QCOMPARE(mp.importFileName, QString());
    // Three prompts in all: the file choice, the missing-file message and the cancelled file
    // choice.
    QCOMPARE(prompts->records.size(), 3);

    // Export opens the export choices; closing them writes nothing.
    const QString before = folder->settingsText();
    bool shown = false;
    // A zero-delay timer fires from the event loop that the export dialog's exec() runs, so it can
    // find and reject that dialog.
    QTimer::singleShot(0, &options, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("WordSetExportDialog") && w->isVisible()) {
                shown = true;
                static_cast<QDialog*>(w)->reject();
            }
        }
    });
    click(&options, "exportButton");
    QVERIFY(shown);
    QCOMPARE(folder->settingsText(), before);
    // Rejecting the export choices adds no prompt and leaves the file unchanged.
    QCOMPARE(prompts->records.size(), 3);
}

void TestLaunch::hotlistMaxOnLeaving_data()
{
    QTest::addColumn<int>("limitApplied");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("message");
    QTest::addColumn<int>("applied");
    // With 12 words on the hotlist and the limit on, a typed 5 shows the message and resets the
    // box to 12.
    QTest::newRow("below the count") << 1 << QStringLiteral("5") << QStringLiteral("12") << true << 12;
    QTest::newRow("the count itself") << 1 << QStringLiteral("12") << QStringLiteral("12") << false << 12;
    QTest::newRow("above the count") << 1 << QStringLiteral("20") << QStringLiteral("20") << false << 20;
    QTest::newRow("not limited") << 0 << QStringLiteral("5") << QStringLiteral("5") << false << 5;
    // Applied values round half to even, 12.5 to 12 and 13.5 to 14, while the box keeps the typed
    // text.
    QTest::newRow("half rounds to even") << 1 << QStringLiteral("12.5") << QStringLiteral("12.5") << false << 12;
    QTest::newRow("other half rounds to even") << 1 << QStringLiteral("13.5") << QStringLiteral("13.5") << false << 14;
    // Empty or punctuation-only text puts back 30, the value in force, without a message.
    QTest::newRow("empty: value in force") << 1 << QString() << QStringLiteral("30") << false << 30;
    QTest::newRow("punctuation only") << 1 << QStringLiteral(".%`'") << QStringLiteral("30") << false << 30;
    // 99999 does not fit 16 bits, so even without the limit the box falls back to 30.
    QTest::newRow("beyond 16 bits") << 0 << QStringLiteral("99999") << QStringLiteral("30") << false << 30;
}

void TestLaunch::hotlistMaxOnLeaving()
{
    QFETCH(int, limitApplied);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, message);
    QFETCH(int, applied);
    MainProgram& mp = mainProgram();
    mp.limitHotlist = limitApplied;
    mp.hotlistMax = 30;
    // 12 words on the hotlist are the floor the limited maximum is checked against.
    mp.hotlistCount = 12;
    PipOptions options;
    auto* box = options.findChild<QLineEdit*>(QStringLiteral("hotlistMaxBox"));
    box->setText(typed);
    // Leaving the box runs its check, whose result is visible in the box text and the prompts.
    leave(box);
    QCOMPARE(box->text(), shown);
    if (message) {
        QCOMPARE(prompts->records.size(), 1);
        QCOMPARE(prompts->records[0].title, QStringLiteral("Value too small..."));
        QCOMPARE(prompts->records[0].text,
                 QStringLiteral("You already have 12 words in the hotlist\r\nyou cannot set this value for less than that"));
        QCOMPARE(prompts->records[0].buttons, PromptButtons::Ok);
    } else {
        QVERIFY(prompts->records.isEmpty());
    }
    // Applying straight from the box (Enter on OK) checks it the same way.
    box->setText(typed);
    click(&options, "cmdApply");
    QCOMPARE(mp.hotlistMax, applied);
    // The file holds the box text as shown, so the 12.5 row stores 12.5 while the shared value is
    // the rounded 12.
    QCOMPARE(setting(QStringLiteral("Defaults"), QStringLiteral("HotlistMax")), shown);
}

void TestLaunch::hotlistLimitSwitched_data()
{
    QTest::addColumn<int>("limitBefore");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("limitAfter");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("applied");

    // 12 words are on the hotlist. Switching the limit on with a smaller
    // maximum is caught when it is applied.
    QTest::newRow("switched on below the count") << 0 << "5" << 1 << 1 << 12;
    // Each row gives the starting limit, the text typed, the limit after the clicks, the messages
    // expected and the maximum applied.
    QTest::newRow("switched on above the count") << 0 << "20" << 1 << 0 << 20;
    // Switching it off straight from the box is never held up by a message.
    QTest::newRow("switched off from the box") << 1 << "5" << 0 << 0 << 5;
}

void TestLaunch::hotlistLimitSwitched()
{
    QFETCH(int, limitBefore);
    QFETCH(QString, typed);
    QFETCH(int, limitAfter);
    QFETCH(int, messages);
    QFETCH(int, applied);
    MainProgram& mp = mainProgram();
    mp.limitHotlist = limitBefore;
    mp.allowAddRemoveHotlist = 1;
    mp.hotlistMax = 30;
    mp.hotlistCount = 12;
    PipOptions options;
    options.show();
    // Waits until the window is exposed so the mouse clicks below reach a mapped widget.
    QVERIFY(QTest::qWaitForWindowExposed(&options));
    auto* tabs = options.findChild<QTabWidget*>();
    auto* box = options.findChild<QLineEdit*>(QStringLiteral("hotlistMaxBox"));
    auto* limit = options.findChild<QCheckBox*>(QStringLiteral("limitHotlistBtn"));
    // Index 1 is the General tab, where the limit box sits.
    tabs->setCurrentWidget(tabs->widget(1));
    // On the box itself, not the middle of its wide row.
    const QPoint tick(limit->height() / 2, limit->height() / 2);
    QVERIFY(limit->isVisible());
    // The click point lies half the check box's height in from its top and left edges, on the tick
    // box itself.
    if (limitBefore == 0)
        QTest::mouseClick(limit, Qt::LeftButton, {}, tick);
    box->setFocus();
    box->selectAll();
    // Typing over the selected text replaces it, so the box holds only the row's text.
    QTest::keyClicks(box, typed);
    // Switching the limit off after typing 5 raises no message, even though 5 is below the 12 on
    // the hotlist.
    if (limitBefore != 0) {
        QTest::mouseClick(limit, Qt::LeftButton, {}, tick);
        QVERIFY(prompts->records.isEmpty());
    }
    QCOMPARE(limit->isChecked(), limitAfter != 0);
    click(&options, "cmdApply");
    // A message is raised only when Apply checks a switched-on limit against the count.
    QCOMPARE(prompts->records.size(), messages);
    if (messages)
        QCOMPARE(prompts->records[0].title, QStringLiteral("Value too small..."));
    QCOMPARE(mp.limitHotlist, limitAfter);
    QCOMPARE(mp.hotlistMax, applied);
    QCOMPARE(setting(QStringLiteral("Defaults"), QStringLiteral("HotlistMax")), QString::number(applied));
}

void TestLaunch::hotlistMaxKeyFilter()
{
    mainProgram().limitHotlist = 1;
    PipOptions options;
    options.show();
    auto* box = options.findChild<QLineEdit*>(QStringLiteral("hotlistMaxBox"));
    box->clear();
    box->setFocus();
    // Digits, the dot, percent, apostrophe and backtick pass, while letters, the space and the
    // minus are dropped, so the text becomes 12.5%'`.
    QTest::keyClicks(box, QStringLiteral("1a2 -x.5%'`"));
    QCOMPARE(box->text(), QStringLiteral("12.5%'`"));
    // Backspace still edits the box, removing the last character.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("12.5%'"));
}

void TestLaunch::lettersKeptInRange_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("whileTyping");
    QTest::addColumn<QString>("afterLeaving");
    for (const QString& box : {QStringLiteral("txtLettersAcross"), QStringLiteral("txtLettersDown")}) {
        // Names each row after the box and the case, such as txtLettersAcross 25, and fills in the
        // box column.
        auto row = [&box](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(box + QLatin1Char(' ') + QLatin1String(name))) << box;
        };
        // On leaving, 25 is clamped to 20 and 7 to 10, while 15 is within range and stays.
        row("25") << QStringLiteral("25") << QStringLiteral("25") << QStringLiteral("20");
        row("7") << QStringLiteral("7") << QStringLiteral("7") << QStringLiteral("10");
        row("15") << QStringLiteral("15") << QStringLiteral("15") << QStringLiteral("15");
        // A letter replaces the whole text with 10 at once, even after digits.
        row("a letter") << QStringLiteral("a") << QStringLiteral("10") << QStringLiteral("10");
        row("a letter after digits") << QStringLiteral("1x") << QStringLiteral("10") << QStringLiteral("10");
        // 21 digits are kept while typing, and leaving clamps them to 20; an empty box becomes 10.
        row("very long") << QStringLiteral("123456789012345678901") << QStringLiteral("123456789012345678901")
                         << QStringLiteral("20");
        row("left empty") << QString() << QString() << QStringLiteral("10");
    }
}

void TestLaunch::lettersKeptInRange()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, whileTyping);
    QFETCH(QString, afterLeaving);
    PipOptions options;
    options.show();
    auto* field = options.findChild<QLineEdit*>(box);
    field->clear();
    field->setFocus();
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), whileTyping);
    leave(field);
    QCOMPARE(field->text(), afterLeaving);
    click(&options, "cmdApply");
    // mid(3) drops the txt prefix, so txtLettersAcross is stored under LettersAcross.
    QCOMPARE(setting(QStringLiteral("VoziZavevDefaults"), box.mid(3)), afterLeaving);
}

void TestLaunch::colourButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("section");
    const QString memory = QStringLiteral("MemoryDefaults");
    // Each row pairs a colour button with the key and section that Apply writes.
    QTest::newRow("Hidden Tile Face") << QStringLiteral("cmdColour0") << QStringLiteral("HiddenTileFace") << memory;
    QTest::newRow("Revealed Tile Face") << QStringLiteral("cmdColour1") << QStringLiteral("RevealedTileFace") << memory;
    QTest::newRow("Bad Match Tile Face") << QStringLiteral("cmdColour2") << QStringLiteral("BadMatchTileFace") << memory;
    QTest::newRow("Correct Match Tile Face") << QStringLiteral("cmdColour3") << QStringLiteral("CorrectMatchTileFace") << memory;
    QTest::newRow("Tile Highlight") << QStringLiteral("cmdColour5") << QStringLiteral("TileHighlight") << memory;
    QTest::newRow("Text Color") << QStringLiteral("cmdColour6") << QStringLiteral("Text") << memory;
    QTest::newRow("pattern colour") << QStringLiteral("cmdPatternColour") << QStringLiteral("Colour")
                                    << QStringLiteral("PicBlankDefaults");
}

void TestLaunch::colourButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, key);
    QFETCH(QString, section);
    // The same start value goes under the key in both sections, so whichever section the button
    // uses starts from it.
    writeSettingsText(*folder, QStringLiteral("[MemoryDefaults]\n%1=4660\n[PicBlankDefaults]\n%1=4660\n").arg(key));
    PipOptions options;
    // Cancelled: nothing changes.
    click(&options, qPrintable(button));
    // No colour answer is queued, so the colour prompt is recorded as cancelled and the stored
    // value is kept.
    QCOMPARE(prompts->records.size(), 1);
    QCOMPARE(prompts->records[0].kind, QStringLiteral("color"));
    click(&options, "cmdApply");
    QCOMPARE(setting(section, key), QStringLiteral("4660"));
    // Chosen: stored as blue * 65536 + green * 256 + red.
    prompts->colorAnswers.enqueue(QColor(0x10, 0x20, 0x30));
    click(&options, qPrintable(button));
    click(&options, "cmdApply");
    // Red 0x10, green 0x20, blue 0x30 give 0x30 * 65536 + 0x20 * 256 + 0x10 = 0x302010.
    QCOMPARE(setting(section, key), QString::number(0x302010));
}

void TestLaunch::sampleTileFollowsColours()
{
    // In the blue * 65536 + green * 256 + red form, 255 is pure red, so the revealed face is red.
    writeSettingsText(*folder, QStringLiteral("[MemoryDefaults]\nRevealedTileFace=255\n"));
    PipOptions options;
    options.show();
    click(&options, "Memory");
    auto* face = options.findChild<QLabel*>(QStringLiteral("lblCard"));
    auto* text = options.findChild<QLabel*>(QStringLiteral("lblMemory"));
    // Samples pixel (1, 1) of the sample face's rendering.
    auto faceColour = [face] { return face->grab().toImage().pixelColor(1, 1); };
    const QColor design = faceColour();
    // At first the face shows a colour other than the revealed face's red.
    QVERIFY(design != QColor(Qt::red));

    // Pointing at a face button shows its colour on the sample face.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    // An enter event on the revealed-face button switches the sample to that face's colour.
    QCoreApplication::sendEvent(options.findChild<QWidget*>(QStringLiteral("cmdColour1")), &enter);
    QCOMPARE(faceColour(), QColor(Qt::red));

    prompts->colorAnswers.enqueue(QColor(Qt::blue));
    // Choosing a colour for a face button shows it on the sample face.
    click(&options, "cmdColour2");
    QCOMPARE(faceColour(), QColor(Qt::blue));
    // The highlight and text buttons leave the face alone.
    prompts->colorAnswers.enqueue(QColor(Qt::green));
    click(&options, "cmdColour5");
    QCOMPARE(faceColour(), QColor(Qt::blue));

    // A text colour too close to the face is drawn in black or white, as the
    // game draws it, and the sample says so: the sample's black text on the
    // blue face.
    auto* note = options.findChild<QLabel*>(QStringLiteral("lblContrast"));
    auto textColour = [text] {
        text->ensurePolished();
        return text->palette().color(QPalette::WindowText);
    };
    // The black text on the blue face is drawn white, and the contrast note says so.
    QCOMPARE(textColour(), QColor(Qt::white));
    QVERIFY(!note->isHidden());
    QVERIFY(note->text().contains(QLatin1String("white")));
    // Back on the red face, black reads well, so the text is black and the note is hidden.
    QCoreApplication::sendEvent(options.findChild<QWidget*>(QStringLiteral("cmdColour1")), &enter);
    QCOMPARE(textColour(), QColor(Qt::black));
    QVERIFY(note->isHidden());
    // A navy text reads on the red face, not on a dark grey one.
    prompts->colorAnswers.enqueue(QColor(0, 0, 0x90));
    // Navy is far enough from red to be drawn as chosen.
    click(&options, "cmdColour6");
    QCOMPARE(textColour(), QColor(0, 0, 0x90));
    QVERIFY(note->isHidden());
    prompts->colorAnswers.enqueue(QColor(0x20, 0x20, 0x20));
    // A dark grey correct-match face makes navy too close, so white is drawn and the note shows
    // again.
    click(&options, "cmdColour3");
    QCOMPARE(textColour(), QColor(Qt::white));
    QVERIFY(!note->isHidden());
    // The colour stored is the learner's own.
    click(&options, "cmdApply");
    // Navy (0, 0, 0x90) is stored as 0x90 * 65536 = 0x900000, not the white that was drawn.
    QCOMPARE(setting(QStringLiteral("MemoryDefaults"), QStringLiteral("Text")), QString::number(0x900000));

    QVERIFY(!text->font().bold());
    click(&options, "chkMemoryBold");
    // The bold box switches the sample text's font at once.
    QVERIFY(text->font().bold());
    QCOMPARE(text->text(), QStringLiteral("Sample Word"));
}

void TestLaunch::testPatternFollowsPattern_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("testable");
    QTest::newRow("Dots") << 0 << true;
    QTest::newRow("Squares") << 1 << true;
    QTest::newRow("Circles") << 2 << true;
    QTest::newRow("Jigsaw") << 3 << false;
}

void TestLaunch::testPatternFollowsPattern()
{
    QFETCH(int, pattern);
    QFETCH(bool, testable);
    // Red pattern over a green picture: a drawn pattern shows as red pixels.
    const QString picture = makePicture(*folder, QStringLiteral("green.png"), Qt::green);
    // The stored pattern differs from the row's (3 for rows 0 to 2, 0 for Jigsaw), so
    // setCurrentIndex below is a real change; Colour=255 makes the pattern pure red.
    writeSettingsText(*folder, QStringLiteral("[PicBlankDefaults]\nPic=%1\nPattern=%2\nColour=255\n")
                                   .arg(picture)
                                   .arg(pattern == 3 ? 0 : 3));
    PipOptions options;
    auto* test = options.findChild<QPushButton*>(QStringLiteral("cmdTestPattern"));
    auto* patterns = options.findChild<QComboBox*>(QStringLiteral("cboPattern"));
    // The preview before any Test Pattern press, compared against at the end.
    const QImage plain = options.previewImage();
    auto redPixels = [&options] {
        const QImage image = options.previewImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(Qt::red);
        return count;
    };
    QCOMPARE(redPixels(), 0);
    patterns->setCurrentIndex(pattern);
    // Jigsaw, index 3, disables the test button, and the test stops there.
    QCOMPARE(test->isEnabled(), testable);
    if (!testable)
        return;
    // Each press covers as one more wrong guess does in PicBlank: about a
    // sixth of the picture more, for every pattern alike.
    const double pixels = plain.width() * plain.height();
    for (int guess = 1; guess <= 3; ++guess) {
        test->click();
        // The share is the red pixel count over the preview's area, e.g. 12000 red of 60000 pixels
        // gives 0.2, which must lie within 0.06 of coverShareAfter(guess).
        const double share = redPixels() / pixels;
        QVERIFY2(share >= coverShareAfter(guess) - 0.06 && share <= coverShareAfter(guess) + 0.06,
                 qPrintable(QStringLiteral("guess %1: %2").arg(guess).arg(share)));
    }
    // Another choice repaints the preview without the pattern.
    patterns->setCurrentIndex((pattern + 1) % 3);
    // (pattern + 1) % 3 picks another testable pattern, 0 to 1, 1 to 2 and 2 to 0, and the change
    // must repaint the plain picture.
    QCOMPARE(redPixels(), 0);
    QCOMPARE(options.previewImage(), plain);
}

void TestLaunch::choosePicture_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<PromptAnswer>>("answers");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("questions");
    // Files are queued as file-prompt answers and answers as replies to the question; the green
    // picture is the one stored at the start.
    QTest::newRow("good picture") << QStringList{QStringLiteral("blue.png")} << QList<PromptAnswer>{}
                                  << QStringLiteral("blue.png") << 0;
    QTest::newRow("cancelled") << QStringList{} << QList<PromptAnswer>{} << QStringLiteral("green.png") << 0;
    QTest::newRow("bad, then No") << QStringList{QStringLiteral("bad.png")} << QList<PromptAnswer>{PromptAnswer::No}
                                  << QStringLiteral("green.png") << 1;
    // Yes asks for another file, so the queued blue.png is taken.
    QTest::newRow("bad, Yes, good") << QStringList{QStringLiteral("bad.png"), QStringLiteral("blue.png")}
                                    << QList<PromptAnswer>{PromptAnswer::Yes} << QStringLiteral("blue.png") << 1;
    // Yes with no second file queued cancels the next prompt, so the stored green picture stays.
    QTest::newRow("bad, Yes, cancelled") << QStringList{QStringLiteral("bad.png")}
                                         << QList<PromptAnswer>{PromptAnswer::Yes} << QStringLiteral("green.png") << 1;
}

void TestLaunch::choosePicture()
{
    QFETCH(QStringList, files);
    QFETCH(QList<PromptAnswer>, answers);
    QFETCH(QString, kept);
    QFETCH(int, questions);
    const QString green = makePicture(*folder, QStringLiteral("green.png"), Qt::green);
    makePicture(*folder, QStringLiteral("blue.png"), Qt::blue);
    // A file with a picture's name but no picture data.
    QFile bad(folder->path() + QStringLiteral("/bad.png"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    writeSettingsText(*folder, QStringLiteral("[PicBlankDefaults]\nPic=%1\n").arg(green));

    PipOptions options;
    for (const QString& file : files)
        prompts->fileAnswers.enqueue(folder->path() + QLatin1Char('/') + file);
    for (PromptAnswer answer : answers)
        prompts->messageAnswers.enqueue(answer);
    click(&options, "cmdOtherPic");
    // One question is asked for each bad file, all with the same text.
    QCOMPARE(prompts->messages().size(), questions);
    for (const QString& text : prompts->messages())
        QCOMPARE(text, QStringLiteral("There was as a problem loading that picture, probably an unsupported format. Pick another?"));
    if (questions) {
        // records[0] is the file prompt, so the question is records[1].
        QCOMPARE(prompts->records[1].icon, PromptIcon::Question);
        QCOMPARE(prompts->records[1].buttons, PromptButtons::YesNo);
    }
    QCOMPARE(options.picturePath(), folder->path() + QLatin1Char('/') + kept);
    // The preview shows the picture kept, fitted into the middle.
    const QImage preview = options.previewImage();
    // The centre pixel shows the kept picture's colour.
    QCOMPARE(preview.pixelColor(preview.width() / 2, preview.height() / 2),
             QColor(kept == QLatin1String("blue.png") ? Qt::blue : Qt::green));
    click(&options, "cmdApply");
    QCOMPARE(setting(QStringLiteral("PicBlankDefaults"), QStringLiteral("Pic")), options.picturePath());
}

void TestLaunch::storedPictureNamedLikeTheGame()
{
    // PicBlank finds a bare file name in the program folder; the dialog must
    // find it there too, even when started from another folder, and keep it.
    makePicture(*folder, QStringLiteral("blue.png"), Qt::blue);
    writeSettingsText(*folder, QStringLiteral("[PicBlankDefaults]\nPic=blue.png\n"));
    const QString startedFrom = QDir::currentPath();
    // The dialog is built with the temp folder current, then the start folder is restored at once
    // so later tests are unaffected.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    PipOptions options;
    QDir::setCurrent(startedFrom);
    // The bare name is kept as stored, not widened to a full path.
    QCOMPARE(options.picturePath(), QStringLiteral("blue.png"));
    const QImage preview = options.previewImage();
    QCOMPARE(preview.pixelColor(preview.width() / 2, preview.height() / 2), QColor(Qt::blue));
    click(&options, "cmdApply");
    QCOMPARE(setting(QStringLiteral("PicBlankDefaults"), QStringLiteral("Pic")), QStringLiteral("blue.png"));
}

void TestLaunch::timedGameSlider()
{
    writeSettingsText(*folder, QStringLiteral("[FillBlankDefaults]\nTimedGame=0\nTime=12\n"));
    PipOptions options;
    auto* frame = options.findChild<QWidget*>(QStringLiteral("TimeFrame"));
    auto* slider = options.findChild<QSlider*>(QStringLiteral("TimerSlider"));
    auto* value = options.findChild<QLabel*>(QStringLiteral("TimeValueLabel"));
    QVERIFY(frame->isHidden());
    QCOMPARE(value->text(), QStringLiteral("12"));
    click(&options, "chkTimeDefault");
    QVERIFY(!frame->isHidden());
    // The slider spans 7 to 20 once the timed box is checked.
    QCOMPARE(slider->minimum(), 7);
    QCOMPARE(slider->maximum(), 20);
    slider->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(value->text(), QStringLiteral("7"));
    // A page step from 7 gives 12, and a single step then gives 13, so the page step is 5 and the
    // single step 1.
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(value->text(), QStringLiteral("12"));
    slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(value->text(), QStringLiteral("13"));
    slider->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(value->text(), QStringLiteral("20"));
    click(&options, "cmdApply");
    QCOMPARE(setting(QStringLiteral("FillBlankDefaults"), QStringLiteral("Time")), QStringLiteral("20"));
    // Apply stores the slider's 20 and the checked box as TimedGame=1.
    QCOMPARE(setting(QStringLiteral("FillBlankDefaults"), QStringLiteral("TimedGame")), QStringLiteral("1"));
}

void TestLaunch::resetScore_data()
{
    QTest::addColumn<QString>("closeWith");
    QTest::addColumn<QString>("won");
    QTest::addColumn<QString>("lost");
    QTest::newRow("Cancel keeps the stored score") << QStringLiteral("cmdCancel") << QStringLiteral("3") << QStringLiteral("4");
    QTest::newRow("OK stores the reset") << QStringLiteral("cmdOK") << QStringLiteral("0") << QStringLiteral("0");
}

void TestLaunch::resetScore()
{
    QFETCH(QString, closeWith);
    QFETCH(QString, won);
    QFETCH(QString, lost);
    writeSettingsText(*folder, QStringLiteral("[FillBlankDefaults]\nGamesWon=3\nGamesLost=4\n"));
    PipOptions options;
    options.show();
    click(&options, "ResetWonLost");
    // Resetting shows zeros at once, before anything is stored.
    QCOMPARE(options.findChild<QLabel*>(QStringLiteral("WonLabel"))->text(), QStringLiteral("0"));
    QCOMPARE(options.findChild<QLabel*>(QStringLiteral("LostLabel"))->text(), QStringLiteral("0"));
    // Cancel keeps the stored 3 and 4, while OK stores the zeros.
    click(&options, qPrintable(closeWith));
    QCOMPARE(setting(QStringLiteral("FillBlankDefaults"), QStringLiteral("GamesWon")), won);
    QCOMPARE(setting(QStringLiteral("FillBlankDefaults"), QStringLiteral("GamesLost")), lost);
}

// Creates the application and runs every private slot in order, with init and cleanup around each.
QTEST_MAIN(TestLaunch)
#include "test_launch.moc"
