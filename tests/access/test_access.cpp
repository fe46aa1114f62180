// What a learner with a screen reader or without a mouse meets in every
// window: each control that takes the keyboard focus has a name a screen
// reader can say.

#include "app/HelpWindow.h"
#include "app/ShellServices.h"
#include "app/SplashScreen.h"
#include "app/core/MainProgram.h"
#include "app/core/Mnemonics.h"
#include "app/core/ProgramExit.h"
#include "app/core/TimeScale.h"
#include "app/core/WindowAccessible.h"
#include "app/core/WindowKeys.h"
#include "notebook/DetailTab.h"
#include "notebook/Notebook.h"
#include "notebook/SummaryTab.h"
#include "tests/support/SpeechRecorder.h"
#include "launch/GameLauncher.h"
#include "launch/GameStartDialog.h"
#include "launch/PipOptions.h"
#include "launch/RestoreBackupDialog.h"
#include "notebook/AddWordWizard.h"
#include "notebook/PipWindow.h"
#include "notebook/ProgressView.h"
#include "store/GameWords.h"
#include "store/NotebookBackup.h"
#include "store/TopicManager.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"
#include "wordsets/WordSetFiles.h"
#include "wordsets/WordSetImport.h"
#include "wordsets/dialogs/WordSetExportDialog.h"
#include "wordsets/dialogs/WordSetImportDialog.h"
#include "wordsets/dialogs/WordSetProgressDialog.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

// Builds the path shown in failure messages. It walks from w up through its parents and stops
// after the first window. Each step uses the widget's object name, or its class name when the
// object name is empty. For example, an unnamed QLineEdit in a frame named "detailFrame" inside a
// window named "PipWindow" gives "PipWindow/detailFrame/QLineEdit".
QString describe(const QWidget* w)
{
    QStringList path;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        path.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                               : p->objectName());
        // Stopping at the first window names a control from its own window, even when that window
        // has a parent window.
        if (p->isWindow())
            break;
    }
    return path.join(QLatin1Char('/'));
}

// An accessible child counts as visible only when its state is neither invisible, disabled nor
// offscreen; any one of the three leaves it out of the name check.
bool shown(const QAccessibleInterface* iface)
{
    const QAccessible::State state = iface->state();
    return !state.invisible && !state.disabled && !state.offscreen;
}

// Accessible children that are no widgets of their own (grid cells, list
// rows, tiles drawn by one widget): those the focus can reach need a name.
void walkChildren(QAccessibleInterface* iface, const QString& where, QStringList& missing, int depth = 0)
{
    // Recursion is bounded to depths 0 through 8, so a very deep accessible tree cannot run the
    // walk on without end.
    if (!iface || depth > 8)
        return;
    const int count = iface->childCount();
    // Item views' rows and cells may well be empty (a blank line, an empty
    // table cell); only children drawn by the program's own widgets count.
    if (qobject_cast<QAbstractItemView*>(iface->object()))
        return;
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface* child = iface->child(i);
        // child(i) may give null. A child backed by a QObject is a widget, and namelessControls
        // checks widgets in their own turn, so neither case is looked at here.
        if (!child || child->object()) // a widget: checked as one
            continue;
        // A child is reported only when it is focusable, shown and has a blank name. The entry
        // gives the parent's path, the child's index and its numeric role.
        if (child->state().focusable && shown(child) && child->text(QAccessible::Name).trimmed().isEmpty())
            missing << QStringLiteral("%1 child %2 (role %3)").arg(where).arg(i).arg(int(child->role()));
        // The walk goes on below every child, reported or not, so a nameless child's own children
        // are checked too.
        walkChildren(child, where, missing, depth + 1);
    }
}

// Every control of the window the keyboard can reach that has no name.
QStringList namelessControls(QWidget* window)
{
    // Runs pending events first, so visibility and accessible states match the state the caller
    // has just put the window into.
    QApplication::processEvents();
    QStringList missing;
    // findChildren returns every descendant but not the window itself, so the window is prepended
    // to be checked as well.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : std::as_const(widgets)) {
        // Skips widgets that belong to another top-level window parented to this one, and hidden
        // ones such as the pages of a stack that are not current.
        if (w->window() != window || !w->isVisible())
            continue;
        // When no accessible interface exists, the children are not walked. A focusable widget
        // without one is still reported at the name check below.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (iface)
            walkChildren(iface, describe(w), missing);
        // A control that hands its focus to another (a spin box's text) is
        // named through that one.
        if (w->focusPolicy() == Qt::NoFocus || !w->isEnabled())
            continue;
        // A tab widget hands the focus to its tab bar but tells screen
        // readers it has the focus too: it needs a name of its own.
        if (w->focusProxy() && !qobject_cast<QTabWidget*>(w))
            continue;
        // A name made only of blanks counts as missing, the same as no name at all.
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            missing << describe(w);
    }
    return missing;
}

