// The Add Word Wizard: its steps, which buttons it offers, the words it
// stores in the notebook, and where it reopens.

#include "app/core/MainProgram.h"
#include "app/core/iniFileAccess.h"
#include "notebook/AddWordWizard.h"
#include "notebook/WizardPlacement.h"
#include "store/TopicManager.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Topics sorted by name: 0 "Children's Games", 1 "Drink", 2 "Empty Topic",
// 3 "Food".
constexpr int food = 3;
// Index of "Drink" in the name-sorted topic list described above.
constexpr int drink = 1;

// The group shown at step n is stepGroups[n - 1]. Step 0 shows none of them.
const char* const stepGroups[] = {"typeFrame", "topicFrame", "meaningFrame", "exampleFrame",
                                  "userExampleFrame", "notesFrame"};

// Finds a named control of type T anywhere inside the wizard. A missing name stops the whole run
// with qFatal instead of failing later on a null pointer.
template <typename T = QWidget>
T* child(QWidget* wizard, const char* name)
{
    auto* found = wizard->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// isVisible is true only when the control and every ancestor are shown. This is why each test
// opens the wizard with show().
bool shown(QWidget* wizard, const char* name)
{
    return child(wizard, name)->isVisible();
}

} // namespace

// Each test works on a fresh program folder and prompt recorder, made in init and dropped in
// cleanup.
class TestWizard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensAtStepZero();
    void opensClearOfTheNotebookToolbars_data();
    void opensClearOfTheNotebookToolbars();
    void buttonsFollowTheWord_data();
    void buttonsFollowTheWord();
    void stepsShareOnePlace();
    void finishedStoresTheWord_data();
    void finishedStoresTheWord();
    void everyFieldIsStored();
    void addAnotherStartsAgain();
    void refusesReservedNames_data();
    void refusesReservedNames();
    void refusesWithoutATopic();
    void dropOntoTheWordField();
    void topicAddedInTheNotebookAppears();
    void reopensWhereItWasClosed();
    void cancelStoresNothing();
    void showsTheWordInIpa();
    void longTextsCountDown_data();
    void longTextsCountDown();

private:
    AddWordWizard* openWizard();
    QStringList wordRows(const QString& name) const;

    std::unique_ptr<TestProgramFolder> folder;
    std::unique_ptr<TestPrompts> prompts;
    QPointer<AddWordWizard> wizard;
};

// A new TestProgramFolder per test keeps words stored by one test out of the next.
// notebookNeedsRefresh is cleared so a test can see whether the wizard set it.
void TestWizard::init()
{
    // Each test starts with a new program folder.
    folder = std::make_unique<TestProgramFolder>();
    QVERIFY(folder->isValid());
    prompts = std::make_unique<TestPrompts>();
    loadTopics();
    // The wizard starts on the current topic, so Food is what it offers.
    mainProgram().currentTopic = food;
    mainProgram().notebookNeedsRefresh = false;
}

// The wizard is deleted first, while the folder and prompts it may still use exist. The QPointer
// is null when the wizard has already deleted itself.
void TestWizard::cleanup()
{
    if (wizard)
        delete wizard.data();
    prompts.reset();
    folder.reset();
}

// The wizard is kept in a QPointer, so cleanup can tell whether it is still alive.
AddWordWizard* TestWizard::openWizard()
{
    wizard = new AddWordWizard;
    wizard->show();
    return wizard;
}

// Returns one string per stored row with that name, its columns joined by '|' as the expected
// values show. Empty columns read as '<null>', so a missing field is told apart from an empty one.
QStringList TestWizard::wordRows(const QString& name) const
{
    return folder->rows(QStringLiteral("SELECT name, WordType, topic, ifnull(meaning, '<null>'), ifnull(example, '<null>'), "
                                       "ifnull(userExample, '<null>'), ifnull(wordnote, '<null>'), hotlist, "
                                       "ifnull(pict, '<null>') FROM Words WHERE name = '%1'")
                            .arg(name));
}

