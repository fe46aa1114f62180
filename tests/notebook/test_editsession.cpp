// The word being edited and the toolbar it decides, without any window:
// which changes count and which make the Summary lists reload, the hotlist
// change counted during an edit, and every toolbar button and tab in each
// window state.

#include "notebook/EditSession.h"
#include "notebook/ToolbarRules.h"

#include <QTest>

namespace {

// Builds the word as it sits in the notebook: number 3, named cook, in Food, typed VERB. Each
// changes row starts both its stored and shown copies from this word, so the only difference is
// the one field that row names.
WordStruct storedCook()
{
    WordStruct word;
    word.wordNumber = 3;
    word.name = QStringLiteral("cook");
    word.topic = QStringLiteral("Food");
    word.WordType = QStringLiteral("VERB");
    word.meaning = QStringLiteral("to make food ready to eat");
    word.example = QStringLiteral("I like to cook on Sundays.");
    return word;
}

// The topic the stored word belongs to. The topic row passes food + 1 as the shown topic, so the
// two topics differ by one.
const int food = 4;

// Turns the short state names used in toolbar rows into WindowState values. A name missing from
// the table gets QHash::value's default-constructed WindowState, so a misspelt row runs with that
// state instead of failing.
WindowState stateNamed(const QString& name)
{
    static const QHash<QString, WindowState> states = {
        {QStringLiteral("editing"), WindowState::Editing},
        {QStringLiteral("shown"), WindowState::WordShown},
        {QStringLiteral("browsing"), WindowState::NoWordSelected},
        {QStringLiteral("empty"), WindowState::EmptyTopic},
        {QStringLiteral("none"), WindowState::NoTopics},
    };
    return states.value(name);
}

// The usable buttons and tabs, in toolbar order, as short names.
QStringList usable(const ToolbarState& shown)
{
    // Collects the names whose flag is set, keeping the order of the array below.
    QStringList names;
    // The order here must match the order list in toolbar_data's with lambda. The comparison in
    // toolbar checks the order as well as the contents.
    const std::pair<const char*, bool> all[] = {
        {"hotlist", shown.hotlist},         {"wizard", shown.wizard},           {"options", shown.options},
        {"help", shown.help},               {"addTopic", shown.addTopic},       {"deleteTopic", shown.deleteTopic},
        {"addWord", shown.addWord},         {"deleteWord", shown.deleteWord},   {"game", shown.game},
        {"Summary", shown.summaryTab},      {"Detail", shown.detailTab},
    };
    for (const auto& [name, on] : all) {
        if (on)
            names.append(QLatin1String(name));
    }
    return names;
}

} // namespace

class TestEditSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changes_data();
    void changes();
    void newWordAlwaysChanged();
    void pendingHotlistCountedOnce();
    void reloadMarksAfterSaveAndDiscard();
    void toolbar_data();
    void toolbar();
};

// Each row changes one field between the stored and shown word. The row then says whether check
// reports any change, whether the Summary lists must reload, and how the hotlist count moves (+1,
// -1 or 0).
void TestEditSession::changes_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("any");
    QTest::addColumn<bool>("listsStale");
    QTest::addColumn<int>("hotlistChange");

    // An empty field matches no branch in changes(), so the shown word equals the stored one and
    // nothing counts.
    QTest::newRow("nothing") << "" << "" << false << false << 0;
    QTest::newRow("pronunciation only") << "speak" << "kuk" << true << false << 0;
    QTest::newRow("name") << "name" << "bake" << true << true << 0;
    // Only the capital differs, yet the name counts as changed and the lists go stale: names are
    // compared with case.
    QTest::newRow("name in other capitals") << "name" << "Cook" << true << true << 0;
    QTest::newRow("type") << "type" << "NOUN" << true << true << 0;
    // Only the stored copy changes, to "verb" against the shown "VERB". No change is expected, so
    // the type is compared without case, unlike the name.
    QTest::newRow("stored type in small letters") << "storedType" << "verb" << false << false << 0;
    // The value is not read. The topic row works by giving the shown word the topic food + 1.
    QTest::newRow("topic") << "topic" << "" << true << true << 0;
    // The value is not read: the branch sets HotList to 1 on the shown word, which counts +1 and
    // makes the lists stale.
    QTest::newRow("put on the hotlist") << "hotlist" << "1" << true << true << 1;
    // Only the stored copy goes on the hotlist. The shown copy was taken before that, so it keeps
    // the earlier flag and the change counts -1.
    QTest::newRow("taken off the hotlist") << "storedHotlist" << "1" << true << true << -1;
    // Meaning, example, own example, picture and note changes count as changes but leave the
    // Summary lists as they are.
    QTest::newRow("meaning") << "meaning" << "to prepare" << true << false << 0;
    QTest::newRow("example") << "example" << "" << true << false << 0;
    QTest::newRow("own example") << "userExample" << "mine" << true << false << 0;
    QTest::newRow("picture") << "picture" << "cook3.bmp" << true << false << 0;
    QTest::newRow("note") << "note" << "fresh" << true << false << 0;
}