// Letters that two controls shown at once both claim for Alt.
QStringList duplicateMnemonics(QWidget* window)
{
    // Maps each Alt letter to the description of every control claiming it. A letter with more
    // than one entry is a clash.
    QMultiHash<QChar, QString> owners;
    const auto note = [&owners](const QString& text, const QString& who) {
        // Texts for which mnemonicLetter gives a null QChar claim no letter and are not recorded.
        const QChar letter = mnemonicLetter(text);
        if (!letter.isNull())
            owners.insert(letter, who + QStringLiteral(" \"") + text + QLatin1Char('"'));
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisible())
            continue;
        // Buttons are tested first. A label counts only when it has a buddy, because in Qt a
        // label's Alt letter moves the focus only to its buddy.
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            note(button->text(), describe(w));
        else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            note(label->text(), describe(w));
        else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            // Every tab of a tab bar claims its own letter, all under the bar's one path, so two
            // tabs of the same bar can clash with each other.
            for (int i = 0; i < bar->count(); ++i)
                note(bar->tabText(i), describe(w));
        }
    }
    QStringList clashes;
    // uniqueKeys gives each letter once. A letter with two owners yields a line such as "Alt+S:
    // <path> \"&Save\", <path> \"&Speak\"".
    for (const QChar letter : owners.uniqueKeys()) {
        if (owners.count(letter) > 1)
            clashes << QStringLiteral("Alt+%1: %2").arg(letter, QStringList(owners.values(letter)).join(QStringLiteral(", ")));
    }
    return clashes;
}

// Waits while processing events, so timers and queued work from the last step can run. 50 ms is
// the default.
void settle(int ms = 50)
{
    QTest::qWait(ms);
}

} // namespace

// Qt Test case that opens the program's windows over a small test database and checks names, Alt
// keys, keyboard paths and what screen readers are told.
class TestAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and sets up a fresh program folder, prompt recorder and
    // program settings.
    void init();
    // Runs after each test function and closes and frees whatever the test left behind.
    void cleanup();
    void everyControlNamedWithItsOwnAltKey_data();
    void everyControlNamedWithItsOwnAltKey();
    void memoryTileSaysItsFace();
    void picBlankSaysItsSentence();
    void closeKeys_data();
    void closeKeys();
    void quitKeyFromEveryWindow_data();
    void quitKeyFromEveryWindow();
    void gamesMenuOpensWithAltDown();
    void detailFieldMenuWhileEditing();
    void picBlankButtonsFromTheKeyboard();
    void windowsAreWindows();
    void memoryPlayStartsOnATile();
    void toolbarButtonsByTab();
    void fillBlankGuessSaysItsSentence();
    void wizardPromptKeepsItsAltKey();
    void optionsPagesEachHaveTheirAltKeys();

private:
    // The program folder built from small.sql; the database queries of quitKeyFromEveryWindow read
    // it.
    std::unique_ptr<TestProgramFolder> m_folder;
    // Records each prompt shown and answers it from the queue messageAnswers, so no dialog waits
    // for a person.
    std::unique_ptr<TestPrompts> m_prompts;
};

void TestAccess::init()
{
    // The accessibility hook is installed before any window is made, so every window built later
    // is described through it.
    installWindowAccessible();
    m_folder = std::make_unique<TestProgramFolder>(QStringLiteral("small.sql"));
    // QVERIFY returns from init on failure, so the topics are loaded only once the folder is in
    // place and valid.
    QVERIFY(m_folder->isValid());
    m_prompts = std::make_unique<TestPrompts>();
    loadTopics();
    MainProgram& mp = mainProgram();
    mp.currentTopic = 0;
    mp.wordSource = 2; // all topics: every game has words enough
    mp.allowDeleteWordsTopics = 1;
    mp.allowAddRemoveHotlist = 1;
    mp.hotlistMax = 30;
    mp.defaultGame = QStringLiteral("Memory");
    // Previews and wipes pass in moments.
    setTimeScale(0.02);
}

void TestAccess::cleanup()
{
    // Every visible top-level window is closed, so no window from one test stays open into the
    // next.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            top->close();
    }
    // HelpWindow::current() is null when no help page is open. When it is not null, the window is
    // deleted outright.
    if (HelpWindow* help = HelpWindow::current())
        delete help;
    // qWait also delivers deferred deletions, so windows closed with WA_DeleteOnClose or
    // deleteLater are gone before the folder they may use is removed.
    QTest::qWait(20);
    m_prompts.reset();
    m_folder.reset();
    // Restores normal speed, which memoryPlayStartsOnATile and init both change.
    setTimeScale(1);
}

// Each row opens one window and looks at it in each of its states.
using Walk = std::function<void(QStringList& missing)>;
// Registers the std::function type so a lambda can be stored in a QTest data column and fetched by
// everyControlNamedWithItsOwnAltKey.
Q_DECLARE_METATYPE(Walk)

