// The notebook window, driven through its real widgets offscreen: window
// states, the Summary tab's lists and confirmations, editing and creating
// words in the Detail tab, pictures, speaking and the keyboard shortcuts.

#include "app/core/MainProgram.h"
#include "app/core/ProgramExit.h"
#include "launch/GameLauncher.h"
#include "notebook/DetailTab.h"
#include "notebook/Notebook.h"
#include "notebook/PipWindow.h"
#include "notebook/SummaryTab.h"
#include "pictures/imageUtilities.h"
#include "store/OpenRow.h"
#include "store/TopicManager.h"
#include "tests/support/SpeechRecorder.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

// Object names of the toolbar buttons in toolbar order. enabledButtons walks this list, so every
// expected list must keep the same order.
const QStringList toolbarKeys = {"hotlistButton", "wizardButton",     "optionsButton", "helpButton",
                                 "addTopicButton", "deleteTopicButton", "addWordButton", "deleteWordButton",
                                 "gameButton"};

// The usable toolbar buttons as the learner finds them (deleting allowed).
const QStringList noTopicsButtons = {"optionsButton", "helpButton", "addTopicButton"};
// An empty topic gets no game and no Delete word, since it has no words.
const QStringList emptyTopicButtons = {"wizardButton",      "optionsButton", "helpButton", "addTopicButton",
                                       "deleteTopicButton", "addWordButton"};
const QStringList browsingButtons = {"wizardButton",      "optionsButton", "helpButton", "addTopicButton",
                                     "deleteTopicButton", "addWordButton", "gameButton"};
// While a word is edited, only the hotlist button and help stay enabled.
const QStringList editingButtons = {"hotlistButton", "helpButton"};

// One notebook window on a temporary program folder, with prompts and speech
// recorded.
struct Notebook
{
    // Builds the program folder from the fixture SQL and sets the shared MainProgram options
    // before the topics load and the window is made. Only these four options are set here; every
    // other field of the shared MainProgram keeps its current value.
    explicit Notebook(const QString& fixture = QStringLiteral("small.sql"), int allowDelete = 1)
        : folder(fixture)
    {
        QVERIFY(folder.isValid());
        MainProgram& mp = mainProgram();
        mp.allowDeleteWordsTopics = allowDelete;
        mp.allowAddRemoveHotlist = 1;
        mp.hotlistMax = 30;
        mp.defaultGame = QStringLiteral("Memory");
        // Topics are loaded before the window exists, so the window starts with the fixture's
        // topics.
        loadTopics();
        window = std::make_unique<PipWindow>();
        // Counts each ending signal. Tests expect 0 while the window stays open and 1 after it
        // closes or exits.
        QObject::connect(&ProgramExit::instance(), &ProgramExit::ending, window.get(), [this] { ++exits; });
        window->show();
        // Waiting until the window is exposed and active means clicks, shortcuts and activation
        // changes behave as they would for a learner.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    SummaryTab* summary() const { return window->summary(); }
    DetailTab* detail() const { return window->detail(); }
    QTabWidget* tabs() const { return window->tabs(); }

    // Reads the enabled state of each toolbar action in toolbarKeys order, so the result can be
    // compared with the ordered lists above.
    QStringList enabledButtons() const
    {
        QStringList keys;
        for (const QString& key : toolbarKeys) {
            if (window->button(key)->isEnabled())
                keys.append(key);
        }
        return keys;
    }

    // Clicks a toolbar button the way the learner does.
    void click(const QString& key) const
    {
        // Looks the button up by object name and requires it visible. A hidden button would take
        // the click without doing what the learner sees.
        auto* button = window->findChild<QToolButton*>(key);
        QVERIFY2(button, qPrintable(key));
        QVERIFY2(button->isVisible(), qPrintable(key));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Sends the key to the focused widget, so shortcuts are tried from wherever the cursor is. It
    // falls back to the window when nothing has focus.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }

    // Requires exactly one row with the exact title, scrolls it into view, and clicks its centre.
    // With twice, a double click follows the single click.
    static void clickRow(QListWidget* list, const QString& title, bool twice = false)
    {
        const QList<QListWidgetItem*> found = list->findItems(title, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(title));
        list->scrollToItem(found.first());
        const QPoint centre = list->visualItemRect(found.first()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        if (twice)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    }

    // Matches by prefix, because the combo shows each topic with its word count, such as "Food
    // (6)". The first matching row is taken.
    void chooseTopic(const QString& name) const
    {
        QComboBox* topics = summary()->TopicsPopup;
        const int row = topics->findText(name, Qt::MatchStartsWith);
        QVERIFY2(row >= 0, qPrintable(name));
        topics->setCurrentIndex(row);
    }

    // Opens a word of a topic in the Detail tab, locked.
    void openWord(const QString& topic, const QString& title) const
    {
        chooseTopic(topic);
        clickRow(summary()->WordsList, title, true);
        QCOMPARE(tabs()->currentIndex(), 1);
    }

    void unlock() const
    {
        click(QStringLiteral("recordLockButton"));
        QCOMPARE(lock(), QStringLiteral("unlocked"));
    }

    // The Detail tab's lock as the learner sees it: "unlocked" when the lock
    // button is pressed, the name can be typed in and save and cancel are
    // offered; "locked" when none of that holds; "mixed" otherwise.
    QString lock() const
    {
        const bool pressed = detail()->recordLockButton->isChecked();
        const bool writable = !detail()->WordName->isReadOnly();
        const bool saveOffered = detail()->saveEditToolbar->isVisibleTo(detail());
        if (pressed && writable && saveOffered)
            return QStringLiteral("unlocked");
        if (!pressed && !writable && !saveOffered)
            return QStringLiteral("locked");
        return QStringLiteral("mixed");
    }

    // Nothing selected in the word list: no word to delete, no Detail tab.
    bool noWordSelected() const
    {
        // All three must hold. A selection cleared in the list but with Delete word still enabled,
        // for example, counts as a word selected.
        return SummaryTab::selectedRow(summary()->WordsList) < 0
            && !window->button(QStringLiteral("deleteWordButton"))->isEnabled() && !tabs()->isTabEnabled(1);
    }

    // The Detail tab's fields for the word it shows.
    QString shownWord() const
    {
        // Joins the name and meaning with '|', the same form storedWord builds in SQL, so the two
        // can be compared directly.
        return detail()->WordName->text() + QLatin1Char('|') + detail()->WordMeaning->toPlainText();
    }

    QString storedWord(int wordNumber) const
    {
        // value(0) gives an empty string when no row has that number.
        return rows(QStringLiteral("SELECT name || '|' || meaning FROM Words WHERE wordnumber = %1").arg(wordNumber))
            .value(0);
    }

    QString selectedTitle(QListWidget* list) const
    {
        const int row = SummaryTab::selectedRow(list);
        // An unselected list gives an empty string, which tests compare with QString().
        return row < 0 ? QString() : list->item(row)->text();
    }

    // One string per result row. The expected values elsewhere show a multi-column row comes back
    // joined with '|'.
    QStringList rows(const QString& sql) const { return folder.rows(sql); }

    // Declared first, so the folder is built before the window and, by reverse order, destroyed
    // after it.
    TestProgramFolder folder;
    TestPrompts prompts;
    SpeechRecorder speech;
    int exits = 0;
    std::unique_ptr<PipWindow> window;
};

// Writes a solid-coloured image of the given size and format into the temporary folder and returns
// its path. The result of save is not checked.
QString makeImage(const QTemporaryDir& dir, const QString& name, QSize size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = dir.filePath(name);
    image.save(path, format);
    return path;
}

} // namespace

class TestNotebook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowStates_data();
    void windowStates();
    void addTopic_data();
    void addTopic();
    void deleteWord();
    void deleteWordWhosePictureIsGone();
    void deleteTopic_data();
    void deleteTopic();
    void hotlistEntryOfAnotherTopic();
    void hotlistButtonStoresTheFlag();
    void fullHotlistSaysWhy();
    void relockWithoutChange();
    void saveEdit_data();
    void saveEdit();
    void refusedNames_data();
    void refusedNames();
    void longNameSavedAs50();
    void longTextsStopAsTyped_data();
    void longTextsStopAsTyped();
    void newWordSaved();
    void newWordStartsAsNoun();
    void newWordDiscarded_data();
    void newWordDiscarded();
    void leavingAnEdit_data();
    void leavingAnEdit();
    void switchingWindowsDuringAnEdit_data();
    void switchingWindowsDuringAnEdit();
    void addPicture_data();
    void addPicture();
    void twoColourPictureKeepsItsColours();
    void unreadablePictureRefused();
    void removePicture_data();
    void removePicture();
    void rightClickSpeaks_data();
    void rightClickSpeaks();
    void shortcutsFollowTheirButtons_data();
    void shortcutsFollowTheirButtons();
    void editingByKeyboard();
    void closingSavesSettings();
};

// ---------------------------------------------------------------------------
// Window states

void TestNotebook::windowStates_data()
{
    // Each row gives a fixture, the deleting option and a comma-separated list of steps. It then
    // gives the lock state, the enabled buttons and whether each tab is usable afterwards.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("allowDelete");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("lock");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<bool>("summaryTab");
    QTest::addColumn<bool>("detailTab");

    const QString small = QStringLiteral("small.sql");
    const QString locked = QStringLiteral("locked");
    const QString unlocked = QStringLiteral("unlocked");
    // The browsing buttons with deleting off: Delete topic goes, everything else stays.
    QStringList browsingNoDelete = browsingButtons;
    browsingNoDelete.removeOne(QStringLiteral("deleteTopicButton"));
    // Adds keys and puts the result back into toolbarKeys order, matching enabledButtons.
    const auto with = [](QStringList keys, const QStringList& more) {
        keys += more;
        QStringList ordered;
        for (const QString& key : toolbarKeys) {
            if (keys.contains(key))
                ordered.append(key);
        }
        return ordered;
    };

    // The empty fixture has no topics, so both tabs are unusable.
    QTest::newRow("no topics at all") << QStringLiteral("notebook-empty.sql") << 1 << "" << locked << noTopicsButtons
                                      << false << false;
    QTest::newRow("words, none selected") << small << 1 << "" << locked << browsingButtons << true << false;
    QTest::newRow("words, none selected, delete off") << small << 0 << "" << locked << browsingNoDelete << true
                                                      << false;
    // Selecting a word adds the hotlist and Delete word buttons and opens the Detail tab.
    QTest::newRow("word selected") << small << 1 << "select" << locked
                                   << with(browsingButtons, {"hotlistButton", "deleteWordButton"}) << true << true;
    QTest::newRow("word selected, delete off") << small << 0 << "select" << locked
                                               << with(browsingNoDelete, {"hotlistButton"}) << true << true;
    // The lock button is clicked twice, unlocking and then locking again. The toolbar must return
    // to the plain word-selected state.
    QTest::newRow("word shown locked") << small << 1 << "select,unlock,lock" << locked
                                       << with(browsingButtons, {"hotlistButton", "deleteWordButton"}) << true
                                       << true;
    QTest::newRow("word shown locked, delete off") << small << 0 << "select,unlock,lock" << locked
                                                   << with(browsingNoDelete, {"hotlistButton"}) << true << true;
    // While editing, the Summary tab is closed off whether or not deleting is allowed.
    QTest::newRow("editing") << small << 1 << "select,unlock" << unlocked << editingButtons << false << true;
    QTest::newRow("editing, delete off") << small << 0 << "select,unlock" << unlocked << editingButtons << false
                                         << true;
    QTest::newRow("creating a word") << small << 1 << "new" << unlocked << editingButtons << false << true;
    QTest::newRow("empty topic") << small << 1 << "empty" << locked << emptyTopicButtons << true << false;
    QTest::newRow("empty topic, delete off") << small << 0 << "empty" << locked << emptyTopicButtons << true
                                             << false;
    // A word being created in an empty topic: the topic cannot be deleted
    // from under it, whatever the setting says.
    QTest::newRow("creating a word in an empty topic, delete off")
        << small << 0 << "empty,new" << unlocked << editingButtons << false << true;
    // Only an empty topic may be deleted with deleting off: looking at one
    // first leaves nothing usable behind for a topic with words.
    QTest::newRow("back from an empty topic, delete off")
        << small << 0 << "empty,food" << locked << browsingNoDelete << true << false;
    // Selecting a word after visiting an empty topic, with deleting off, must not leave Delete
    // topic enabled.
    QTest::newRow("word selected after an empty topic, delete off")
        << small << 0 << "empty,select" << locked << with(browsingNoDelete, {"hotlistButton"}) << true << true;
    QTest::newRow("back from an empty topic, delete on")
        << small << 1 << "empty,food" << locked << browsingButtons << true << false;
}

void TestNotebook::windowStates()
{
    QFETCH(QString, fixture);
    QFETCH(int, allowDelete);
    QFETCH(QString, steps);
    QFETCH(QString, lock);
    QFETCH(QStringList, enabled);
    QFETCH(bool, summaryTab);
    QFETCH(bool, detailTab);

    Notebook book(fixture, allowDelete);
    // SkipEmptyParts gives an empty step list for rows with no steps.
    for (const QString& step : steps.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("select")) {
            book.chooseTopic(QStringLiteral("Food"));
            Notebook::clickRow(book.summary()->WordsList, QStringLiteral("bread"));
            // A single click only selects the word, so the test moves to the Detail tab itself.
            book.tabs()->setCurrentIndex(1);
        } else if (step == QLatin1String("unlock") || step == QLatin1String("lock")) {
            // Locking and unlocking are the same toggle button, so both steps click it.
            book.click(QStringLiteral("recordLockButton"));
        } else if (step == QLatin1String("new")) {
            book.click(QStringLiteral("addWordButton"));
        } else if (step == QLatin1String("empty")) {
            book.chooseTopic(QStringLiteral("Empty Topic"));
        } else if (step == QLatin1String("food")) {
            book.chooseTopic(QStringLiteral("Food"));
        }
    }
    QCOMPARE(book.lock(), lock);
    QCOMPARE(book.enabledButtons(), enabled);
    QCOMPARE(book.tabs()->isTabEnabled(0), summaryTab);
    QCOMPARE(book.tabs()->isTabEnabled(1), detailTab);
    // None of these steps should raise a prompt.
    QVERIFY(book.prompts.records.isEmpty());
}