// The topic list shows each topic's word count in brackets. At step 0, only the word field and
// Cancel are offered.
void TestWizard::opensAtStepZero()
{
    AddWordWizard* w = openWizard();
    QCOMPARE(w->windowTitle(), QStringLiteral("Glossaroo - Add Word Wizard"));
    QVERIFY(!w->isModal());
    QCOMPARE(w->currentStep(), 0);
    QCOMPARE(child<QLabel>(w, "WordPrompt")->text().remove(QLatin1Char('&')), QStringLiteral("Enter or drag the new word into this field:"));
    QVERIFY(!child<QLineEdit>(w, "wordName")->isReadOnly());
    QVERIFY(child<QRadioButton>(w, "WordType0")->isChecked());
    QCOMPARE(child<QComboBox>(w, "topicPopup")->currentText(), QStringLiteral("Food (6)"));
    QCOMPARE(child<QComboBox>(w, "topicPopup")->count(), 4);
    for (const char* group : stepGroups)
        QVERIFY2(!shown(w, group), group);
    QVERIFY(shown(w, "cancelButton"));
    for (const char* button : {"nextButton", "backButton", "finishedButton", "addAnotherButton"})
        QVERIFY2(!shown(w, button), button);
    QCOMPARE(child<QPushButton>(w, "addAnotherButton")->toolTip(), QStringLiteral("Add another word..."));
}

// The typed word is trimmed first, so spaces alone count as no word, and a word inside spaces
// still counts.
void TestWizard::buttonsFollowTheWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("offered");
    QTest::newRow("nothing") << QString() << false;
    QTest::newRow("spaces only") << QStringLiteral("   ") << false;
    QTest::newRow("a word") << QStringLiteral("pear") << true;
    QTest::newRow("a word in spaces") << QStringLiteral("  pear ") << true;
}

void TestWizard::buttonsFollowTheWord()
{
    // The buttons appear and disappear as the field's text changes; there is no separate check.
    QFETCH(QString, typed);
    QFETCH(bool, offered);
    AddWordWizard* w = openWizard();
    QTest::keyClicks(child(w, "wordName"), typed);
    QCOMPARE(shown(w, "nextButton"), offered);
    QCOMPARE(shown(w, "finishedButton"), offered);
    QCOMPARE(shown(w, "addAnotherButton"), offered);
    QVERIFY(!shown(w, "backButton"));
    // Taking the word away takes the buttons away again.
    child<QLineEdit>(w, "wordName")->clear();
    QVERIFY(!shown(w, "nextButton"));
    QVERIFY(!shown(w, "finishedButton"));
}

// Steps 1 to 6 each show only their own group. Every group must sit at the same top-left point, so
// the window does not jump between steps.
void TestWizard::stepsShareOnePlace()
{
    AddWordWizard* w = openWizard();
    child<QLineEdit>(w, "wordName")->setText(QStringLiteral("pear"));
    QPoint place;
    for (int step = 1; step <= 6; ++step) {
        child<QPushButton>(w, "nextButton")->click();
        QCOMPARE(w->currentStep(), step);
        for (int g = 0; g < 6; ++g)
            QCOMPARE(shown(w, stepGroups[g]), g == step - 1);
        QWidget* group = child(w, stepGroups[step - 1]);
        // Activating the layout settles the geometry of the newly shown group before its position
        // is read.
        w->layout()->activate();
        const QPoint at = group->mapTo(w, QPoint(0, 0));
        // Step 1's position is the reference that every later step is compared with.
        if (step == 1)
            place = at;
        QCOMPARE(at, place);
        QCOMPARE(child<QLabel>(w, "WordPrompt")->text().remove(QLatin1Char('&')), QStringLiteral("Word:"));
        QVERIFY(child<QLineEdit>(w, "wordName")->isReadOnly());
        QVERIFY(shown(w, "backButton"));
        QCOMPARE(shown(w, "nextButton"), step < 6);
    }
    // Next stays at the last step; Back goes down to the word and no further.
    w->nextButton_Click();
    QCOMPARE(w->currentStep(), 6);
    for (int step = 5; step >= 0; --step) {
        child<QPushButton>(w, "backButton")->click();
        QCOMPARE(w->currentStep(), step);
    }
    QVERIFY(!shown(w, "backButton"));
    QVERIFY(!child<QLineEdit>(w, "wordName")->isReadOnly());
    QCOMPARE(child<QLabel>(w, "WordPrompt")->text().remove(QLatin1Char('&')), QStringLiteral("Enter or drag the new word into this field:"));
}