void TestAccess::everyControlNamedWithItsOwnAltKey_data()
{
    QTest::addColumn<Walk>("walk");
    // Prefixes each finding with the state being looked at, for example "detail editing:
    // PipWindow/.../QLineEdit". This keeps the states of one window apart in the report.
    const auto look = [](QStringList& missing, QWidget* window, const QString& state) {
        for (const QString& control : namelessControls(window))
            missing << state + QStringLiteral(": ") + control;
        for (const QString& clash : duplicateMnemonics(window))
            missing << state + QStringLiteral(": ") + clash;
    };

    QTest::newRow("splash") << Walk([look](QStringList& missing) {
        SplashScreen splash;
        splash.show();
        look(missing, &splash, QStringLiteral("splash"));
    });
    // Selecting row 0 gives the detail tab a word to show. The walk then covers summary, locked
    // detail, editing detail and a new word, and ends in cancelEdit, so no edit is open when the
    // window is destroyed at the end of the lambda.
    QTest::newRow("notebook") << Walk([look](QStringList& missing) {
        PipWindow window;
        window.show();
        settle();
        window.summary()->WordsList->setCurrentRow(0);
        look(missing, &window, QStringLiteral("summary"));
        window.tabs()->setCurrentIndex(PipWindow::detailTab);
        look(missing, &window, QStringLiteral("detail locked"));
        window.button(QStringLiteral("recordLockButton"))->trigger();
        look(missing, &window, QStringLiteral("detail editing"));
        window.cancelEdit();
        window.tabs()->setCurrentIndex(PipWindow::summaryTab);
        window.button(QStringLiteral("addWordButton"))->trigger();
        look(missing, &window, QStringLiteral("new word"));
        window.cancelEdit();
    });
    QTest::newRow("wizard") << Walk([look](QStringList& missing) {
        // Made on the heap with WA_DeleteOnClose. After the seven steps (0 to 6) it is hidden and
        // handed to deleteLater, so cleanup's qWait removes it.
        auto* wizard = new AddWordWizard;
        wizard->setAttribute(Qt::WA_DeleteOnClose);
        wizard->show();
        for (int step = 0; step < 7; ++step) { // word, type, topic, meaning, example, own example, notes
            wizard->showStep(step);
            look(missing, wizard, QStringLiteral("step %1").arg(step));
        }
        wizard->hide();
        wizard->deleteLater();
    });
    QTest::newRow("options") << Walk([look](QStringList& missing) {
        // The options are first opened with the caller set to "PipWindow", then once for each
        // game's name. The last line restores "PipWindow" so the rows that follow see that value.
        mainProgram().optionsCaller = QStringLiteral("PipWindow");
        PipOptions options;
        options.show();
        auto* tabs = options.findChild<QTabWidget*>(QStringLiteral("optionsTabs"));
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            look(missing, &options, QStringLiteral("tab %1").arg(tab));
        }
        for (const QString& game : gameNames()) {
            // Each game has a tool button named after it. Clicking it shows that game's page on
            // the Games tab before the window is looked at.
            options.findChild<QToolButton*>(game)->click();
            look(missing, &options, QStringLiteral("games tab, ") + game);
        }
        options.hide();
        for (const QString& game : gameNames()) {
            mainProgram().optionsCaller = game;
            PipOptions gameOptions;
            gameOptions.show();
            look(missing, &gameOptions, QStringLiteral("options for ") + game);
            gameOptions.hide();
        }
        mainProgram().optionsCaller = QStringLiteral("PipWindow");
    });
    QTest::newRow("start dialog") << Walk([look](QStringList& missing) {
        GameStartDialog dialog;
        dialog.show();
        look(missing, &dialog, QStringLiteral("start dialog"));
        dialog.hide();
    });
    for (const QString& game : gameNames()) {
        // One row per game, named after the game. game is captured by value because the lambda
        // runs after this loop has ended.
        QTest::newRow(qPrintable(game)) << Walk([look, game](QStringList& missing) {
            const auto words = loadGameWords(mainProgram().wordSource);
            // A failed QVERIFY returns only from this lambda. The test function then sees
            // currentTestFailed and stops without its own check.
            QVERIFY(words);
            QPointer<QWidget> window = createGameWindow(game, *words);
            window->show();
            settle(300);
            // Checked through the QPointer after the 300 ms wait, so a window deleted meanwhile
            // fails here instead of being used.
            QVERIFY(window);
            look(missing, window, game);
            window->close();
        });
    }
    QTest::newRow("help") << Walk([look](QStringList& missing) {
        // The help folder's path comes from GLOSSAROO_HELP_DIR.
        HelpWindow* help = HelpWindow::showPage(QStringLiteral(GLOSSAROO_HELP_DIR "/index.html"));
        look(missing, help, QStringLiteral("help"));
    });
    QTest::newRow("progress") << Walk([look](QStringList& missing) {
        ProgressView view;
        view.show();
        look(missing, &view, QStringLiteral("progress"));
    });
    QTest::newRow("restore backup") << Walk([look](QStringList& missing) {
        BackupInfo one;
        one.folder = QStringLiteral("/nowhere/2026-12-01_0900_daily");
        one.made = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
        one.reason = QStringLiteral("daily");
        one.wordCount = 12;
        // The second entry copies the first and differs in reason and in being a day later, so the
        // dialog lists two distinct backups.
        BackupInfo two = one;
        two.reason = QStringLiteral("manual");
        two.made = two.made.addDays(1);
        RestoreBackupDialog dialog({one, two});
        dialog.show();
        look(missing, &dialog, QStringLiteral("restore backup"));
    });
    QTest::newRow("word set dialogs") << Walk([look](QStringList& missing) {
        // The CSV file lives in a temporary folder. Its header line and two word lines end in
        // CRLF.
        QTemporaryDir files;
        const QString csv = files.filePath(QStringLiteral("Kitchen words.csv"));
        QFile text(csv);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Front,Back\r\nbread,a food\r\nkettle,a pot\r\n");
        text.close();
        {
            WordSetImportDialog dialog(readWordSetSource(csv), QStringLiteral("Kitchen words.csv"));
            // preview() is called before show(), so the dialog is looked at with its preview
            // filled.
            dialog.preview();
            dialog.show();
            look(missing, &dialog, QStringLiteral("import"));
        }
        {
            WordSet set;
            set.topics = {QStringLiteral("Many")};
            WordSetWord w;
            w.word.name = QStringLiteral("word");
            w.word.topic = QStringLiteral("Many");
            set.words.append(w);
            // The import holds one word in topic "Many" and uses ExistingWords::Skip. It is
            // cancelled after the look so it does not run on past the block.
            WordSetImport import(set, ExistingWords::Skip);
            WordSetProgressDialog dialog(import, QStringLiteral("Import Words"));
            dialog.show();
            look(missing, &dialog, QStringLiteral("progress"));
            import.cancel();
        }
        {
            WordSetExportDialog dialog;
            dialog.show();
            look(missing, &dialog, QStringLiteral("export"));
        }
    });
}