// ---------------------------------------------------------------------------
// Summary tab: topics, words, hotlist

void TestNotebook::addTopic_data()
{
    QTest::addColumn<QString>("fixture");
    // An empty optional stands for the learner cancelling the input dialog.
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QStringList>("topicRows");
    QTest::addColumn<QString>("shownTopic");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<bool>("summaryTab");

    // A 60-character name is expected to be stored as its first 50 characters.
    const QString sixty = QString(60, QLatin1Char('x'));
    const QString empty = QStringLiteral("notebook-empty.sql");
    // The combo shows each topic as its name followed by the word count in brackets, so a new
    // topic reads "Food (0)".
    QTest::newRow("first topic") << empty << std::optional<QString>(QStringLiteral("Food")) << QStringList{"Food"}
                                 << "Food (0)" << emptyTopicButtons << true;
    QTest::newRow("blanks around the name") << empty << std::optional<QString>(QStringLiteral("  Food  "))
                                            << QStringList{"Food"} << "Food (0)" << emptyTopicButtons << true;
    // A name of blanks alone adds nothing, so the window stays with no topics.
    QTest::newRow("blanks only") << empty << std::optional<QString>(QStringLiteral("   ")) << QStringList{} << ""
                                 << noTopicsButtons << false;
    QTest::newRow("cancelled") << empty << std::optional<QString>() << QStringList{} << "" << noTopicsButtons
                               << false;
    QTest::newRow("60 characters") << empty << std::optional<QString>(sixty) << QStringList{sixty.left(50)}
                                   << sixty.left(50) + " (0)" << emptyTopicButtons << true;
    // Looked up untrimmed, the name would select the last topic instead.
    QTest::newRow("blanks around a name among others")
        << "small.sql" << std::optional<QString>(QStringLiteral("  Bakery "))
        << QStringList{"Bakery", "Children's Games", "Drink", "Empty Topic", "Food"} << "Bakery (0)"
        << emptyTopicButtons << true;
    // An existing topic is not added again: it is shown, and the learner told.
    QTest::newRow("existing name in other capitals")
        << "small.sql" << std::optional<QString>(QStringLiteral("drink"))
        << QStringList{"Children's Games", "Drink", "Empty Topic", "Food"} << "Drink (2)"
        << browsingButtons << true;
}