// The WordType radio buttons 0 to 3 map to the tags stored in the WordType column.
void TestWizard::finishedStoresTheWord_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("tag");
    QTest::newRow("Noun as offered") << 0 << QStringLiteral("NOUN");
    QTest::newRow("Verb") << 1 << QStringLiteral("VERB");
    QTest::newRow("Adjective") << 2 << QStringLiteral("ADJECTIVE");
    QTest::newRow("Other") << 3 << QStringLiteral("OTHER");
}

void TestWizard::finishedStoresTheWord()
{
    QFETCH(int, type);
    QFETCH(QString, tag);
    AddWordWizard* w = openWizard();
    QTest::keyClicks(child(w, "wordName"), QStringLiteral("pear"));
    // Step 1 is the step that shows the word type buttons.
    child<QPushButton>(w, "nextButton")->click();
    child<QRadioButton>(w, qPrintable(QStringLiteral("WordType%1").arg(type)))->click();
    child<QPushButton>(w, "finishedButton")->click();
    QCOMPARE(wordRows(QStringLiteral("pear")),
             QStringList{QStringLiteral("pear|%1|Food|<null>|<null>|<null>|<null>|0|<null>").arg(tag)});
    QVERIFY(mainProgram().notebookNeedsRefresh);
    // Food's count goes from 6 to 7.
    QCOMPARE(mainProgram().topics[food].numberOfWords(), 7);
    // No 'newword' row is stored alongside the real one.
    QCOMPARE(folder->rows(QStringLiteral("SELECT count(*) FROM Words WHERE name = 'newword'")), QStringList{QStringLiteral("0")});
    // After Finished the wizard deletes itself later. Flushing the deferred deletes must leave the
    // QPointer null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!wizard);
}

// Return moves from the word, and from the meaning, to the next step. Return in the last field
// stores the word. Leading and trailing spaces are trimmed before storing.
void TestWizard::everyFieldIsStored()
{
    AddWordWizard* w = openWizard();
    auto* next = child<QPushButton>(w, "nextButton");
    // Enter moves on from field to field.
    QTest::keyClicks(child(w, "wordName"), QStringLiteral("  lemonade "));
    QTest::keyClick(child(w, "wordName"), Qt::Key_Return);
    QCOMPARE(w->currentStep(), 1);
    child<QRadioButton>(w, "WordType0")->click();
    next->click();
    child<QComboBox>(w, "topicPopup")->setCurrentIndex(drink);
    next->click();
    QTest::keyClicks(child(w, "wordMeaning"), QStringLiteral(" a sweet drink "));
    // Return in the meaning moves on to step 4, where the example is typed.
    QTest::keyClick(child(w, "wordMeaning"), Qt::Key_Return);
    QTest::keyClicks(child(w, "wordExample"), QStringLiteral("Lemonade is cold."));
    next->click();
    QTest::keyClicks(child(w, "wordUserExample"), QStringLiteral("I made lemonade."));
    next->click();
    QCOMPARE(w->currentStep(), 6);
    QTest::keyClicks(child(w, "wordNotes"), QStringLiteral("summer"));
    // Return in the notes finishes and stores the word.
    QTest::keyClick(child(w, "wordNotes"), Qt::Key_Return);
    QCOMPARE(wordRows(QStringLiteral("lemonade")),
             QStringList{QStringLiteral("lemonade|NOUN|Drink|a sweet drink|Lemonade is cold.|I made lemonade.|summer|0|<null>")});
    // Drink goes from 2 words to 3.
    QCOMPARE(mainProgram().topics[drink].numberOfWords(), 3);
}