void TestAccess::everyControlNamedWithItsOwnAltKey()
{
    // Runs the row's walk, which opens its window and adds every finding to missing.
    QFETCH(Walk, walk);
    QStringList missing;
    walk(missing);
    // A QVERIFY that failed inside the walk has already recorded a failure, so the summary check
    // is skipped.
    if (QTest::currentTestFailed())
        return;
    // Lists every finding, one per line, in a single failure message.
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("controls without a name or sharing an Alt key:\n  ") + missing.join(QStringLiteral("\n  "))));
}

// Opens a game window on the words of all topics and waits for its first
// board.
QWidget* openGame(const QString& game)
{
    // Returns null when the words cannot be loaded, or when the window never becomes active. The
    // callers' QVERIFY then fails.
    const auto words = loadGameWords(mainProgram().wordSource);
    if (!words)
        return nullptr;
    QWidget* window = createGameWindow(game, *words);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    // Gives the game 100 ms to build its first board after it becomes active.
    QTest::qWait(100);
    return window;
}

void TestAccess::memoryTileSaysItsFace()
{
    // Word tiles match word tiles (match type 0): each tile shows a name.
    QPointer<QWidget> game = openGame(QStringLiteral("Memory"));
    // openGame may return null; the QPointer also turns null if the game deletes itself.
    QVERIFY(game);
    auto* face = game->findChild<QWidget*>(QStringLiteral("lblCard_0"));
    auto* text = game->findChild<QLabel*>(QStringLiteral("Label1_0"));
    QVERIFY(face && text);
    // While the preview shows the faces, the tile's description starts with its position, "Word 1
    // of" followed by the count.
    QVERIFY(face->accessibleDescription().startsWith(QStringLiteral("Word 1 of")));
    // Once the preview is over the tile is face down, and says so.
    QTRY_VERIFY_WITH_TIMEOUT(text->text().isEmpty() && face->isEnabled(), 15000);
    // A face-down tile is named "Hidden" and not by the word it hides.
    QCOMPARE(QAccessible::queryAccessibleInterface(face)->text(QAccessible::Name), QStringLiteral("Hidden"));

    // Turned from the keyboard, it says the word on its face.
    face->setFocus(Qt::TabFocusReason);
    // Space on the focused tile turns it. Its name then equals the text its label shows.
    QTest::keyClick(face, Qt::Key_Space);
    QVERIFY(!text->text().isEmpty());
    QCOMPARE(QAccessible::queryAccessibleInterface(face)->text(QAccessible::Name), text->text());
    game->close();
}

void TestAccess::picBlankSaysItsSentence()
{
    QPointer<QWidget> game = openGame(QStringLiteral("PicBlank"));
    QVERIFY(game);
    auto* letters = game->findChild<QWidget*>(QStringLiteral("picHangman"));
    auto* sentence = game->findChild<QLabel*>(QStringLiteral("lblSent"));
    // Waits for the sentence with blanks before anything is read, since the board is set up after
    // the window opens.
    QTRY_VERIFY(sentence->text().contains(QLatin1Char('_')));
    QCOMPARE(QAccessible::queryAccessibleInterface(letters)->text(QAccessible::Name), QStringLiteral("Guess a letter"));
    const QString spoken = QAccessible::queryAccessibleInterface(sentence)->text(QAccessible::Name);
    // The spoken sentence has the word "blank" in place of each underscore and no underscore left.
    QVERIFY2(spoken.contains(QStringLiteral("blank")) && !spoken.contains(QLatin1Char('_')), qPrintable(spoken));
    // The letters widget's description ends with the same spoken sentence, so a learner on that
    // widget hears it too.
    QVERIFY(QAccessible::queryAccessibleInterface(letters)->text(QAccessible::Description).endsWith(spoken));
    // A hint reveals a letter: one blank fewer is said.
    const int blanks = spoken.count(QStringLiteral("blank"));
    // The check reads the sentence's name again straight after the click, so the hint must update
    // it at once.
    game->findChild<QPushButton*>(QStringLiteral("cmdHint"))->click();
    const QString after = QAccessible::queryAccessibleInterface(sentence)->text(QAccessible::Name);
    QVERIFY2(after.count(QStringLiteral("blank")) < blanks, qPrintable(after));
    game->close();
}

void TestAccess::closeKeys_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeySequence>("key");
    // Two rows per game, one for Escape and one for Ctrl+W; the help window adds only an Escape
    // row.
    for (const QString& game : gameNames()) {
        QTest::newRow(qPrintable(game + QStringLiteral(", Escape"))) << game << QKeySequence(Qt::Key_Escape);
        QTest::newRow(qPrintable(game + QStringLiteral(", Ctrl+W"))) << game << QKeySequence(Qt::CTRL | Qt::Key_W);
    }
    QTest::newRow("help, Escape") << QStringLiteral("help") << QKeySequence(Qt::Key_Escape);
}