void TestNotebook::addTopic()
{
    QFETCH(QString, fixture);
    QFETCH(std::optional<QString>, answer);
    QFETCH(QStringList, topicRows);
    QFETCH(QString, shownTopic);
    QFETCH(QStringList, enabled);
    QFETCH(bool, summaryTab);

    Notebook book(fixture);
    // The answer is queued before the click, because the input dialog takes its answer from this
    // queue when it opens.
    book.prompts.inputAnswers.enqueue(answer);
    book.click(QStringLiteral("addTopicButton"));

    QCOMPARE(book.prompts.records[0].kind, QStringLiteral("input"));
    QCOMPARE(book.prompts.records[0].text, QStringLiteral("Enter a new topic name:"));
    // Only the existing-name row expects a second prompt, the notice that the topic is already
    // there.
    if (QTest::currentDataTag() == QLatin1String("existing name in other capitals")) {
        QCOMPARE(book.prompts.records.size(), 2);
        QCOMPARE(book.prompts.records[1].text,
                 QStringLiteral("The topic \"Drink\" is already in your notebook; it is shown now."));
    } else {
        QCOMPARE(book.prompts.records.size(), 1);
    }
    QCOMPARE(book.rows(QStringLiteral("SELECT topicName FROM Topics ORDER BY topicName")), topicRows);
    QCOMPARE(book.summary()->TopicsPopup->currentText(), shownTopic);
    QCOMPARE(book.enabledButtons(), enabled);
    QCOMPARE(book.tabs()->isTabEnabled(0), summaryTab);
    QVERIFY(!book.tabs()->isTabEnabled(1));
    // A newly added topic is shown empty.
    if (enabled == emptyTopicButtons)
        QCOMPARE(book.summary()->WordsList->count(), 0);
}

void TestNotebook::deleteWord()
{
    Notebook book;
    // Writes the picture the fixture names for apple, so the test can check that deleting the word
    // removes the file.
    QImage(40, 30, QImage::Format_RGB32).save(book.folder.imagePath() + "/apple1.bmp");
    book.chooseTopic(QStringLiteral("Food"));
    Notebook::clickRow(book.summary()->WordsList, QStringLiteral("apple"));
    // apple is on the hotlist, so selecting it in the word list selects it there too.
    QCOMPARE(book.selectedTitle(book.summary()->HotList), QStringLiteral("apple"));

    // The first confirmation is answered No and must keep the word. The second is answered Yes and
    // deletes it.
    book.prompts.messageAnswers.enqueue(PromptAnswer::No);
    book.prompts.messageAnswers.enqueue(PromptAnswer::Yes);
    book.click(QStringLiteral("deleteWordButton"));
    QCOMPARE(book.rows("SELECT name FROM Words WHERE wordnumber = 1"), QStringList{"apple"});
    book.click(QStringLiteral("deleteWordButton"));

    QCOMPARE(book.prompts.records.size(), 2);
    const TestPrompts::Record& asked = book.prompts.records[1];
    QCOMPARE(asked.title, QStringLiteral("Delete Word?"));
    // The message is compared exactly, including its line breaks and trailing blanks.
    QCOMPARE(asked.text, QStringLiteral("Delete the word: \n\n   apple\n\nfrom the topic Food?\n"
                                        "(this operation cannot be undone!)         "));
    QCOMPARE(asked.icon, PromptIcon::Warning);
    QCOMPARE(asked.buttons, PromptButtons::YesNo);
    QVERIFY(book.rows("SELECT name FROM Words WHERE wordnumber = 1").isEmpty());
    QVERIFY(!QFile::exists(book.folder.imagePath() + "/apple1.bmp"));
    QVERIFY(book.summary()->HotList->findItems("apple", Qt::MatchExactly).isEmpty());
    QVERIFY(book.summary()->WordsList->findItems("apple", Qt::MatchExactly).isEmpty());
    // Food had 6 words, so the combo now reads 5.
    QCOMPARE(book.summary()->TopicsPopup->currentText(), QStringLiteral("Food (5)"));
    QVERIFY(book.noWordSelected());
    QCOMPARE(book.enabledButtons(), browsingButtons);
}

void TestNotebook::deleteWordWhosePictureIsGone()
{
    // No answer is queued for the confirmation, yet the word is still expected to go. The missing
    // file is then reported as a critical error after the confirmation.
    Notebook book; // apple1.bmp is named by the row but not on disk
    book.chooseTopic(QStringLiteral("Food"));
    Notebook::clickRow(book.summary()->WordsList, QStringLiteral("apple"));
    book.click(QStringLiteral("deleteWordButton"));

    QCOMPARE(book.prompts.records.size(), 2);
    QCOMPARE(book.prompts.records[1].icon, PromptIcon::Critical);
    QVERIFY(book.prompts.records[1].text.startsWith(QStringLiteral("A serious error has been encountered:")));
    QVERIFY(book.rows("SELECT name FROM Words WHERE wordnumber = 1").isEmpty());
    QVERIFY(book.summary()->WordsList->findItems("apple", Qt::MatchExactly).isEmpty());
}

void TestNotebook::deleteTopic_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("enabled");

    // count is the number of words the prompt says the topic holds. Deleting the only topic
    // returns the window to the no-topics state.
    QTest::newRow("topic with words and a picture") << "small.sql" << "Food" << "apple1.bmp" << 6 << browsingButtons;
    QTest::newRow("the last topic") << "notebook-one-topic.sql" << "Animals" << "cat1.bmp" << 1 << noTopicsButtons;
}

void TestNotebook::deleteTopic()
{
    QFETCH(QString, fixture);
    QFETCH(QString, topic);
    QFETCH(QString, picture);
    QFETCH(int, count);
    QFETCH(QStringList, enabled);

    Notebook book(fixture);
    // Writes a picture belonging to a word of the topic, so the test can check that deleting the
    // topic removes its pictures too.
    QImage(40, 30, QImage::Format_RGB32).save(book.folder.imagePath() + "/" + picture);
    book.chooseTopic(topic);
    book.click(QStringLiteral("deleteTopicButton"));

    QCOMPARE(book.prompts.records.size(), 1);
    QCOMPARE(book.prompts.records[0].title, QStringLiteral("Delete Topic?"));
    QCOMPARE(book.prompts.records[0].text,
             QStringLiteral("The Topic: \n\n         %1\n\ncontains %2 words.            \n\n"
                            "Are you sure you want to delete this topic?\n"
                            "     (this operation cannot be undone!)         ")
                 .arg(topic)
                 .arg(count));
    // Builds the query by pasting the topic name between quotes, which works for these names with
    // no quote in them.
    QVERIFY(book.rows("SELECT name FROM Words WHERE topic = '" + topic + "'").isEmpty());
    QVERIFY(book.rows("SELECT topicName FROM Topics WHERE topicName = '" + topic + "'").isEmpty());
    QVERIFY(!QFile::exists(book.folder.imagePath() + "/" + picture));
    QVERIFY(book.summary()->TopicsPopup->findText(topic, Qt::MatchStartsWith) < 0);
    QCOMPARE(book.enabledButtons(), enabled);
    // The hotlist shows the words left on it, none of the deleted topic.
    QCOMPARE(QStringList{QString::number(book.summary()->HotList->count())},
             book.rows("SELECT count(*) FROM Words WHERE hotlist = 1"));
    QVERIFY(book.summary()->HotList->findItems(QStringLiteral("apple"), Qt::MatchExactly).isEmpty());
    // After the last topic goes, every list is empty and the Summary tab is closed.
    if (enabled == noTopicsButtons) {
        QCOMPARE(book.summary()->WordsList->count(), 0);
        QCOMPARE(book.summary()->HotList->count(), 0);
        QCOMPARE(book.summary()->TopicsPopup->count(), 0);
        QVERIFY(!book.tabs()->isTabEnabled(0));
    }
    QVERIFY(!book.tabs()->isTabEnabled(1));
}

void TestNotebook::hotlistEntryOfAnotherTopic()
{
    Notebook book;
    // The notebook opens on Children's Games, so apple on the hotlist belongs to another topic.
    QCOMPARE(book.summary()->TopicsPopup->currentText(), QStringLiteral("Children's Games (2)"));
    Notebook::clickRow(book.summary()->HotList, QStringLiteral("apple"));

    // Choosing a hotlist entry switches to its topic and selects the same word in the word list.
    QCOMPARE(book.summary()->TopicsPopup->currentText(), QStringLiteral("Food (6)"));
    QCOMPARE(book.selectedTitle(book.summary()->WordsList), QStringLiteral("apple"));
    QCOMPARE(book.tabs()->tabText(1), QStringLiteral("Detail: apple"));
    QVERIFY(book.tabs()->isTabEnabled(1));
    QVERIFY(book.window->button(QStringLiteral("hotlistButton"))->isChecked());
    book.tabs()->setCurrentIndex(1);
    QCOMPARE(book.shownWord(), book.storedWord(1));
    book.tabs()->setCurrentIndex(0);

    // A word of the same topic that is not on the hotlist clears the row.
    Notebook::clickRow(book.summary()->WordsList, QStringLiteral("bread"));
    QCOMPARE(book.selectedTitle(book.summary()->HotList), QString());
    QVERIFY(!book.window->button(QStringLiteral("hotlistButton"))->isChecked());

    // Same name in two topics: each entry names its topic and leads to it.
    const QList<std::pair<QString, int>> entries{{"tea (N) - Drink", 9}, {"Tea (N) - Food", 4}};
    for (const auto& [title, number] : entries) {
        book.tabs()->setCurrentIndex(0);
        Notebook::clickRow(book.summary()->HotList, title);
        // section takes the text after " - ", the topic name that the combo text must begin with.
        QVERIFY(book.summary()->TopicsPopup->currentText().startsWith(title.section(QStringLiteral(" - "), 1)));
        QVERIFY(book.window->button(QStringLiteral("hotlistButton"))->isChecked());
        book.tabs()->setCurrentIndex(1);
        QCOMPARE(book.shownWord(), book.storedWord(number));
    }
}