void TestEditSession::changes()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, any);
    QFETCH(bool, listsStale);
    QFETCH(int, hotlistChange);

    // The shown copy is taken before the branch below. That way the storedType and storedHotlist
    // rows alter only the stored side.
    WordStruct stored = storedCook();
    WordStruct shown = stored;
    int shownTopic = food;
    if (field == QLatin1String("speak"))
        shown.speak = value;
    else if (field == QLatin1String("name"))
        shown.name = value;
    else if (field == QLatin1String("type"))
        shown.WordType = value;
    else if (field == QLatin1String("storedType"))
        stored.WordType = value;
    else if (field == QLatin1String("topic"))
        shownTopic = food + 1;
    else if (field == QLatin1String("hotlist"))
        shown.HotList = 1;
    else if (field == QLatin1String("storedHotlist"))
        stored.HotList = 1;
    else if (field == QLatin1String("meaning"))
        shown.meaning = value;
    else if (field == QLatin1String("example"))
        shown.example = value;
    else if (field == QLatin1String("userExample"))
        shown.userExample = value;
    else if (field == QLatin1String("picture"))
        shown.picture = value;
    else if (field == QLatin1String("note"))
        shown.note = value;

    EditSession session;
    // The session is unlocked with the stored hotlist flag. check measures hotlist changes against
    // this flag.
    session.unlock(stored.HotList);
    const WordChanges found = session.check(stored, food, shown, shownTopic);
    QCOMPARE(found.any, any);
    QCOMPARE(found.listsStale, listsStale);
    // The topic counts as moved only in the topic row, whatever else changed.
    QCOMPARE(found.topicMoved, field == QLatin1String("topic"));
    QCOMPARE(found.hotlistChange, hotlistChange);
    // check also records its findings in the session, which the stale marks read back.
    QCOMPARE(session.wordListStale(), listsStale);
    QCOMPARE(session.topicComboStale(), field == QLatin1String("topic"));
    // The edited word's number, 3 from storedCook, is kept only when the lists are stale;
    // otherwise it reads 0.
    QCOMPARE(session.editedWordNumber(), listsStale ? 3 : 0);
}

// A new word counts as changed even when its placeholder matches itself exactly. After it is
// stored, the session carries on as an ordinary edit until locked.
void TestEditSession::newWordAlwaysChanged()
{
    EditSession session;
    session.startNewWord();
    QVERIFY(session.creating() && session.unlocked());
    QVERIFY(!session.hotlistPressed());
    const WordStruct placeholder;
    // The same default WordStruct sits on both sides, so only the creating mode can make check
    // report a change.
    QVERIFY(session.check(placeholder, food, placeholder, food).any);
    QVERIFY(session.wordListStale());
    session.newWordStored();
    // Once the new word is stored the session is no longer creating, so later checks compare
    // fields as for any existing word.
    QCOMPARE(session.mode(), EditSession::Mode::Editing);
    session.lock();
    QVERIFY(!session.unlocked());
}

// Pressing the hotlist button counts as a pending change only once, however often it is checked.
// Releasing it takes the count back.
void TestEditSession::pendingHotlistCountedOnce()
{
    EditSession session;
    session.unlock(0);
    // Checked twice with the button pressed: counted once.
    QCOMPARE(session.countPendingHotlistChange(1), 1);
    // The same pressed state again adds nothing, because the change was already counted.
    QCOMPARE(session.countPendingHotlistChange(1), 0);
    // Released again: the count goes back.
    QCOMPARE(session.countPendingHotlistChange(0), -1);
    QCOMPARE(session.countPendingHotlistChange(-1), -1);
    // Once the flag is saved, nothing is pending any more.
    session.pendingHotlistStored();
    QCOMPARE(session.pendingHotlistChange(), 0);
}