void TestAccess::closeKeys()
{
    QFETCH(QString, window);
    QFETCH(QKeySequence, key);
    QPointer<QWidget> shown;
    if (window == QLatin1String("help")) {
        shown = HelpWindow::showPage(QStringLiteral(GLOSSAROO_HELP_DIR "/index.html"));
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
    } else {
        shown = openGame(window);
    }
    QVERIFY(shown);
    // The key goes to the focused widget, or to the window itself when nothing has the focus.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : shown.data();
    QTest::keySequence(focus, key);
    // Passes when the window is either deleted (the QPointer is null) or hidden.
    QTRY_VERIFY(!shown || !shown->isVisible());
}

void TestAccess::quitKeyFromEveryWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<PromptAnswer>("answer");
    QTest::addColumn<bool>("ends");
    // Five windows times two answers give ten rows. Yes is expected to end the program and Cancel
    // to keep it running.
    for (const char* window : {"notebook", "help", "VoziZavev", "FillBlank", "options"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, word saved").arg(QLatin1String(window))))
            << QString(QLatin1String(window)) << PromptAnswer::Yes << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, learner stays").arg(QLatin1String(window))))
            << QString(QLatin1String(window)) << PromptAnswer::Cancel << false;
    }
}

void TestAccess::quitKeyFromEveryWindow()
{
    QFETCH(QString, window);
    QFETCH(PromptAnswer, answer);
    QFETCH(bool, ends);
    installProgramQuitKey();
    int endings = 0;
    // counter is the context object of the connection, so the connection ends when counter goes
    // out of scope at the end of the test.
    QObject counter;
    // endings counts each emission of ProgramExit::ending. It must be 1 when the program ends and
    // 0 otherwise.
    connect(&ProgramExit::instance(), &ProgramExit::ending, &counter, [&] { ++endings; });
    showNotebookWindow();
    auto* notebook = qobject_cast<PipWindow*>(notebookWindow());
    QVERIFY(notebook);
    QVERIFY(QTest::qWaitForWindowActive(notebook));
    notebook->summary()->WordsList->setCurrentRow(0);
    // The detail tab with row 0 selected is the state that the lock button unlocks for editing.
    notebook->tabs()->setCurrentIndex(PipWindow::detailTab);
    // The notebook with a word being edited: quitting asks about it. (It
    // is unlocked once the other window is in front: leaving the notebook
    // for a game asks on its own.)
    const auto unlock = [&] {
        notebook->button(QStringLiteral("recordLockButton"))->trigger();
        notebook->detail()->WordNote->setPlainText(QStringLiteral("a note not saved yet"));
        // Queues the answer for the single prompt that Ctrl+Q is expected to raise.
        m_prompts->messageAnswers.enqueue(answer);
    };

    QPointer<QWidget> front;
    if (window == QLatin1String("notebook")) {
        front = notebook;
    } else if (window == QLatin1String("help")) {
        front = HelpWindow::showPage(QStringLiteral(GLOSSAROO_HELP_DIR "/index.html"));
    } else if (window == QLatin1String("options")) {
        // The options dialog is parented to the notebook, made modal and deleted on close. This
        // checks that Ctrl+Q works while a modal dialog is in front.
        auto* options = new PipOptions(notebook);
        options->setAttribute(Qt::WA_DeleteOnClose);
        options->setModal(true);
        front = options;
    } else {
        front = openGame(window);
    }
    QVERIFY(front);
    front->show();
    front->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(front));
    // Unlocking happens only after the front window is active, so leaving the notebook raises no
    // prompt of its own. The check below confirms that no prompt came before the key.
    unlock();
    QVERIFY(m_prompts->records.isEmpty());
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : front.data();
    QTest::keySequence(focus, QKeySequence(Qt::CTRL | Qt::Key_Q));

    // Exactly one prompt must appear, the question about unsaved changes, whatever window had the
    // focus.
    QCOMPARE(m_prompts->records.size(), 1);
    QCOMPARE(m_prompts->records[0].title, QStringLiteral("Cancel Changes?"));
    QCOMPARE(endings, ends ? 1 : 0);
    // When the program ends, the edit was closed, so the session is no longer unlocked. With
    // Cancel the learner stays, still editing.
    QCOMPARE(notebook->session().unlocked(), !ends);
    if (ends) {
        // The word was saved on the way out.
        QCOMPARE(m_folder->rows(QStringLiteral("SELECT wordnote FROM Words WHERE wordnote = 'a note not saved yet'")).size(), 1);
    }
    if (front && front != notebook)
        front->close();
    // The word is still unlocked, so No is queued for any prompt cancelEdit shows before the
    // notebook is deleted.
    if (!ends) {
        m_prompts->messageAnswers.enqueue(PromptAnswer::No);
        notebook->cancelEdit();
    }
    installQuitKey(nullptr);
    delete notebook;
}

void TestAccess::gamesMenuOpensWithAltDown()
{
    PipWindow window;
    window.show();
    window.activateWindow();
    // Waits until the window is active, so the keys below reach it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.summary()->WordsList->setFocus();
    auto* menu = window.findChild<QMenu*>(QStringLiteral("gamesMenu"));
    // The menu runs until it is closed: it is looked at while it is open.
    QStringList items;
    // The menu runs its own event loop and blocks the key click below until it closes. A timer
    // queued beforehand reads its actions and active item while it is open, then closes it.
    QTimer::singleShot(50, menu, [&] {
        if (QApplication::activePopupWidget() == menu) {
            for (const QAction* action : menu->actions())
                items << action->text();
            // Opened from the keyboard, the menu starts on its first game.
            if (menu->activeAction())
                items << QStringLiteral("active: ") + menu->activeAction()->text();
        }
        menu->close();
    });
    QTest::keyClick(window.summary()->WordsList, Qt::Key_Down, Qt::AltModifier);
    // Expected: every game name in order, then "active: " followed by the first game's name.
    QCOMPARE(items, gameNames() + QStringList{QStringLiteral("active: ") + gameNames().constFirst()});
    // In the topic list, Alt+Down still opens the list of topics.
    QComboBox* topics = window.summary()->TopicsPopup;
    topics->setFocus();
    QTest::keyClick(topics, Qt::Key_Down, Qt::AltModifier);
    // Alt+Down on the combo box opens its own popup and not the games menu.
    QTRY_VERIFY(topics->view()->isVisible());
    QVERIFY(!menu->isVisible());
    topics->hidePopup();
}