// Outside an edit, the hotlist button writes the flag to the notebook at once. The hotlist grows
// from 4 to 5 entries and back.
void TestNotebook::hotlistButtonStoresTheFlag()
{
    Notebook book;
    book.chooseTopic(QStringLiteral("Food"));
    Notebook::clickRow(book.summary()->WordsList, QStringLiteral("bread"));
    book.click(QStringLiteral("hotlistButton"));
    QCOMPARE(book.rows("SELECT hotlist FROM Words WHERE wordnumber = 2"), QStringList{"1"});
    QCOMPARE(book.selectedTitle(book.summary()->HotList), QStringLiteral("bread"));
    QCOMPARE(book.summary()->HotList->count(), 5);

    book.click(QStringLiteral("hotlistButton"));
    QCOMPARE(book.rows("SELECT hotlist FROM Words WHERE wordnumber = 2"), QStringList{"0"});
    QVERIFY(book.summary()->HotList->findItems("bread", Qt::MatchExactly).isEmpty());
    QCOMPARE(book.summary()->HotList->count(), 4);

    // A full hotlist takes no more words, but still lets one go.
    mainProgram().limitHotlist = 1;
    mainProgram().hotlistMax = 4;
    // cook is not on the hotlist, so the button is disabled. apple is on it, so the button stays
    // enabled to take it off.
    Notebook::clickRow(book.summary()->WordsList, QStringLiteral("cook"));
    QVERIFY(!book.window->button(QStringLiteral("hotlistButton"))->isEnabled());
    Notebook::clickRow(book.summary()->WordsList, QStringLiteral("apple"));
    QVERIFY(book.window->button(QStringLiteral("hotlistButton"))->isEnabled());

    // A new word started from a word on the full hotlist is not on it, and
    // cannot be put on it either.
    book.click(QStringLiteral("addWordButton"));
    QCOMPARE(book.tabs()->tabText(1), QStringLiteral("Detail: New Word"));
    QCOMPARE(book.lock(), QStringLiteral("unlocked"));
    QVERIFY(!book.window->button(QStringLiteral("hotlistButton"))->isChecked());
    QVERIFY(!book.window->button(QStringLiteral("hotlistButton"))->isEnabled());
}

// ---------------------------------------------------------------------------
// Detail tab: editing

void TestNotebook::fullHotlistSaysWhy()
{
    Notebook book;
    MainProgram& mp = mainProgram();
    QVERIFY(mp.hotlistCount > 0);
    mp.limitHotlist = 1;
    // Setting the maximum to the current count makes the hotlist exactly full.
    mp.hotlistMax = mp.hotlistCount;
    QAction* hotlist = book.window->button(QStringLiteral("hotlistButton"));

    // A word off the full hotlist: the button is off and says why.
    book.openWord(QStringLiteral("Food"), QStringLiteral("bread"));
    QVERIFY(!hotlist->isEnabled());
    // The tip gives the current count, so the learner sees why the button is off.
    QCOMPARE(hotlist->toolTip(), QStringLiteral("The hotlist is full: it holds %1 words, the most the options allow")
                                     .arg(mp.hotlistCount));

    // A word on it can still be taken off, with the button's usual tip.
    book.openWord(QStringLiteral("Food"), QStringLiteral("apple"));
    QVERIFY(hotlist->isEnabled());
    // The usual tip is compared word for word as the window sets it.
    QCOMPARE(hotlist->toolTip(), QStringLiteral("add or remove a word from the Hottlist"));
}

void TestNotebook::relockWithoutChange()
{
    Notebook book;
    book.openWord(QStringLiteral("Food"), QStringLiteral("cook"));
    QCOMPARE(book.detail()->WordName->text(), QStringLiteral("cook"));
    // Index 1 is cook's stored type. While locked, only the checked type button is enabled; index
    // 0 becomes enabled once the word is unlocked.
    QVERIFY(book.detail()->WordType[1]->isChecked());
    QVERIFY(book.detail()->WordType[1]->isEnabled());
    QVERIFY(!book.detail()->WordType[0]->isEnabled());
    QVERIFY(book.detail()->WordName->isReadOnly());
    QVERIFY(!book.detail()->saveEditToolbar->isVisible());

    book.unlock();
    QVERIFY(!book.detail()->WordName->isReadOnly());
    QVERIFY(book.detail()->saveEditToolbar->isVisible());
    QVERIFY(book.detail()->pictureToolBar->isVisible());
    QVERIFY(book.detail()->WordType[0]->isEnabled());
    // Locking again with nothing changed asks nothing and leaves the word as it was.
    book.click(QStringLiteral("recordLockButton"));

    QVERIFY(book.prompts.records.isEmpty());
    QCOMPARE(book.lock(), QStringLiteral("locked"));
    QVERIFY(book.tabs()->isTabEnabled(0));
    // With deleting on and a word selected, every toolbar button is enabled again.
    QCOMPARE(book.enabledButtons().size(), toolbarKeys.size());
    QCOMPARE(book.detail()->WordName->text(), QStringLiteral("cook"));
}

// Each row edits one part of cook, names the column holding it, and gives the value expected
// there. It also says whether the Summary lists must be read again, plus the combo text and word
// title expected afterwards.
void TestNotebook::saveEdit_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("listsStale");
    QTest::addColumn<QString>("topicAfter");
    QTest::addColumn<QString>("titleAfter");

    QTest::newRow("pronunciation only") << "speak" << "speak" << "kuk" << false << "Food (6)" << "cook";
    QTest::newRow("meaning") << "meaning" << "meaning" << "to prepare food" << false << "Food (6)" << "cook";
    QTest::newRow("rename") << "name" << "name" << "bake" << true << "Food (6)" << "bake";
    QTest::newRow("retype") << "type" << "WordType" << "NOUN" << true << "Food (6)" << "cook";
    // The move to Drink raises its count from 2 to 3, and the lists follow the word there.
    QTest::newRow("move to another topic") << "topic" << "topic" << "Drink" << true << "Drink (3)" << "cook";
    QTest::newRow("put on the hotlist") << "hotlist" << "hotlist" << "1" << true << "Food (6)" << "cook";
}

void TestNotebook::saveEdit()
{
    QFETCH(QString, change);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    QFETCH(bool, listsStale);
    QFETCH(QString, topicAfter);
    QFETCH(QString, titleAfter);

    Notebook book;
    book.openWord(QStringLiteral("Food"), QStringLiteral("cook"));
    // Marks the rows shown now, to see afterwards whether the Summary lists
    // were read again from the notebook.
    const int shownMark = Qt::UserRole + 1;
    for (QListWidget* list : {book.summary()->WordsList, book.summary()->HotList}) {
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setData(shownMark, true);
    }
    book.unlock();
    DetailTab* d = book.detail();
    if (change == QLatin1String("speak")) {
        // Typed onto the end of the pronunciation field without selecting first. The expected
        // stored value is the typed text alone.
        QTest::keyClicks(d->WordSpeak, stored);
    } else if (change == QLatin1String("meaning")) {
        d->WordMeaning->selectAll();
        QTest::keyClicks(d->WordMeaning, stored);
    } else if (change == QLatin1String("name")) {
        d->WordName->selectAll();
        QTest::keyClicks(d->WordName, stored);
    } else if (change == QLatin1String("type")) {
        // Index 0 is the NOUN button, so cook changes from VERB to NOUN.
        QTest::mouseClick(d->WordType[0], Qt::LeftButton);
    } else if (change == QLatin1String("topic")) {
        // Sets Drink in the Detail tab's topic combo, using the same prefix match as chooseTopic.
        d->DetailTopicsPopup->setCurrentIndex(d->DetailTopicsPopup->findText("Drink", Qt::MatchStartsWith));
    } else if (change == QLatin1String("hotlist")) {
        book.click(QStringLiteral("hotlistButton"));
        // While editing the flag waits for the save.
        QCOMPARE(book.rows("SELECT hotlist FROM Words WHERE wordnumber = 3"), QStringList{"0"});
    }
    book.click(QStringLiteral("checkButton"));

    QVERIFY(book.prompts.records.isEmpty());
    QCOMPARE(book.lock(), QStringLiteral("locked"));
    QCOMPARE(book.rows("SELECT " + column + " FROM Words WHERE wordnumber = 3"), QStringList{stored});
    QCOMPARE(book.shownWord(), book.storedWord(3));
    QCOMPARE(book.tabs()->tabText(1), "Detail: " + titleAfter);

    // Back on the Summary tab the lists show the change with the same word
    // selected; unlocking again opens that same word.
    book.tabs()->setCurrentIndex(0);
    QCOMPARE(book.summary()->TopicsPopup->currentText(), topicAfter);
    QCOMPARE(book.selectedTitle(book.summary()->WordsList), titleAfter);
    QCOMPARE(book.summary()->HotList->findItems("cook", Qt::MatchExactly).size(), change == "hotlist" ? 1 : 0);
    const int selected = SummaryTab::selectedRow(book.summary()->WordsList);
    // The selected row lacks the mark exactly when the row expects the lists to be stale.
    QCOMPARE(!book.summary()->WordsList->item(selected)->data(shownMark).toBool(), listsStale);
    book.tabs()->setCurrentIndex(1);
    QCOMPARE(book.shownWord(), book.storedWord(3));
    book.unlock();
    // Unlocking again must load word 3, the one just saved, into the shared record set.
    QCOMPARE(sharedRecordset().wordNumber(), 3);
}