// Add Another stores the word, then resets the wizard to step 0. The fields are cleared, the type
// goes back to Noun, the topic goes back to the current one, and the counts are reloaded.
void TestWizard::addAnotherStartsAgain()
{
    AddWordWizard* w = openWizard();
    QTest::keyClicks(child(w, "wordName"), QStringLiteral("sing"));
    child<QPushButton>(w, "nextButton")->click();
    child<QRadioButton>(w, "WordType1")->click();
    child<QPushButton>(w, "nextButton")->click();
    child<QComboBox>(w, "topicPopup")->setCurrentIndex(drink);
    child<QPushButton>(w, "nextButton")->click();
    QTest::keyClicks(child(w, "wordMeaning"), QStringLiteral("to make music with your voice"));
    child<QPushButton>(w, "addAnotherButton")->click();

    QCOMPARE(wordRows(QStringLiteral("sing")),
             QStringList{QStringLiteral("sing|VERB|Drink|to make music with your voice|<null>|<null>|<null>|0|<null>")});
    QVERIFY(w->isVisible());
    QCOMPARE(w->currentStep(), 0);
    QCOMPARE(child<QLineEdit>(w, "wordName")->text(), QString());
    QCOMPARE(child<QLineEdit>(w, "wordMeaning")->text(), QString());
    QVERIFY(child<QRadioButton>(w, "WordType0")->isChecked());
    // The topic returns to the current topic, not to the Drink chosen for the stored word.
    QCOMPARE(child<QComboBox>(w, "topicPopup")->currentIndex(), food);
    // The list shows the new counts.
    QCOMPARE(child<QComboBox>(w, "topicPopup")->itemText(drink), QStringLiteral("Drink (3)"));
    for (const char* button : {"nextButton", "backButton", "finishedButton", "addAnotherButton"})
        QVERIFY2(!shown(w, button), button);

    // The next word is a word of its own.
    QTest::keyClicks(child(w, "wordName"), QStringLiteral("dance"));
    // Finished is offered at step 0 as soon as a word is typed, so 'dance' is stored with the
    // defaults.
    child<QPushButton>(w, "finishedButton")->click();
    QCOMPARE(wordRows(QStringLiteral("dance")),
             QStringList{QStringLiteral("dance|NOUN|Food|<null>|<null>|<null>|<null>|0|<null>")});
}

// The reserved name is matched regardless of case and after trimming.
void TestWizard::refusesReservedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("newword") << QStringLiteral("newword");
    QTest::newRow("NewWord") << QStringLiteral("NewWord");
    QTest::newRow("in spaces") << QStringLiteral("  NEWWORD ");
}

void TestWizard::refusesReservedNames()
{
    QFETCH(QString, typed);
    AddWordWizard* w = openWizard();
    QTest::keyClicks(child(w, "wordName"), typed);
    child<QPushButton>(w, "nextButton")->click();
    child<QPushButton>(w, "nextButton")->click();
    child<QPushButton>(w, "finishedButton")->click();
    // One critical prompt is shown, and the notebook keeps its 10 words.
    QCOMPARE(prompts->records.size(), 1);
    QCOMPARE(prompts->records[0].title, QStringLiteral("Cannot Save!"));
    QCOMPARE(prompts->records[0].text, QStringLiteral("You cannot save a blank word,\r\nor one that is named 'newword' !!!"));
    QCOMPARE(prompts->records[0].icon, PromptIcon::Critical);
    QCOMPARE(folder->rows(QStringLiteral("SELECT count(*) FROM Words")), QStringList{QStringLiteral("10")});
    // The wizard stays open on the word, ready to put it right.
    QVERIFY(w->isVisible());
    QCOMPARE(w->currentStep(), 0);
    QCOMPARE(child<QLineEdit>(w, "wordName")->text(), typed);
    // Add Another applies the same check. It shows a second prompt and keeps the typed text.
    child<QPushButton>(w, "addAnotherButton")->click();
    QCOMPARE(prompts->records.size(), 2);
    QCOMPARE(child<QLineEdit>(w, "wordName")->text(), typed);
}

// With haveTopics false the topic list is empty. Finished then only explains why, stores nothing,
// and the wizard stays open.
void TestWizard::refusesWithoutATopic()
{
    // Opened from the command menu while the notebook has no topics.
    mainProgram().haveTopics = false;
    AddWordWizard* w = openWizard();
    QCOMPARE(child<QComboBox>(w, "topicPopup")->count(), 0);
    QTest::keyClicks(child(w, "wordName"), QStringLiteral("pear"));
    child<QPushButton>(w, "finishedButton")->click();
    QCOMPARE(prompts->messages(),
             QStringList{QStringLiteral("There is no topic to put the word in. Add a topic in the notebook first.")});
    QCOMPARE(folder->rows(QStringLiteral("SELECT count(*) FROM Words")), QStringList{QStringLiteral("10")});
    QVERIFY(w->isVisible());
}