// After a save, the stale marks survive the lock until each list reports it has reloaded. A
// discard drops them at once.
void TestEditSession::reloadMarksAfterSaveAndDiscard()
{
    WordStruct shown = storedCook();
    shown.name = QStringLiteral("bake");

    EditSession saved;
    saved.unlock(0);
    // A rename and a move to topic food + 1, so both the word list and the topic combo go stale.
    saved.check(storedCook(), food, shown, food + 1);
    saved.lock();
    // A save leaves the Summary lists to reload when next shown.
    QVERIFY(saved.wordListStale() && saved.topicComboStale());
    // Each mark is cleared by its own call. Reloading the word list alone would leave the combo
    // stale.
    saved.wordListReloaded();
    saved.topicComboRefilled();
    QVERIFY(!saved.wordListStale() && !saved.topicComboStale());

    EditSession discarded;
    discarded.unlock(0);
    discarded.check(storedCook(), food, shown, food + 1);
    // Discarding locks the session and forgets the stale marks, because nothing was stored.
    discarded.discard();
    QVERIFY(!discarded.unlocked());
    QVERIFY(!discarded.wordListStale() && !discarded.topicComboStale());
}

void TestEditSession::toolbar_data()
{
    QTest::addColumn<QString>("states");    // window states in the order entered
    QTest::addColumn<QString>("edit");      // "", "editing", "creating", "toggled"
    QTest::addColumn<QString>("facts");     // delete, hotlist, full, word, onHotlist
    QTest::addColumn<QStringList>("shown"); // usable buttons and tabs
    QTest::addColumn<bool>("pressed");      // the hotlist button

    // The toolbar for a topic with words and no word selected, with deleting allowed.
    const QStringList browsing = {"wizard", "options", "help", "addTopic", "deleteTopic", "addWord", "game",
                                  "Summary"};
    // Drops the names in less, adds those in more, and sorts the result into toolbar order so it
    // matches usable(). A name missing from order is dropped.
    const auto with = [](QStringList names, const QStringList& more, const QStringList& less = {}) {
        for (const QString& name : less)
            names.removeOne(name);
        const QStringList order = {"hotlist", "wizard", "options", "help", "addTopic", "deleteTopic", "addWord",
                                   "deleteWord", "game", "Summary", "Detail"};
        QStringList ordered;
        for (const QString& name : order) {
            if (names.contains(name) || more.contains(name))
                ordered.append(name);
        }
        return ordered;
    };
    // With no topics, only options, help and adding a topic are usable.
    const QStringList noTopics = {"options", "help", "addTopic"};
    // An empty topic offers Delete topic even with deleting off, as the delete-off row below
    // expects. It lacks the game because the topic has no words.
    const QStringList emptyTopic = {"wizard", "options", "help", "addTopic", "deleteTopic", "addWord", "Summary"};

    QTest::newRow("no topics") << "none" << "" << "delete,hotlist" << noTopics << false;
    // Word facts left over from a shown word do not bring back any button once there are no
    // topics.
    QTest::newRow("no topics after a word") << "shown,none" << "" << "delete,hotlist,word,onHotlist" << noTopics
                                            << false;
    QTest::newRow("empty topic") << "empty" << "" << "hotlist" << emptyTopic << false;
    QTest::newRow("empty topic, delete on") << "empty" << "" << "delete,hotlist" << emptyTopic << false;
    QTest::newRow("words, none selected") << "browsing" << "" << "delete,hotlist" << browsing << false;
    QTest::newRow("words, none selected, delete off") << "browsing" << "" << "hotlist"
                                                      << with(browsing, {}, {"deleteTopic"}) << false;
    // Looking at an empty topic first does not leave Delete topic on for a
    // topic with words.
    QTest::newRow("back from an empty topic, delete off") << "empty,browsing" << "" << "hotlist"
                                                          << with(browsing, {}, {"deleteTopic"}) << false;
    // States are entered one after another. An edit that started in an empty topic and returned to
    // a shown word must not keep Delete topic on.
    QTest::newRow("back from an empty topic, after an edit") << "empty,editing,shown" << "" << "hotlist,word"
                                                             << with(browsing, {"hotlist", "Detail"},
                                                                     {"deleteTopic"})
                                                             << false;
    QTest::newRow("word selected") << "browsing" << "" << "delete,hotlist,word"
                                   << with(browsing, {"hotlist", "deleteWord", "Detail"}) << false;
    QTest::newRow("word on the hotlist") << "browsing" << "" << "delete,hotlist,word,onHotlist"
                                         << with(browsing, {"hotlist", "deleteWord", "Detail"}) << true;
    // With the hotlist full and this word not on it, the hotlist button is not offered.
    QTest::newRow("word selected, hotlist full") << "browsing" << "" << "delete,hotlist,full,word"
                                                 << with(browsing, {"deleteWord", "Detail"}) << false;
    // A word already on the full hotlist keeps the button, so it can still be taken off.
    QTest::newRow("word on the full hotlist") << "browsing" << "" << "delete,hotlist,full,word,onHotlist"
                                              << with(browsing, {"hotlist", "deleteWord", "Detail"}) << true;
    // Without permission to change the hotlist, the button is not usable, but it still shows
    // pressed for a word on the list.
    QTest::newRow("hotlist changes not allowed") << "browsing" << "" << "delete,word,onHotlist"
                                                 << with(browsing, {"deleteWord", "Detail"}) << true;
    QTest::newRow("word shown locked") << "shown" << "" << "delete,hotlist,word"
                                       << with(browsing, {"hotlist", "deleteWord", "Detail"}) << false;
    QTest::newRow("word shown locked, delete off") << "shown" << "" << "hotlist,word"
                                                   << with(browsing, {"hotlist", "Detail"}, {"deleteTopic"})
                                                   << false;
    // While editing, only the hotlist button, help and the Detail tab stay usable.
    QTest::newRow("editing") << "editing" << "editing" << "delete,hotlist,word"
                             << QStringList{"hotlist", "help", "Detail"} << false;
    QTest::newRow("editing a word on the hotlist") << "editing" << "editing" << "delete,hotlist,word,onHotlist"
                                                   << QStringList{"hotlist", "help", "Detail"} << true;
    // Taken off a full hotlist during the edit, it can still be put back.
    QTest::newRow("editing, taken off the full hotlist") << "editing" << "toggled"
                                                         << "delete,hotlist,full,word,onHotlist"
                                                         << QStringList{"hotlist", "help", "Detail"} << false;
    // A full hotlist during an edit removes the button for a word not on it.
    QTest::newRow("editing, hotlist full") << "editing" << "editing" << "delete,hotlist,full,word"
                                           << QStringList{"help", "Detail"} << false;
    QTest::newRow("creating a word") << "editing" << "creating" << "delete,hotlist"
                                     << QStringList{"hotlist", "help", "Detail"} << false;
    // A new word started while a word on the full hotlist was shown does not take over its flag.
    // It cannot be put on the list either.
    QTest::newRow("creating from a word on the full hotlist") << "editing" << "creating"
                                                               << "delete,hotlist,full,word,onHotlist"
                                                               << QStringList{"help", "Detail"} << false;
    QTest::newRow("creating in an empty topic, delete off") << "empty,editing" << "creating" << "hotlist"
                                                            << QStringList{"hotlist", "help", "Detail"} << false;
}