void TestNotebook::refusedNames_data()
{
    QTest::addColumn<QString>("typed");
    // Empty, blank and 'newword' names are refused, in any case and with blanks around them.
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "    ";
    QTest::newRow("newword") << "newword";
    QTest::newRow("NewWord with blanks") << "  NewWord ";
}

void TestNotebook::refusedNames()
{
    QFETCH(QString, typed);
    Notebook book;
    book.openWord(QStringLiteral("Food"), QStringLiteral("bread"));
    book.unlock();
    // setText puts the whole name in at once, without typing each key.
    book.detail()->WordName->setText(typed);
    book.click(QStringLiteral("checkButton"));

    QCOMPARE(book.prompts.records.size(), 1);
    QCOMPARE(book.prompts.records[0].title, QStringLiteral("Cannot Save!"));
    QCOMPARE(book.prompts.records[0].text,
             QStringLiteral("You cannot save a blank word,\nor one that is named 'newword' !!!"));
    QCOMPARE(book.prompts.records[0].icon, PromptIcon::Critical);
    // After the refusal, the stored name comes back and is selected, ready to be typed over.
    QCOMPARE(book.detail()->WordName->text(), QStringLiteral("bread"));
    QCOMPARE(book.detail()->WordName->selectedText(), QStringLiteral("bread"));
    QCOMPARE(book.lock(), QStringLiteral("unlocked"));
    QCOMPARE(book.rows("SELECT name FROM Words WHERE wordnumber = 2"), QStringList{"bread"});
}

void TestNotebook::longNameSavedAs50()
{
    Notebook book;
    book.openWord(QStringLiteral("Food"), QStringLiteral("bread"));
    book.unlock();
    // 55 b's and "bread", 60 characters in all.
    const QString name = QString(55, QLatin1Char('b')) + QStringLiteral("bread");
    book.detail()->WordName->setText(name);
    book.press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(book.lock(), QStringLiteral("locked"));
    // Only the first 50 characters are stored, and the field shows those same 50.
    QCOMPARE(book.rows("SELECT name FROM Words WHERE wordnumber = 2"), QStringList{name.left(50)});
    QCOMPARE(book.detail()->WordName->text(), name.left(50));
    // The tab title shows the first 30 characters followed by " ->".
    QCOMPARE(book.tabs()->tabText(1), "Detail: " + name.left(30) + " ->");
}

void TestNotebook::longTextsStopAsTyped_data()
{
    QTest::addColumn<QString>("field");
    // kept is the text length expected afterwards. counter is the text of the label that shows how
    // many characters are left.
    QTest::addColumn<int>("pasted"); // characters put in at once, then 10 typed
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("counter"); // "" when it is not shown

    // 250 pasted and 10 typed stop at 255, so only 5 of the typed letters stay and the counter
    // reads 0.
    QTest::newRow("meaning typed past the end") << "WordMeaning" << 250 << 255 << "0 left";
    // 400 pasted are cut to 255 at once, so none of the typed letters stay.
    QTest::newRow("example pasted past the end") << "WordExample" << 400 << 255 << "0 left";
    // 220 pasted and 10 typed make 230, leaving 25 of 255.
    QTest::newRow("own example nearing the end") << "WordUserExample" << 220 << 230 << "25 left";
    // At 110 characters the text is far enough from the limit that no counter is shown.
    QTest::newRow("far from the end, no counter") << "WordMeaning" << 100 << 110 << "";
}

void TestNotebook::longTextsStopAsTyped()
{
    QFETCH(QString, field);
    QFETCH(int, pasted);
    QFETCH(int, kept);
    QFETCH(QString, counter);

    Notebook book;
    book.openWord(QStringLiteral("Food"), QStringLiteral("bread"));
    book.unlock();
    // Both are looked up by object name. The counter label is named after its field with "Left"
    // added.
    auto* edit = book.window->findChild<QPlainTextEdit*>(field);
    auto* left = book.window->findChild<QLabel*>(field + QStringLiteral("Left"));
    QVERIFY(edit && left);
    edit->clear();
    edit->insertPlainText(QString(pasted, QLatin1Char('m')));
    QTest::keyClicks(edit, QStringLiteral("abcdefghij"));
    const QString text = edit->toPlainText();
    QCOMPARE(text.size(), kept);
    // What was typed is kept up to the limit, never the end of the text.
    QVERIFY(text.startsWith(QString(std::min(pasted, 255), QLatin1Char('m'))));
    QCOMPARE(left->isVisible(), !counter.isEmpty());
    if (!counter.isEmpty())
        QCOMPARE(left->text(), counter);

    // What is saved is what the learner saw.
    book.press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(book.lock(), QStringLiteral("locked"));
    // Maps the field's object name to the column that stores it.
    const QString column = field == QLatin1String("WordMeaning") ? "meaning"
        : field == QLatin1String("WordExample")                 ? "example"
                                                                 : "userExample";
    QCOMPARE(book.rows("SELECT " + column + " FROM Words WHERE wordnumber = 2"), QStringList{text});
}

void TestNotebook::newWordStartsAsNoun()
{
    Notebook book;
    book.chooseTopic(QStringLiteral("Food"));
    book.click(QStringLiteral("addWordButton"));
    // Index 0, the NOUN button, is checked for a new word, so saving without touching it stores
    // NOUN.
    QVERIFY(book.detail()->WordType[0]->isChecked());
    book.detail()->WordName->setText(QStringLiteral("spoon"));
    book.press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(book.lock(), QStringLiteral("locked"));
    QCOMPARE(book.rows("SELECT WordType FROM Words WHERE name = 'spoon'"), QStringList{"NOUN"});
    QVERIFY(book.prompts.records.isEmpty());
}

void TestNotebook::newWordSaved()
{
    Notebook book;
    book.chooseTopic(QStringLiteral("Drink"));
    // Ctrl+N starts a new word in the chosen topic, opens the Detail tab with an empty name, and
    // puts the cursor in the name field.
    book.press(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(book.lock(), QStringLiteral("unlocked"));
    QCOMPARE(book.tabs()->currentIndex(), 1);
    QCOMPARE(book.tabs()->tabText(1), QStringLiteral("Detail: New Word"));
    QCOMPARE(book.detail()->WordName->text(), QString());
    QCOMPARE(QApplication::focusWidget(), book.detail()->WordName);

    QTest::keyClicks(book.detail()->WordName, QStringLiteral("juice"));
    QTest::mouseClick(book.detail()->WordType[0], Qt::LeftButton);
    // The blanks around the meaning are expected to be trimmed before it is stored and shown.
    book.detail()->WordMeaning->setPlainText(QStringLiteral("  a drink made from fruit  "));
    book.click(QStringLiteral("checkButton"));

    QVERIFY(book.prompts.records.isEmpty());
    QCOMPARE(book.lock(), QStringLiteral("locked"));
    QCOMPARE(book.rows("SELECT topic, name, WordType, meaning FROM Words WHERE name = 'juice'"),
             QStringList{"Drink|juice|NOUN|a drink made from fruit"});
    // Starting a word stores a placeholder named 'newword'. After the save, no row keeps that
    // name.
    QVERIFY(book.rows("SELECT name FROM Words WHERE name = 'newword'").isEmpty());
    QCOMPARE(book.detail()->WordMeaning->toPlainText(), QStringLiteral("a drink made from fruit"));
    // Drink had 2 words, so juice makes 3 and is selected.
    QCOMPARE(book.summary()->WordsList->count(), 3);
    QCOMPARE(book.selectedTitle(book.summary()->WordsList), QStringLiteral("juice"));
    QCOMPARE(book.summary()->TopicsPopup->currentText(), QStringLiteral("Drink (3)"));
    QCOMPARE(book.tabs()->currentIndex(), 1);
    QCOMPARE(book.tabs()->tabText(1), QStringLiteral("Detail: juice"));
    QVERIFY(book.tabs()->isTabEnabled(0));
    QCOMPARE(book.enabledButtons().size(), toolbarKeys.size());
    // Unlocking again opens the new word, not a placeholder.
    book.unlock();
    // Unlocking again must load juice into the shared record set, not the placeholder.
    QCOMPARE(book.rows(QStringLiteral("SELECT name FROM Words WHERE wordnumber = %1")
                           .arg(sharedRecordset().wordNumber())),
             QStringList{"juice"});
}

void TestNotebook::newWordDiscarded_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("topic");
    // For escape and lock no answer is queued, yet the row names say the prompt is taken as yes.
    // Closing is answered No, which discards the word and still closes.
    QTest::newRow("escape, then yes") << "escape" << "Drink";
    QTest::newRow("lock button, then yes") << "lock" << "Drink";
    QTest::newRow("closing, then no") << "close" << "Drink";
    QTest::newRow("escape in an empty topic") << "escape" << "Empty Topic";
}