void TestWizard::dropOntoTheWordField()
{
    AddWordWizard* w = openWizard();
    auto* field = child<QLineEdit>(w, "wordName");
    // Sends a drag-enter and then a drop at the field's centre, the order a real drag delivers
    // them in.
    auto drop = [field](const QString& text) {
        QMimeData data;
        data.setText(text);
        const QPointF at(field->width() / 2.0, field->height() / 2.0);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &dropped);
    };
    drop(QStringLiteral("kettle"));
    QCOMPARE(field->text(), QStringLiteral("kettle"));
    QVERIFY(shown(w, "finishedButton"));
    // Past the first step the word is fixed.
    child<QPushButton>(w, "nextButton")->click();
    drop(QStringLiteral("spoon"));
    QCOMPARE(field->text(), QStringLiteral("kettle"));
}

// 'Animals' sorts first, so Food's index moves from 3 to 4. topicsChanged together with a
// WindowActivate event makes the wizard reload its list while keeping the same topic chosen.
void TestWizard::topicAddedInTheNotebookAppears()
{
    AddWordWizard* w = openWizard();
    auto* topics = child<QComboBox>(w, "topicPopup");
    QCOMPARE(topics->count(), 4);
    QVERIFY(addTopic(QStringLiteral("Animals")));
    loadTopics();
    mainProgram().currentTopic = food + 1; // Food moved down one place
    mainProgram().topicsChanged = true;
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w, &activate);
    QCOMPARE(topics->count(), 5);
    QCOMPARE(topics->itemText(0), QStringLiteral("Animals (0)"));
    QCOMPARE(topics->currentText(), QStringLiteral("Food (6)"));
    // The notebook still sees that its lists need refreshing.
    QVERIFY(mainProgram().topicsChanged);
}

// 320 x 240 twips at 15 twips per pixel gives (21, 16). The place is saved in twips, so (200, 150)
// is stored as 3000 and 2250.
void TestWizard::reopensWhereItWasClosed()
{
    AddWordWizard* w = openWizard();
    // Default place: 320 x 240 twips.
    QCOMPARE(w->pos(), QPoint(21, 16));
    w->move(200, 150);
    w->close();
    QCOMPARE(readSetting(QStringLiteral("windowLocations"), QStringLiteral("addWordWizardX"), QString()), QStringLiteral("3000"));
    QCOMPARE(readSetting(QStringLiteral("windowLocations"), QStringLiteral("addWordWizardY"), QString()), QStringLiteral("2250"));
    // The closed wizard must really be gone before the next one reads the saved place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AddWordWizard* again = openWizard();
    QCOMPARE(again->pos(), QPoint(200, 150));
}

// Escape closes the wizard after step 1 with nothing stored, and it leaves the refresh flag unset.
void TestWizard::cancelStoresNothing()
{
    AddWordWizard* w = openWizard();
    QTest::keyClicks(child(w, "wordName"), QStringLiteral("pear"));
    child<QPushButton>(w, "nextButton")->click();
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QCOMPARE(folder->rows(QStringLiteral("SELECT count(*) FROM Words")), QStringList{QStringLiteral("10")});
    QVERIFY(!mainProgram().notebookNeedsRefresh);
}

// Worked cases with a gap of 8 pixels. To the right: notebook right edge 900 + 8 = 908. To the
// left: 1100 - 8 - 400 = 692. Below: toolbar bottom 90 + 8 = 98. Off screen: clamped to 1920 - 400
// = 1520 and 1080 - 300 = 780.
void TestWizard::opensClearOfTheNotebookToolbars_data()
{
    QTest::addColumn<QPoint>("remembered");
    QTest::addColumn<QRect>("notebook");
    QTest::addColumn<QPoint>("place");

    // A 1920 x 1080 screen and a 400 x 300 wizard; the notebook's toolbars
    // are a 60-pixel band 30 pixels below its top.
    QTest::newRow("remembered place clear of the toolbars") << QPoint(1000, 700) << QRect(100, 50, 800, 600)
                                                            << QPoint(1000, 700);
    QTest::newRow("first run, over the toolbars: to the right") << QPoint(21, 16) << QRect(100, 50, 800, 600)
                                                                << QPoint(908, 50);
    QTest::newRow("no room on the right: to the left") << QPoint(1200, 60) << QRect(1100, 50, 800, 600)
                                                       << QPoint(692, 50);
    QTest::newRow("notebook fills the width: below the toolbars") << QPoint(21, 16) << QRect(0, 0, 1900, 800)
                                                                  << QPoint(21, 98);
    QTest::newRow("remembered off the screen") << QPoint(5000, 5000) << QRect(100, 50, 800, 600)
                                               << QPoint(1520, 780);
}