void TestAccess::detailFieldMenuWhileEditing()
{
    // Records every text the program speaks in place of sending it to speech, so spoken can be
    // compared.
    SpeechRecorder speech;
    PipWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.summary()->WordsList->setCurrentRow(0);
    window.tabs()->setCurrentIndex(PipWindow::detailTab);
    QPlainTextEdit* meaning = window.detail()->WordMeaning;
    QLineEdit* name = window.detail()->WordName;
    QVERIFY(!meaning->toPlainText().isEmpty());

    // Locked: the right button speaks, no menu.
    QTest::mousePress(meaning->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    // While the record is locked, a right press on the meaning field speaks its whole text once
    // and opens no popup.
    QCOMPARE(speech.spoken, QStringList{meaning->toPlainText()});
    QVERIFY(!QApplication::activePopupWidget());

    // Editing: the field's own menu with Speak added, in both kinds of field.
    window.button(QStringLiteral("recordLockButton"))->trigger();
    QVERIFY(window.session().unlocked());
    for (QWidget* field : {static_cast<QWidget*>(meaning), static_cast<QWidget*>(name)}) {
        speech.spoken.clear();
        // A QPlainTextEdit receives mouse input through its viewport, while a QLineEdit receives
        // it itself.
        QWidget* target = field == meaning ? meaning->viewport() : field;
        QTest::mousePress(target, Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(speech.spoken.isEmpty());
        // A context-menu event is sent directly to ask for the menu, because the right press alone
        // is expected not to speak or open one while editing.
        QContextMenuEvent ask(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &ask);
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList items;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                items << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        }
        for (const char* item : {"Cut", "Copy", "Paste", "Select All", "Speak"})
            QVERIFY2(items.contains(QLatin1String(item)), qPrintable(items.join(QLatin1Char(','))));
        QCOMPARE(items.last(), QStringLiteral("Speak"));
        // Speak is the last action. Triggering it must speak exactly once.
        menu->actions().last()->trigger();
        menu->close();
        QCOMPARE(speech.spoken.size(), 1);
        // The keyboard's menu key opens it too.
        QTest::keyClick(target, Qt::Key_Menu);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        QApplication::activePopupWidget()->close();
    }
    m_prompts->messageAnswers.enqueue(PromptAnswer::No);
    window.cancelEdit();
}

void TestAccess::picBlankButtonsFromTheKeyboard()
{
    QPointer<QWidget> game = openGame(QStringLiteral("PicBlank"));
    QVERIFY(game);
    auto* sentence = game->findChild<QLabel*>(QStringLiteral("lblSent"));
    QTRY_VERIFY(sentence->text().contains(QLatin1Char('_')));
    // Tab reaches New, Hint and Quit.
    QStringList reached;
    // Six Tab presses from the focused widget, noting each widget that takes the focus. Each
    // button checked below must be among them.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    for (const char* button : {"cmdNew", "cmdHint", "cmdQuit", "picHangman"})
        QVERIFY2(reached.contains(QLatin1String(button)), qPrintable(reached.join(QLatin1Char(','))));
    // Ctrl+H gives a letter, Ctrl+N a new word; the letters still go to the game.
    game->findChild<QWidget*>(QStringLiteral("picHangman"))->setFocus();
    // Counts the blanks before Ctrl+H, so the hint's revealed letter shows as one blank fewer.
    const int blanks = sentence->text().count(QLatin1Char('_'));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    // A button's key presses it as a click would, shown pressed a moment.
    QTRY_VERIFY2(sentence->text().count(QLatin1Char('_')) < blanks, qPrintable(sentence->text()));
    // The shortcut presses the button without taking the focus from the letters widget.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("picHangman"));
    // The spy counts the New button's clicked signal, so Ctrl+N must click it as the mouse would.
    QSignalSpy newWord(game->findChild<QPushButton*>(QStringLiteral("cmdNew")), &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    QTRY_COMPARE(newWord.count(), 1);
    // The new word starts with every letter blank and the letters going to it.
    QVERIFY(!game->findChild<QLabel*>(QStringLiteral("lblResult"))->isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("picHangman"));
    game->close();
}

void TestAccess::windowsAreWindows()
{
    // A window made from a plain widget is a window to a screen reader,
    // named by its title; dialogs and the notebook were so already.
    QList<QPointer<QWidget>> windows;
    SplashScreen splash;
    splash.show();
    windows << &splash;
    windows << HelpWindow::showPage(QStringLiteral(GLOSSAROO_HELP_DIR "/index.html"));
    auto* wizard = new AddWordWizard;
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->show();
    windows << wizard;
    for (const QString& game : gameNames()) {
        const auto words = loadGameWords(mainProgram().wordSource);
        QVERIFY(words);
        QWidget* window = createGameWindow(game, *words);
        window->show();
        windows << window;
    }
    // splash and notebook live on the stack and are destroyed at the end of the function, so the
    // closing loop below leaves them out.
    PipWindow notebook;
    notebook.show();
    windows << &notebook;
    settle();
    for (const QPointer<QWidget>& window : std::as_const(windows)) {
        QVERIFY(window);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
        QVERIFY(iface);
        // Every window, the plain-widget ones included, must report the Window role, and its
        // accessible name must equal its title.
        QVERIFY2(iface->role() == QAccessible::Window, qPrintable(describe(window) + QStringLiteral(" role %1").arg(int(iface->role()))));
        QCOMPARE(iface->text(QAccessible::Name), window->windowTitle());
    }
    // Its controls stay as they were.
    QCOMPARE(QAccessible::queryAccessibleInterface(notebook.summary()->WordsList)->role(), QAccessible::List);
    // The other windows are closed in reverse order of opening.
    for (int i = windows.size() - 1; i >= 0; --i) {
        if (windows[i] && windows[i] != &notebook && windows[i] != &splash)
            windows[i]->close();
    }
}

void TestAccess::memoryPlayStartsOnATile()
{
    // A preview long enough to note every face (word tiles match word tiles).
    setTimeScale(0.2);
    QPointer<QWidget> game = openGame(QStringLiteral("Memory"));
    QVERIFY(game);
    auto* first = game->findChild<QWidget*>(QStringLiteral("lblCard_0"));
    QVERIFY(first);
    QCOMPARE(QAccessible::queryAccessibleInterface(first)->role(), QAccessible::Button);
    QStringList faces;
    // Reads the face labels Label1_0, Label1_1, and so on, until one is missing or hidden.
    for (int i = 0;; ++i) {
        auto* face = game->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i));
        if (!face || !face->isVisible())
            break;
        faces << face->text();
    }
    // Eight faces give four pairs, for example. More than one pair and no empty face are required
    // for the search below.
    const int pairs = int(faces.size()) / 2;
    QVERIFY2(pairs > 1 && !faces.contains(QString()), qPrintable(faces.join(QLatin1Char(','))));
    // The preview holds the tiles and hides the buttons; when it is over the
    // keyboard is on the first tile, so Space turns it at once.
    QTRY_VERIFY_WITH_TIMEOUT(first->isEnabled() && QAccessible::queryAccessibleInterface(first)->text(QAccessible::Name) == QStringLiteral("Hidden"), 15000);
    QTRY_COMPARE(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Space);
    auto* text = game->findChild<QLabel*>(QStringLiteral("Label1_0"));
    QVERIFY(!text->text().isEmpty());
    // The turned tile keeps the focus, saying its face, and is pressed no
    // more; Tab goes on to the next tile, and the turned one is left out of
    // the round from then on.
    QCOMPARE(QApplication::focusWidget(), first);
    QAccessibleInterface* tile = QAccessible::queryAccessibleInterface(first);
    QCOMPARE(tile->text(QAccessible::Name), text->text());
    QVERIFY(tile->state().focused);
    // A second Space on the turned tile must not turn it back: its name still equals its face.
    QTest::keyClick(first, Qt::Key_Space);
    QCOMPARE(tile->text(QAccessible::Name), text->text());
    QTest::keyClick(first, Qt::Key_Tab);
    QWidget* second = QApplication::focusWidget();
    QVERIFY(second && second != first && second->objectName().startsWith(QStringLiteral("lblCard_")));
    // After Tab moves on, the turned tile is disabled, so it drops out of the tab order for the
    // round.
    QVERIFY(!first->isEnabled());

    // Turning the answer that matches tells both tiles their pair is found.
    int matchTile = -1;
    // Looks for faces[0] among tiles pairs to 2*pairs-1. For example, with three pairs it searches
    // tiles 3, 4 and 5, and the first tile with the same text is the match.
    for (int i = pairs; i < 2 * pairs && matchTile < 0; ++i) {
        if (faces[i] == faces[0])
            matchTile = i;
    }
    QVERIFY(matchTile >= pairs);
    auto* match = game->findChild<QWidget*>(QStringLiteral("lblCard_%1").arg(matchTile));
    match->setFocus(Qt::TabFocusReason);
    QTest::keyClick(match, Qt::Key_Space);
    for (QWidget* tile : {first, match}) {
        const QString said = QAccessible::queryAccessibleInterface(tile)->text(QAccessible::Description);
        // Both tiles of a found pair must end their description with ", pair found".
        QVERIFY2(said.endsWith(QStringLiteral(", pair found")), qPrintable(said));
    }
    game->close();
}