void TestNotebook::newWordDiscarded()
{
    QFETCH(QString, how);
    QFETCH(QString, topic);
    Notebook book;
    book.chooseTopic(topic);
    const int wordsBefore = book.summary()->WordsList->count();
    const QStringList rowsBefore = book.rows("SELECT wordnumber FROM Words ORDER BY wordnumber");
    book.click(QStringLiteral("addWordButton"));
    // The placeholder row is in the notebook as soon as the new word starts.
    QCOMPARE(book.rows("SELECT name FROM Words WHERE name = 'newword'").size(), 1);

    if (how == QLatin1String("escape")) {
        book.press(Qt::Key_Escape);
    } else if (how == QLatin1String("lock")) {
        book.click(QStringLiteral("recordLockButton"));
    } else {
        book.prompts.messageAnswers.enqueue(PromptAnswer::No);
        QVERIFY(book.window->close());
    }

    QCOMPARE(book.prompts.records.size(), 1);
    QCOMPARE(book.prompts.records[0].title, QStringLiteral("Cancel Changes?"));
    // The word numbers match the ones from before, so the placeholder has been removed.
    QCOMPARE(book.rows("SELECT wordnumber FROM Words ORDER BY wordnumber"), rowsBefore);
    QCOMPARE(book.summary()->WordsList->count(), wordsBefore);
    QCOMPARE(book.lock(), QStringLiteral("locked"));
    QVERIFY(book.noWordSelected());
    // A close ends the program, so there is no window state left to check.
    if (how == QLatin1String("close")) {
        QCOMPARE(book.exits, 1);
        return;
    }
    QCOMPARE(book.tabs()->currentIndex(), 0);
    QCOMPARE(book.enabledButtons(), topic == QLatin1String("Empty Topic") ? emptyTopicButtons : browsingButtons);
    if (topic == QLatin1String("Empty Topic"))
        return;

    // A later cancelled edit of an existing word deletes nothing.
    book.prompts.clear();
    // colonel is a word of Drink, opened here for an ordinary edit after the discarded new word.
    book.openWord(topic, QStringLiteral("colonel"));
    book.unlock();
    book.detail()->WordNote->setPlainText(QStringLiteral("changed"));
    book.press(Qt::Key_Escape);
    QCOMPARE(book.prompts.records.size(), 1);
    QCOMPARE(book.prompts.records[0].text,
             QStringLiteral("You have made changes to this word.\nDo you want to cancel all changes?"));
    QCOMPARE(book.rows("SELECT wordnumber FROM Words ORDER BY wordnumber"), rowsBefore);
    // Cancelling restores the note the word had before, which is empty.
    QCOMPARE(book.detail()->WordNote->toPlainText(), QString());
}

void TestNotebook::leavingAnEdit_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<PromptAnswer>("answer");
    QTest::addColumn<bool>("stays");
    QTest::addColumn<QString>("storedNote");

    // Cancel keeps the edit open, Yes saves the note "fresh", and No drops it. The program ends in
    // every case but Cancel.
    QTest::newRow("close, cancel") << "close" << PromptAnswer::Cancel << true << "";
    QTest::newRow("close, yes") << "close" << PromptAnswer::Yes << false << "fresh";
    QTest::newRow("close, no") << "close" << PromptAnswer::No << false << "";
    QTest::newRow("exit command, cancel") << "exit" << PromptAnswer::Cancel << true << "";
    QTest::newRow("exit command, yes") << "exit" << PromptAnswer::Yes << false << "fresh";
}

void TestNotebook::leavingAnEdit()
{
    QFETCH(QString, how);
    QFETCH(PromptAnswer, answer);
    QFETCH(bool, stays);
    QFETCH(QString, storedNote);

    Notebook book;
    book.openWord(QStringLiteral("Food"), QStringLiteral("cook"));
    book.unlock();
    book.detail()->WordNote->setPlainText(QStringLiteral("fresh"));
    book.prompts.messageAnswers.enqueue(answer);
    // Closing the window and the exit command must ask the same question.
    if (how == QLatin1String("close"))
        book.window->close();
    else
        menuExit();

    QCOMPARE(book.prompts.records.size(), 1);
    QCOMPARE(book.prompts.records[0].title, QStringLiteral("Cancel Changes?"));
    QCOMPARE(book.prompts.records[0].text,
             QStringLiteral("You have made changes to this word.\nDo you want to Save changes?"));
    QCOMPARE(book.prompts.records[0].buttons, PromptButtons::YesNoCancel);
    QCOMPARE(book.exits, stays ? 0 : 1);
    QCOMPARE(book.lock(), stays ? QStringLiteral("unlocked") : QStringLiteral("locked"));
    // The exit command is expected to leave the window itself visible while the program ends.
    // Closing hides the window unless the learner cancels.
    QCOMPARE(book.window->isVisible(), stays || how == QLatin1String("exit"));
    if (stays) {
        QVERIFY(book.detail()->recordLockButton->isChecked());
        QCOMPARE(book.detail()->WordNote->toPlainText(), QStringLiteral("fresh"));
    }
    // ifnull turns a NULL note into an empty string, so the no-save rows can expect "".
    const QStringList note = book.rows("SELECT ifnull(wordnote, '') FROM Words WHERE wordnumber = 3");
    QCOMPARE(note, QStringList{storedNote});
}

void TestNotebook::switchingWindowsDuringAnEdit_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<PromptAnswer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("stays");

    // other is the object name of the window activated during the edit. Activating AddWordWizard
    // asks about the edit; the help pages ask nothing.
    QTest::newRow("another window, cancel") << "AddWordWizard" << PromptAnswer::Cancel << true << true;
    QTest::newRow("another window, no") << "AddWordWizard" << PromptAnswer::No << true << false;
    QTest::newRow("the help pages") << "HelpWindow" << PromptAnswer::No << false << true;
}

void TestNotebook::switchingWindowsDuringAnEdit()
{
    QFETCH(QString, other);
    QFETCH(PromptAnswer, answer);
    QFETCH(bool, asked);
    QFETCH(bool, stays);

    Notebook book;
    book.openWord(QStringLiteral("Food"), QStringLiteral("cook"));
    book.unlock();
    book.detail()->WordNote->setPlainText(QStringLiteral("fresh"));
    book.prompts.messageAnswers.enqueue(answer);
    // Activating this top-level widget takes activation away from the notebook while the edit is
    // open.
    QWidget window;
    window.setObjectName(other);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The prompt follows the activation change rather than happening at once, so the count is
    // polled.
    QTRY_COMPARE(book.prompts.records.size(), asked ? 1 : 0);
    // Waits briefly and counts again, to be sure the change of window does not ask a second time.
    QTest::qWait(20);
    QCOMPARE(book.prompts.records.size(), asked ? 1 : 0);
    QCOMPARE(book.lock(), stays ? QStringLiteral("unlocked") : QStringLiteral("locked"));
    // After a cancel, the notebook is expected to become the active window again.
    if (asked && stays)
        QTRY_VERIFY(book.window->isActiveWindow());
}

// ---------------------------------------------------------------------------
// Pictures