// Builds the facts and the session a row describes, asks toolbarFor for the toolbar, and compares
// the usable names and the hotlist press.
void TestEditSession::toolbar()
{
    QFETCH(QString, states);
    QFETCH(QString, edit);
    QFETCH(QString, facts);
    QFETCH(QStringList, shown);
    QFETCH(bool, pressed);

    // SkipEmptyParts turns an empty facts string into no facts, where it would otherwise give a
    // single empty entry.
    const QStringList given = facts.split(QLatin1Char(','), Qt::SkipEmptyParts);
    ToolbarFacts known;
    known.allowDelete = given.contains(QLatin1String("delete"));
    known.allowHotlist = given.contains(QLatin1String("hotlist"));
    known.hotlistFull = given.contains(QLatin1String("full"));
    known.haveWord = given.contains(QLatin1String("word"));
    known.storedHotlist = given.contains(QLatin1String("onHotlist"));

    EditSession session;
    // Every listed state is entered in order, so earlier states can affect the toolbar of the last
    // one.
    for (const QString& state : states.split(QLatin1Char(',')))
        session.setWindowState(stateNamed(state));
    // Creating starts a new word instead of unlocking an existing one. Any other non-empty edit
    // unlocks with the stored hotlist flag.
    if (edit == QLatin1String("creating")) {
        session.startNewWord();
    } else if (!edit.isEmpty()) {
        session.unlock(known.storedHotlist);
        if (edit == QLatin1String("toggled"))
            session.setHotlistPressed(!known.storedHotlist);
    }
    const ToolbarState result = toolbarFor(session, known);
    QCOMPARE(usable(result), shown);
    QCOMPARE(result.hotlistPressed, pressed);
}

// The session and toolbar rules need no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestEditSession)
#include "test_editsession.moc"