void TestAccess::toolbarButtonsByTab()
{
    PipWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The window opens on the words.
    QCOMPARE(QApplication::focusWidget(), window.summary()->WordsList);
    QStringList reached;
    // Twenty Tab presses, noting each widget that takes the focus. The joined list is searched for
    // the toolbar order.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    const QString order = reached.join(QLatin1Char(','));
    // The general buttons in the order they are shown, then the others.
    QVERIFY2(order.contains(QStringLiteral("wizardButton,optionsButton,helpButton,progressButton")), qPrintable(order));
    for (const char* button : {"addTopicButton", "addWordButton", "gameButton"})
        QVERIFY2(reached.contains(QLatin1String(button)), qPrintable(order));
    // A click leaves the keyboard where it was.
    QCOMPARE(window.findChild<QToolButton*>(QStringLiteral("helpButton"))->focusPolicy(), Qt::TabFocus);
}

void TestAccess::fillBlankGuessSaysItsSentence()
{
    QPointer<QWidget> game = openGame(QStringLiteral("FillBlank"));
    QVERIFY(game);
    auto* sentence = game->findChild<QLabel*>(QStringLiteral("lblSent"));
    auto* guess = game->findChild<QLineEdit*>(QStringLiteral("txtGuess"));
    QVERIFY(sentence && guess);
    // Waits up to 15 s for the sentence to be shown with its blank.
    QTRY_VERIFY_WITH_TIMEOUT(sentence->isVisible() && sentence->text().contains(QLatin1Char('_')), 15000);
    const QString spoken = QAccessible::queryAccessibleInterface(sentence)->text(QAccessible::Name);
    // The spoken sentence has exactly one "blank" and no underscore.
    QVERIFY2(spoken.count(QStringLiteral("blank")) == 1 && !spoken.contains(QLatin1Char('_')), qPrintable(spoken));
    // The guess field's description starts with "The sentence: " followed by the spoken sentence,
    // so the sentence is heard while typing.
    QCOMPARE(QAccessible::queryAccessibleInterface(guess)->text(QAccessible::Description), QStringLiteral("The sentence: ") + spoken);
    game->close();
}