void TestNotebook::addPicture_data()
{
    QTest::addColumn<QSize>("chosen");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("shown");
    // A picture is scaled down to fit 165 pixels on its longer side. 400x200 becomes 165 by 82.5,
    // rounded to 83; a 100x60 picture is not enlarged.
    QTest::newRow("wide JPEG") << QSize(400, 200) << QByteArray("JPEG") << QSize(165, 83);
    QTest::newRow("tall PNG") << QSize(200, 400) << QByteArray("PNG") << QSize(83, 165);
    QTest::newRow("small BMP keeps its size") << QSize(100, 60) << QByteArray("BMP") << QSize(100, 60);
}

void TestNotebook::addPicture()
{
    QFETCH(QSize, chosen);
    QFETCH(QByteArray, format);
    QFETCH(QSize, shown);
    // supportedImageFormats lists names in small letters, so the format is lowered before the
    // lookup.
    if (!QImageReader::supportedImageFormats().contains(format.toLower()))
        QSKIP("image format plugin missing");

    QTemporaryDir dir;
    const QString path = makeImage(dir, "chosen." + QString::fromLatin1(format).toLower(), chosen, format);
    Notebook book;
    book.openWord(QStringLiteral("Food"), QStringLiteral("bread"));
    book.unlock();
    // bread has no picture yet, so there is nothing to remove.
    QVERIFY(!book.detail()->deletePictureButton->isEnabled());
    book.prompts.fileAnswers.enqueue(path);
    book.click(QStringLiteral("addPictureButton"));

    QCOMPARE(book.prompts.records.size(), 1);
    QCOMPARE(book.prompts.records[0].title, choosePictureTitle());
    QLabel* picture = book.detail()->wordPicture;
    QCOMPARE(picture->size(), shown);
    const QRect holder = book.detail()->pictureHolder->contentsRect();
    // The picture must sit in the middle of its holder, to within one pixel each way.
    QVERIFY(qAbs(picture->geometry().center().x() - holder.center().x()) <= 1);
    QVERIFY(qAbs(picture->geometry().center().y() - holder.center().y()) <= 1);
    QVERIFY(book.detail()->deletePictureButton->isEnabled());

    book.click(QStringLiteral("checkButton"));
    // The picture is stored as a BMP named after the word and its number, at the size shown.
    QCOMPARE(book.rows("SELECT pict FROM Words WHERE wordnumber = 2"), QStringList{"bread2.bmp"});
    QImageReader stored(book.folder.imagePath() + "/bread2.bmp");
    QCOMPARE(stored.format(), QByteArray("bmp"));
    QCOMPARE(stored.size(), shown);

    // Saved again after a rename, the row keeps naming the same file.
    book.unlock();
    book.detail()->WordName->setText(QStringLiteral("loaf"));
    book.click(QStringLiteral("checkButton"));
    // After a rename, the row still names bread2.bmp and the file stays in place.
    QCOMPARE(book.rows("SELECT name, pict FROM Words WHERE wordnumber = 2"), QStringList{"loaf|bread2.bmp"});
    QVERIFY(QFile::exists(book.folder.imagePath() + "/bread2.bmp"));
    QVERIFY(book.prompts.messages().isEmpty());
}

void TestNotebook::twoColourPictureKeepsItsColours()
{
    // A picture with a two-entry colour table, as drawing programs write a
    // plain coloured card: shown and stored in its colour, not dithered.
    QTemporaryDir dir;
    // Format_Mono with a two-entry table: index 0 is orange and index 1 is white. fill(0) paints
    // the whole card orange.
    QImage card(400, 200, QImage::Format_Mono);
    card.setColorTable({qRgb(255, 165, 0), qRgb(255, 255, 255)});
    card.fill(0);
    const QString path = dir.filePath("card.png");
    QVERIFY(card.save(path, "PNG"));
    Notebook book;
    book.openWord(QStringLiteral("Food"), QStringLiteral("bread"));
    book.unlock();
    book.prompts.fileAnswers.enqueue(path);
    book.click(QStringLiteral("addPictureButton"));
    book.click(QStringLiteral("checkButton"));
    const QImage stored(book.folder.imagePath() + "/bread2.bmp");
    // The 400x200 card is stored at 165x83. The three pixels checked, including two near the
    // middle, must all stay pure orange after the scaling.
    QCOMPARE(stored.size(), QSize(165, 83));
    for (const QPoint at : {QPoint(10, 10), QPoint(80, 40), QPoint(81, 41)})
        QCOMPARE(QColor(stored.pixel(at)), QColor(255, 165, 0));
}

void TestNotebook::unreadablePictureRefused()
{
    QTemporaryDir dir;
    // A text file given a .jpg name, which no image reader can load.
    QFile notAPicture(dir.filePath("notes.jpg"));
    QVERIFY(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("just some text");
    notAPicture.close();

    Notebook book;
    QImage(50, 40, QImage::Format_RGB32).save(book.folder.imagePath() + "/apple1.bmp");
    book.openWord(QStringLiteral("Food"), QStringLiteral("apple"));
    book.unlock();
    const QSize before = book.detail()->wordPicture->size();
    book.prompts.fileAnswers.enqueue(notAPicture.fileName());
    book.click(QStringLiteral("addPictureButton"));

    QCOMPARE(book.prompts.messages().size(), 1);
    QCOMPARE(pictureTag(book.detail()->wordPicture), QStringLiteral("apple1.bmp"));
    QCOMPARE(book.detail()->wordPicture->size(), before);
    QVERIFY(!book.detail()->wordPicture->pixmap().isNull());
    book.click(QStringLiteral("recordLockButton"));
    // The file dialog and the refusal make two prompts. Locking asks nothing more, because the
    // refusal left the word unchanged.
    QCOMPARE(book.prompts.records.size(), 2); // the file dialog and the refusal: nothing changed
    QCOMPARE(book.rows("SELECT pict FROM Words WHERE wordnumber = 1"), QStringList{"apple1.bmp"});
}

// Removing a picture hides it at once but keeps the file. Saving then deletes the file and clears
// the column; cancelling, answered Yes, brings the picture back.
void TestNotebook::removePicture_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("then cancel") << false;
    QTest::newRow("then save") << true;
}

void TestNotebook::removePicture()
{
    QFETCH(bool, save);
    Notebook book;
    const QString file = book.folder.imagePath() + "/apple1.bmp";
    QImage(50, 40, QImage::Format_RGB32).save(file);
    book.openWord(QStringLiteral("Food"), QStringLiteral("apple"));
    QCOMPARE(book.detail()->wordPicture->size(), QSize(50, 40));
    book.unlock();
    book.click(QStringLiteral("deletePictureButton"));
    // Either an empty pixmap or a hidden label counts as the picture having gone.
    QVERIFY(book.detail()->wordPicture->pixmap().isNull() || !book.detail()->wordPicture->isVisible());
    QVERIFY(!book.detail()->deletePictureButton->isEnabled());
    // The file stays on disk until the edit is saved.
    QVERIFY(QFile::exists(file));

    book.prompts.messageAnswers.enqueue(PromptAnswer::Yes);
    book.click(save ? QStringLiteral("checkButton") : QStringLiteral("cancelButton"));
    QCOMPARE(QFile::exists(file), !save);
    QCOMPARE(book.rows("SELECT ifnull(pict, '') FROM Words WHERE wordnumber = 1"),
             QStringList{save ? "" : "apple1.bmp"});
    QCOMPARE(book.detail()->wordPicture->isVisible(), !save);
}

// ---------------------------------------------------------------------------
// Speaking and the keyboard

void TestNotebook::rightClickSpeaks_data()
{
    // target is the object name of the widget right-clicked, and selection is the text selected in
    // it first. spoken is what the speech is expected to say.
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QStringList>("spoken");

    QTest::newRow("word list, nothing selected") << "Drink" << "" << "WordsList" << "" << QStringList{};
    // colonel has a pronunciation, kernel, which is spoken instead of its name.
    QTest::newRow("word list, pronunciation") << "Drink" << "colonel" << "WordsList" << "" << QStringList{"kernel"};
    QTest::newRow("word list, name") << "Food" << "bread" << "WordsList" << "" << QStringList{"bread"};
    QTest::newRow("hotlist, nothing selected") << "Food" << "" << "HotList" << "" << QStringList{};
    QTest::newRow("hotlist entry") << "Food" << "apple" << "HotList" << "" << QStringList{"apple"};
    QTest::newRow("word field says the pronunciation") << "Drink" << "colonel" << "WordName" << ""
                                                       << QStringList{"kernel"};
    QTest::newRow("meaning field") << "Food" << "bread" << "WordMeaning" << ""
                                   << QStringList{"a food made from flour and water"};
    // With part of the text selected, only that part is spoken.
    QTest::newRow("selected part only") << "Food" << "bread" << "WordMeaning" << "flour" << QStringList{"flour"};
    QTest::newRow("empty note") << "Food" << "bread" << "WordNote" << "" << QStringList{};
}