void TestWizard::opensClearOfTheNotebookToolbars()
{
    QFETCH(QPoint, remembered);
    QFETCH(QRect, notebook);
    QFETCH(QPoint, place);
    // Builds the toolbar band the data describes: the notebook's width, 60 pixels high, 30 pixels
    // below its top.
    const QRect toolbars(notebook.left(), notebook.top() + 30, notebook.width(), 60);
    const QSize wizard(400, 300);
    const QPoint got = wizardPlace(remembered, wizard, notebook, toolbars, QRect(0, 0, 1920, 1080));
    QCOMPARE(got, place);
    // Apart from the exact place, the wizard must never overlap the toolbar band.
    QVERIFY(!QRect(got, wizard).intersects(toolbars));
}

// Fields keep at most 255 characters. For example, 250 pasted plus 10 typed keeps 255 and shows 0
// left. By these rows the counter shows at 30 left and is hidden at 145 left.
void TestWizard::longTextsCountDown_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("pasted"); // characters put in at once, then 10 typed
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("counter"); // "" when it is not shown

    QTest::newRow("meaning typed past the end") << "wordMeaning" << 3 << 250 << 255 << "0 left";
    QTest::newRow("example nearing the end") << "wordExample" << 4 << 220 << 230 << "25 left";
    QTest::newRow("own example at the edge of the counter") << "wordUserExample" << 5 << 215 << 225 << "30 left";
    QTest::newRow("far from the end, no counter") << "wordMeaning" << 3 << 100 << 110 << "";
}

// The wizard's fields stop at the length the notebook keeps and say how much
// is left near the end, as the Detail tab's do; what is stored is what the
// learner saw.
void TestWizard::longTextsCountDown()
{
    QFETCH(QString, field);
    QFETCH(int, step);
    QFETCH(int, pasted);
    QFETCH(int, kept);
    QFETCH(QString, counter);
    AddWordWizard* w = openWizard();
    QTest::keyClicks(child(w, "wordName"), QStringLiteral("marmalade"));
    // Each Next click moves one step, so step clicks reach that field's step.
    for (int i = 0; i < step; ++i)
        child<QPushButton>(w, "nextButton")->click();
    QCOMPARE(w->currentStep(), step);
    // findChild is used because the field name is a runtime QString. A missing control then fails
    // only this row through QVERIFY.
    auto* edit = w->findChild<QLineEdit*>(field);
    auto* left = w->findChild<QLabel*>(field + QStringLiteral("Left"));
    QVERIFY(edit && left);
    QVERIFY(!left->isVisible());
    // The pasted block goes in at once, and then 10 letters are typed after it.
    edit->insert(QString(pasted, QLatin1Char('m')));
    QTest::keyClicks(edit, QStringLiteral("abcdefghij"));
    QCOMPARE(edit->text().size(), kept);
    // The first min(pasted, 255) characters stay 'm', so text past the limit is cut from what was
    // typed last.
    QVERIFY(edit->text().startsWith(QString(std::min(pasted, 255), QLatin1Char('m'))));
    QCOMPARE(left->isVisible(), !counter.isEmpty());
    if (!counter.isEmpty())
        QCOMPARE(left->text(), counter);

    // What the field showed is exactly what must be stored in the matching column.
    const QString typed = edit->text();
    child<QPushButton>(w, "finishedButton")->click();
    // Maps the field name to its column in Words.
    const QString column = field == QLatin1String("wordMeaning") ? "meaning"
        : field == QLatin1String("wordExample")                 ? "example"
                                                                 : "userExample";
    QCOMPARE(folder->rows(QStringLiteral("SELECT %1 FROM Words WHERE name = 'marmalade'").arg(column)),
             QStringList{typed});
}

// The test class is declared in this .cpp file, so its moc output is included here.
QTEST_MAIN(TestWizard)
#include "test_wizard.moc"

void TestWizard::showsTheWordInIpa()
{
    AddWordWizard* w = openWizard();
    QLabel* ipa = child<QLabel>(w, "wordIpa");
    QCOMPARE(ipa->text(), QString());
    QTest::keyClicks(child(w, "wordName"), QStringLiteral("thorough"));
    QCOMPARE(ipa->text(), QStringLiteral("/θˈʌɹə/"));
    QVERIFY(shown(w, "wordIpa"));
    child<QLineEdit>(w, "wordName")->clear();
    QCOMPARE(ipa->text(), QString());
}