// The wizard's word prompt changes its text between the steps; back on the
// first step its Alt key reaches the word field again.
void TestAccess::wizardPromptKeepsItsAltKey()
{
    auto* wizard = new AddWordWizard;
    wizard->show();
    QVERIFY(QTest::qWaitForWindowActive(wizard));
    auto* prompt = wizard->findChild<QLabel*>(QStringLiteral("WordPrompt"));
    auto* word = wizard->findChild<QLineEdit*>(QStringLiteral("wordName"));
    // Reads the prompt's Alt letter. A null letter fails at once, with the prompt's text in the
    // message.
    const QChar letter = mnemonicLetter(prompt->text());
    QVERIFY2(!letter.isNull(), qPrintable(prompt->text()));
    // Moves the focus to Cancel, then presses Alt with the letter. Returns true only if the focus
    // lands in the word field.
    const auto altLetter = [&] {
        wizard->findChild<QPushButton*>(QStringLiteral("cancelButton"))->setFocus();
        QTest::keyClick(wizard, letter.toLatin1(), Qt::AltModifier);
        return QApplication::focusWidget() == word;
    };
    QVERIFY(altLetter());
    word->setText(QStringLiteral("harbour"));
    // Entering a word and going to step 1 changes the prompt's text. Step 0 must then give back
    // the same letter and text.
    wizard->showStep(1);
    QVERIFY(!prompt->text().isEmpty());
    wizard->showStep(0);
    QCOMPARE(mnemonicLetter(prompt->text()), letter);
    // The prompt's text without its mnemonic must match the translated step-0 prompt.
    QCOMPARE(withoutMnemonic(prompt->text()), AddWordWizard::tr("Enter or drag the new word into this field:"));
    QVERIFY(altLetter());
    wizard->close();
}

// The options dialog holds more buttons and fields than there are letters;
// each tab page (and each game's page on the Games tab) has its own, so a
// control a learner sees goes without an Alt key only when every letter of
// its text is taken by another one shown, and no two share one.
void TestAccess::optionsPagesEachHaveTheirAltKeys()
{
    PipOptions options;
    options.show();
    QVERIFY(QTest::qWaitForWindowExposed(&options));
    auto* tabs = options.findChild<QTabWidget*>();
    auto* gameFrames = options.findChild<QStackedWidget*>(QStringLiteral("gameFrames"));
    QVERIFY(tabs && gameFrames);
    QStringList faults;
    // Every tab is paired with every game page, because the page showing on the Games tab changes
    // which controls are visible.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        for (int frame = 0; frame < gameFrames->count(); ++frame) {
            gameFrames->setCurrentIndex(frame);
            const QString where = QStringLiteral("tab %1, game page %2: ").arg(tab).arg(frame);
            QStringList texts;
            for (QWidget* w : options.findChildren<QWidget*>()) {
                if (!w->isVisible())
                    continue;
                // Tool buttons are left out of the check for a free letter. duplicateMnemonics
                // below still counts them.
                if (auto* button = qobject_cast<QAbstractButton*>(w); button && !qobject_cast<QToolButton*>(w))
                    texts << button->text();
                else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
                    texts << label->text();
                else if (auto* bar = qobject_cast<QTabBar*>(w)) {
                    for (int i = 0; i < bar->count(); ++i)
                        texts << bar->tabText(i);
                }
            }
            QSet<QChar> used;
            for (const QString& text : std::as_const(texts))
                used << mnemonicLetter(text);
            for (const QString& text : std::as_const(texts)) {
                if (text.trimmed().isEmpty() || !mnemonicLetter(text).isNull())
                    continue;
                // The first letter or digit of the text that is not in the used set is reported.
                // For example, "Sound" with s and o used but u free gives "no Alt key on
                // \"Sound\", though u is free".
                for (const QChar c : text) {
                    if (c.isLetterOrNumber() && !used.contains(c.toLower())) {
                        faults << where + QStringLiteral("no Alt key on \"%1\", though %2 is free").arg(text, c);
                        break;
                    }
                }
            }
            for (const QString& clash : duplicateMnemonics(&options))
                faults << where + clash;
        }
    }
    // All faults from every tab and game page are reported together in one message.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Creates the application and runs each private slot as a test. The moc include is needed because
// a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAccess)
#include "test_access.moc"