void TestNotebook::rightClickSpeaks()
{
    QFETCH(QString, topic);
    QFETCH(QString, word);
    QFETCH(QString, target);
    QFETCH(QString, selection);
    QFETCH(QStringList, spoken);

    Notebook book;
    book.chooseTopic(topic);
    if (!word.isEmpty())
        Notebook::clickRow(book.summary()->WordsList, word);
    QWidget* widget = book.window->findChild<QWidget*>(target);
    QVERIFY(widget);
    // For the two lists, the click lands on the first row, which need not be the selected word.
    // The selection must not move.
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        const int selectedBefore = SummaryTab::selectedRow(book.summary()->WordsList);
        // Right-clicking another row speaks the selected word, not that row.
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(SummaryTab::selectedRow(book.summary()->WordsList), selectedBefore);
    } else {
        book.tabs()->setCurrentIndex(1);
        auto* text = qobject_cast<QPlainTextEdit*>(widget);
        // Selects the first match of the given text, so only that part counts as the text to
        // speak.
        if (text && !selection.isEmpty()) {
            QTextCursor cursor = text->document()->find(selection);
            text->setTextCursor(cursor);
        }
        // Text edits receive mouse clicks on their viewport, so the click and the menu policy are
        // checked there.
        QWidget* surface = text ? text->viewport() : widget;
        // With the context menu prevented, a right click speaks instead of opening a menu.
        QCOMPARE(surface->contextMenuPolicy(), Qt::PreventContextMenu);
        QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(5, 5));
    }
    QCOMPARE(book.speech.spoken, spoken);
    QVERIFY(book.prompts.records.isEmpty());
}

void TestNotebook::shortcutsFollowTheirButtons_data()
{
    QTest::addColumn<int>("allowDelete");
    QTest::addColumn<bool>("selectWord");
    QTest::addColumn<int>("key");
    // The key and modifiers are stored as plain ints and turned back into Qt types when pressed.
    QTest::addColumn<int>("modifiers");
    // prompt is the expected prompt's title, "input" for the kind of an input dialog, "help" for
    // opening help, or empty when nothing must happen.
    QTest::addColumn<QString>("prompt");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Delete, deleting allowed") << 1 << true << int(Qt::Key_Delete) << none << "Delete Word?";
    QTest::newRow("Delete, deleting off") << 0 << true << int(Qt::Key_Delete) << none << "";
    QTest::newRow("Delete, no word selected") << 1 << false << int(Qt::Key_Delete) << none << "";
    QTest::newRow("Ctrl+T") << 1 << false << int(Qt::Key_T) << ctrl << "input";
    QTest::newRow("Ctrl+S, not editing") << 1 << true << int(Qt::Key_S) << ctrl << "";
    QTest::newRow("Escape, not editing") << 1 << true << int(Qt::Key_Escape) << none << "";
    QTest::newRow("F1") << 1 << false << int(Qt::Key_F1) << none << "help";
}

void TestNotebook::shortcutsFollowTheirButtons()
{
    QFETCH(int, allowDelete);
    QFETCH(bool, selectWord);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, prompt);

    int helpOpened = 0;
    // Counts help openings instead of showing the pages. The opener is reset below, because the
    // lambda refers to this function's local.
    setHelpOpener([&helpOpened] { ++helpOpened; });
    Notebook book(QStringLiteral("small.sql"), allowDelete);
    book.chooseTopic(QStringLiteral("Food"));
    if (selectWord)
        Notebook::clickRow(book.summary()->WordsList, QStringLiteral("bread"));
    // A No is queued, so the Delete confirmation keeps the word and the word count stays at 10.
    book.prompts.messageAnswers.enqueue(PromptAnswer::No);
    book.press(key, Qt::KeyboardModifiers(modifiers));
    setHelpOpener(nullptr);

    QCOMPARE(helpOpened, prompt == QLatin1String("help") ? 1 : 0);
    // Help is counted through the opener and raises no prompt.
    if (prompt.isEmpty() || prompt == QLatin1String("help")) {
        QVERIFY(book.prompts.records.isEmpty());
    } else {
        QCOMPARE(book.prompts.records.size(), 1);
        QCOMPARE(prompt == QLatin1String("input") ? book.prompts.records[0].kind : book.prompts.records[0].title,
                 prompt);
    }
    QCOMPARE(book.rows("SELECT count(*) FROM Words"), QStringList{"10"});
    // None of these keys may unlock the word.
    QCOMPARE(book.lock(), QStringLiteral("locked"));
}

// The whole edit from the keyboard, with the cursor in the fields the whole
// time: open the word, unlock, put it on the hotlist, add a picture, save;
// then unlock, remove the picture and cancel. Run on xcb as well: there the
// text fields claim Ctrl+E for themselves.
void TestNotebook::editingByKeyboard()
{
    QTemporaryDir dir;
    const QString path = makeImage(dir, QStringLiteral("chosen.png"), QSize(100, 60), "PNG");
    Notebook book;
    book.chooseTopic(QStringLiteral("Food"));
    QListWidget* words = book.summary()->WordsList;
    words->setFocus();
    Notebook::clickRow(words, QStringLiteral("bread"));
    // Return on the word list opens the selected word in the Detail tab, with the cursor in the
    // name field.
    book.press(Qt::Key_Return);
    QCOMPARE(book.tabs()->currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), book.detail()->WordName);

    // Ctrl+E is the lock button's shortcut. Under xcb the text fields claim it themselves, which
    // is why the cursor is in a field here.
    book.press(Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(book.lock(), QStringLiteral("unlocked"));
    book.detail()->WordName->setFocus();
    // End moves the cursor after "bread", so the typed "s" makes "breads".
    book.press(Qt::Key_End);
    QTest::keyClicks(book.detail()->WordName, QStringLiteral("s"));
    book.press(Qt::Key_H, Qt::ControlModifier);
    QVERIFY(book.window->button(QStringLiteral("hotlistButton"))->isChecked());
    book.prompts.fileAnswers.enqueue(path);
    book.detail()->WordMeaning->setFocus();
    // Ctrl+P adds a picture with the cursor in the meaning field. The 100x60 picture keeps its
    // size.
    book.press(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(book.detail()->wordPicture->size(), QSize(100, 60));
    book.press(Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(book.lock(), QStringLiteral("locked"));
    // The new name, the hotlist flag and the picture file are all stored by the single Ctrl+S.
    QCOMPARE(book.rows("SELECT name, hotlist, pict FROM Words WHERE wordnumber = 2"),
             QStringList{"breads|1|bread2.bmp"});

    book.detail()->WordName->setFocus();
    book.press(Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(book.lock(), QStringLiteral("unlocked"));
    // Ctrl+Shift+P removes the picture. Escape, answered Yes, then cancels the edit and brings the
    // picture and its file back.
    book.press(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(pictureTag(book.detail()->wordPicture).isEmpty());
    book.prompts.messageAnswers.enqueue(PromptAnswer::Yes);
    book.press(Qt::Key_Escape);

    QCOMPARE(book.lock(), QStringLiteral("locked"));
    QCOMPARE(book.prompts.messages(),
             QStringList{QStringLiteral("You have made changes to this word.\nDo you want to cancel all changes?")});
    QCOMPARE(pictureTag(book.detail()->wordPicture), QStringLiteral("bread2.bmp"));
    QVERIFY(QFile::exists(book.folder.imagePath() + "/bread2.bmp"));
}

void TestNotebook::closingSavesSettings()
{
    Notebook book;
    book.chooseTopic(QStringLiteral("Drink"));
    // Changing the default game updates the label on the game button at once.
    gameLauncher().setDefaultGame(QStringLiteral("FillBlank"));
    QCOMPARE(book.window->findChild<QLabel*>("gamesButtonLabel")->text(), QStringLiteral("FillBlank"));
    book.window->move(200, 100);
    QVERIFY(book.window->close());

    QCOMPARE(book.exits, 1);
    const QString settings = book.folder.settingsText();
    QVERIFY(settings.contains(QStringLiteral("DefaultGame=FillBlank")));
    // Drink is the second topic in the combo, after Children's Games, so the saved topic is 1.
    QVERIFY(settings.contains(QStringLiteral("DefaultTopic=1")));
    // Compares with the position the window reports after the move, not the values passed to move.
    // Each coordinate is stored multiplied by 15.
    QVERIFY(settings.contains(QStringLiteral("pipWindowX=%1").arg(book.window->x() * 15)));
    QVERIFY(settings.contains(QStringLiteral("pipWindowY=%1").arg(book.window->y() * 15)));
}

// This test shows real widgets, so it needs a full QApplication.
QTEST_MAIN(TestNotebook)
#include "test_notebook.moc"
