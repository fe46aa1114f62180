// Start-up, the settings file, opening the notebook and the shell services.
#include "app/HelpWindow.h"
#include "app/ShellServices.h"
#include "app/SingleInstance.h"
#include "app/SplashScreen.h"
#include "app/Startup.h"
#include "app/core/Contrast.h"
#include "app/core/FatalError.h"
#include "app/core/MainProgram.h"
#include "app/core/ProgramExit.h"
#include "app/core/QtPrompts.h"
#include "app/core/ProgramFolder.h"
#include "app/core/Settings.h"
#include "app/core/iniFileAccess.h"
#include "store/AccessADO.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTemporaryDir>
#include <QtTest>
#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTimer>
#include <limits>
#include <memory>

namespace {

// Reads a whole file into memory. A file that cannot be opened gives an empty array, so a later
// byte comparison fails with a visible difference instead of stopping the run.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates and replaces the file's content. QVERIFY returns only from this helper on failure, so
// the calling test records the failure but goes on with its next line.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Finds the label by object name anywhere under the window. A label that isn't there gives a
// marker text that no expected value equals, so the comparison fails and shows it, instead of
// dereferencing null.
QString labelText(QWidget* window, const char* name)
{
    auto* label = window->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

} // namespace

// Each private slot is a QtTest test function. A slot ending in _data fills a table of rows, and
// the slot of the same name without the suffix runs once per row, fetching its columns with
// QFETCH.
class TestApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingsFileSemantics();
    void settingsFileKeepsWhatItDoesNotKnow();
    void firstRunWritesGeneralDefaults();
    void badSettingsAreSkipped();
    void flagsReadOneWay_data();
    void flagsReadOneWay();
    void numbersReadOneWay_data();
    void numbersReadOneWay();
    void settingsTableHoldsTogether();
    void batchWritesTheFileOnce();
    void wordSourceCode_data();
    void wordSourceCode();

    void notebookThatCannotOpen_data();
    void notebookThatCannotOpen();
    void databaseErrorBlocks();
    void fatalErrorText();
    void messageBoxShowsItsTitle_data();
    void messageBoxShowsItsTitle();

    void startupShowsSplashAndLoadsTopics();
    void firstDismissalOpensHelp_data();
    void firstDismissalOpensHelp();
    void exitAsksAboutUnlockedWord();

    void contrastRatioAsTheGuidelinesMeasureIt_data();
    void contrastRatioAsTheGuidelinesMeasureIt();
    void readableColourKeepsOrShadesTheColourWanted_data();
    void readableColourKeepsOrShadesTheColourWanted();

    void helpPagesReadOnTheDesktopColours_data();
    void helpPagesReadOnTheDesktopColours();

    void fileTypeRegisteredOnce();
    void textBoxMenuSuppressed();
    void postedClickArrives();
    void runningCopyIsAskedToComeForward();
    void secondCopyHandsOverAndEnds();

private Q_SLOTS:
    // QtTest calls cleanup after every test function. Deleting the current help window here keeps
    // one test's window from being seen by the next, which matters because firstDismissalOpensHelp
    // and the screenshot checks test HelpWindow::current() directly.
    void cleanup()
    {
        if (HelpWindow* help = HelpWindow::current())
            delete help;
    }
};

void TestApp::settingsFileSemantics()
{
    // The folder starts with no settings file: the first comparison shows the file holding only
    // the one key that the read wrote.
    TestProgramFolder folder(QString(), false);
    // Missing file: the default, written on the first read.
    QCOMPARE(readSetting("Games", "DefaultGame", "Memory"), QStringLiteral("Memory"));
    // A read of an absent key creates both the section and the key with the default, using "\n"
    // line ends in a new file.
    QCOMPARE(folder.settingsText(), QStringLiteral("[Games]\nDefaultGame=Memory\n"));
    // An empty default is never written.
    QCOMPARE(readSetting("PicBlankDefaults", "Pic", ""), QString());
    // Not even the section header appears, so reading with an empty default leaves the file
    // untouched.
    QVERIFY(!folder.settingsText().contains(QStringLiteral("PicBlank")));

    // Sections and keys match without regard to case; a key is replaced in place.
    QVERIFY(writeSetting("games", "defaultgame", "VoziZavev"));
    QVERIFY(writeSetting("Games", "showStartDialog", "1"));
    // All-caps names find a key written in lower case. The key was stored by the first read, so
    // the lower-case write replaced its value and did not add a second line.
    QCOMPARE(readSetting("GAMES", "DEFAULTGAME", "Memory"), QStringLiteral("VoziZavev"));
    QCOMPARE(readSetting("Games", "ShowStartDialog", "0"), QStringLiteral("1"));
    // The stored spelling is the first writer's. DefaultGame keeps its capitals although it was
    // rewritten as "defaultgame", while the new key keeps "showStartDialog" exactly as given.
    QCOMPARE(folder.settingsText(), QStringLiteral("[Games]\nDefaultGame=VoziZavev\nshowStartDialog=1\n"));

    // An empty value reads as the default and is rewritten with it.
    writeBytes(folder.settingsPath(), "[Defaults]\nHotlistMax=\n");
    // "HotlistMax=" with nothing after it reads as the default "30", and the line becomes
    // "HotlistMax=30", unlike a bad but non-empty value, which is left alone.
    QCOMPARE(readSetting("Defaults", "HotlistMax", "30"), QStringLiteral("30"));
    QCOMPARE(folder.settingsText(), QStringLiteral("[Defaults]\nHotlistMax=30\n"));

    // Long values are kept whole.
    const QString longPath = QStringLiteral("/home/learner/") + QString(400, QLatin1Char('p')) + QStringLiteral(".png");
    // The path is 14 + 400 + 4 = 418 characters. Reading back the same text shows that no length
    // limit cuts values when they are written or read.
    QVERIFY(writeSetting("PicBlankDefaults", "Pic", longPath));
    QCOMPARE(readSetting("PicBlankDefaults", "Pic", ""), longPath);
}

void TestApp::settingsFileKeepsWhatItDoesNotKnow()
{
    TestProgramFolder folder(QString(), false);
    // A UTF-8 byte order mark, CRLF line ends, a comment, a line without '=', a duplicated key and
    // a section header with no closing bracket. All of these must survive a write byte for byte.
    const QByteArray messy = "\xEF\xBB\xBF; a comment\r\n"
                             "garbage line without equals\r\n"
                             "[Defaults]\r\n"
                             "HotlistMax=abc\r\n"
                             "HotlistMax=12\r\n"
                             "[Broken section\r\n"
                             "Unknown=kept\r\n"
                             "[Games]\r\n"
                             "DefaultGame=PicBlank\r\n";
    writeBytes(folder.settingsPath(), messy);
    // Duplicate keys: the first one counts.
    QCOMPARE(readSetting("Defaults", "HotlistMax", "30"), QStringLiteral("abc"));
    // The section after the unclosed header is still found, so a broken header line does not hide
    // later sections.
    QCOMPARE(readSetting("Games", "DefaultGame", "Memory"), QStringLiteral("PicBlank"));

    QVERIFY(writeSetting("Games", "DefaultGame", "FillBlank"));
    QVERIFY(writeSetting("Defaults", "LimitHotlist", "1"));
    // The expected file is the original with only two changes: the changed value, and the new key
    // inserted after "Unknown=kept". That placement shows the unclosed header does not start a
    // section, so its lines still belong to [Defaults]. The new line takes the file's CRLF ending.
    QByteArray expected = messy;
    expected.replace("DefaultGame=PicBlank", "DefaultGame=FillBlank");
    expected.replace("Unknown=kept\r\n", "Unknown=kept\r\nLimitHotlist=1\r\n");
    // Compared as raw bytes, so the byte order mark, the comment and the garbage line must all be
    // written back unchanged.
    QCOMPARE(fileBytes(folder.settingsPath()), expected);
}

void TestApp::firstRunWritesGeneralDefaults()
{
    TestProgramFolder folder(QString(), false);
    // With no settings file, loading writes every general default in this order, with a blank line
    // between the two sections, and fills mainProgram() from those defaults.
    loadDefaults();
    QCOMPARE(folder.settingsText(),
             QStringLiteral("[Defaults]\nOpenHelpAtStartup=1\nAllowDeleteWordsTopics=0\nAllowAddRemoveHotlist=0\n"
                            "LimitHotlist=0\nHotlistMax=30\nDefaultTopic=0\n\n"
                            "[Games]\nDefaultGame=Memory\nShowStartDialog=0\nUseTopic=1\nUseRandom=0\nUseDue=0\n"));
    // mainProgram() returns the shared state by reference, so these checks see what loadDefaults
    // just stored.
    const MainProgram& mp = mainProgram();
    QCOMPARE(mp.openHelpAtStartup, 1);
    QCOMPARE(mp.hotlistMax, 30);
    QCOMPARE(mp.defaultGame, QStringLiteral("Memory"));
    // Games take the current topic's words, as the start dialog and the
    // options show on a first run.
    QCOMPARE(mp.wordSource, 1);
}

void TestApp::badSettingsAreSkipped()
{
    TestProgramFolder folder(QString(), false);
    // Each bad value is meant to be skipped on its own. "abc" and "2x" are not numbers and "12.5"
    // is not whole, while the good flags around them must still load.
    writeBytes(folder.settingsPath(), "[Defaults]\nHotlistMax=abc\nLimitHotlist=1\nDefaultTopic=2x\n"
                                      "AllowDeleteWordsTopics=1\n[Games]\nShowStartDialog=12.5\n");
    loadDefaults();
    const MainProgram& mp = mainProgram();
    QCOMPARE(mp.hotlistMax, 0); // left as it was
    // "2x" is not a number, so the current topic keeps its earlier value of 0.
    QCOMPARE(mp.currentTopic, 0);
    QCOMPARE(mp.limitHotlist, 1);
    QCOMPARE(mp.allowDeleteWordsTopics, 1);
    QCOMPARE(mp.showStartDialog, 12); // as the options dialog rounds it
    // A bad value that is present is not replaced by its default in the file, unlike an empty
    // value, which is rewritten.
    QVERIFY(folder.settingsText().contains(QStringLiteral("HotlistMax=abc")));
}

void TestApp::flagsReadOneWay_data()
{
    // 1 set, 0 clear, -1 no flag at all: the setting's default.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("True") << "True" << 1;
    QTest::newRow("false in lower case") << "false" << 0;
    // Case and surrounding blanks don't matter for the words true and false.
    QTest::newRow("blanks around") << "  TRUE " << 1;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("0") << "0" << 0;
    // Numeric text counts as a flag: -1 reads as set, as does 1.
    QTest::newRow("-1 as some files hold it") << "-1" << 1;
    // A decimal reads by number: 0.4 gives clear here.
    QTest::newRow("a decimal") << "0.4" << 0;
    // Any other word is no flag at all, and the reader falls back to the setting's default.
    QTest::newRow("a word") << "Yes" << -1;
    QTest::newRow("a number with text") << "1x" << -1;
}

void TestApp::flagsReadOneWay()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    TestProgramFolder folder(QString(), false);
    // Maps the table's -1 to "no flag" and 0 or 1 to false or true, the form settingFlag returns.
    const std::optional<bool> flag = expected < 0 ? std::nullopt : std::optional<bool>(expected == 1);
    QCOMPARE(settingFlag(text), flag);
    // The same rule for both forms and every reader: a text that is no flag
    // reads as the setting's default, whichever default that is.
    writeBytes(folder.settingsPath(), QStringLiteral("[VoziZavevDefaults]\nListWord=%1\nListMeaning=%1\nUp=%1\n"
                                                     "[Games]\nUseRandom=%1\n").arg(text).toUtf8());
    // The same stored text is tested against four keys whose defaults differ: true for ListWord
    // and Up, false for ListMeaning and UseRandom. So "Yes" reads true, false, true and false in
    // turn.
    QCOMPARE(readFlag(setting::listWord), flag.value_or(true));
    QCOMPARE(readFlag(setting::listMeaning), flag.value_or(false));
    QCOMPARE(readFlag(setting::directionUp), flag.value_or(true));
    QCOMPARE(readFlag(setting::useRandom), flag.value_or(false));
    // Reading never rewrites a value that is there.
    QVERIFY(folder.settingsText().contains(QStringLiteral("ListWord=") + text));
}

void TestApp::numbersReadOneWay_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("maxWords");   // held to 0..20
    QTest::addColumn<int>("matchType");  // 0..4, else the default 0
    QTest::addColumn<int>("hotlistMax"); // whole int range
    QTest::newRow("a plain number") << "3" << 3 << 3 << 3;
    QTest::newRow("blanks around") << " 4 " << 4 << 4 << 4;
    // 2.5 rounds to even, giving 2. By the same rule 3.5 would give 4.
    QTest::newRow("a half rounds to even") << "2.5" << 2 << 2 << 2;
    // 99999999999 does not fit an int. MaxWords is held to its top of 20, MatchType is out of its
    // range and takes its default 0, and HotlistMax is held to the largest int.
    QTest::newRow("too large") << "99999999999" << 20 << 0 << std::numeric_limits<int>::max();
    // -3 is held up to 0 for MaxWords, is out of range for MatchType (default 0), and is kept as
    // it is for HotlistMax, whose range is the whole int range.
    QTest::newRow("below the range") << "-3" << 0 << 0 << -3;
    // Text that is no number gives each key its own default: 7, 0 and 30.
    QTest::newRow("not a number") << "many" << 7 << 0 << 30;
}

void TestApp::numbersReadOneWay()
{
    QFETCH(QString, stored);
    QFETCH(int, maxWords);
    QFETCH(int, matchType);
    QFETCH(int, hotlistMax);
    TestProgramFolder folder(QString(), false);
    writeBytes(folder.settingsPath(), QStringLiteral("[VoziZavevDefaults]\nMaxWords=%1\n[MemoryDefaults]\nMatchType=%1\n"
                                                     "[Defaults]\nHotlistMax=%1\n").arg(stored).toUtf8());
    QCOMPARE(readNumber(setting::maxWords), maxWords);
    QCOMPARE(readNumber(setting::matchType), matchType);
    QCOMPARE(readNumber(setting::hotlistMax), hotlistMax);
    // readNumberIfValid has a value exactly when the stored text parses as a number, whether or
    // not that number lies in the key's range.
    QCOMPARE(readNumberIfValid(setting::hotlistMax).has_value(), settingNumber(stored).has_value());
}

void TestApp::settingsTableHoldsTogether()
{
    // Keyed by "section/key" in lower case, since the file matches names without regard to case.
    QHash<QString, const Setting*> seen;
    for (const Setting* s : setting::all()) {
        const QString name = QLatin1String(s->section) + QLatin1Char('/') + QLatin1String(s->key);
        const QString text = QLatin1String(s->defaultText);
        switch (s->form) {
        case SettingForm::Flag01:
        case SettingForm::FlagTF:
            // A flag's default must itself read as a flag, and writing that flag back with
            // flagText must give the same text. This keeps the default text and the written form
            // in step.
            QVERIFY2(settingFlag(text).has_value(), qPrintable(name));
            QCOMPARE(flagText(*s, *settingFlag(text)), text);
            break;
        case SettingForm::Number:
        case SettingForm::Colour: {
            const auto number = settingNumber(text);
            // Numbers and colours must parse, and their default must lie within the entry's
            // low..high range.
            QVERIFY2(number && *number >= s->low && *number <= s->high, qPrintable(name));
            break;
        }
        case SettingForm::Real:
            QVERIFY2(settingNumber(text).has_value(), qPrintable(name));
            break;
        case SettingForm::Text:
            break;
        }
        // One key may be read with two first-time defaults, never in two forms.
        const QString folded = name.toLower();
        // A second entry for the same key may carry another default, but must agree in form and
        // range. Otherwise the same stored text would read differently depending on which entry
        // read it.
        if (const Setting* other = seen.value(folded))
            QVERIFY2(other->form == s->form && other->low == s->low && other->high == s->high, qPrintable(name));
        seen.insert(folded, s);
    }
    // Counts distinct keys after case folding, so duplicate entries for one key do not add to the
    // count.
    QVERIFY(seen.size() >= 40);
}

void TestApp::batchWritesTheFileOnce()
{
    TestProgramFolder folder(QString(), false);
    writeBytes(folder.settingsPath(), "; kept\r\n[Games]\r\nDefaultGame=PicBlank\r\nOdd=kept\r\n");
    // writesSoFar counts whole-file writes, so the difference across the batch shows how often the
    // file was written.
    const int before = IniFile::writesSoFar();
    SettingsBatch batch;
    batch.setText(setting::defaultGame, QStringLiteral("FillBlank"));
    batch.setFlag(setting::showStartDialog, true);
    batch.setFlag(setting::listMeaning, true);
    batch.setNumber(setting::hotlistMax, 12);
    // A second set of the same key replaces the first in the batch, so "FillBlank" never reaches
    // the file.
    batch.setText(setting::defaultGame, QStringLiteral("Memory"));
    // Setting values only queues them; the file is untouched until commit.
    QCOMPARE(IniFile::writesSoFar(), before);
    QVERIFY(batch.commit());
    // All four keys are written in one rewrite of the file.
    QCOMPARE(IniFile::writesSoFar(), before + 1);
    // In order, the later value of a key winning; line ends and unknown
    // lines as they were; a new key spelt as the options dialog spells it.
    QCOMPARE(fileBytes(folder.settingsPath()),
             QByteArray("; kept\r\n[Games]\r\nDefaultGame=Memory\r\nOdd=kept\r\nshowStartDialog=1\r\n\r\n"
                        "[VoziZavevDefaults]\r\nListMeaning=True\r\n\r\n[Defaults]\r\nHotlistMax=12\r\n"));
    // Commit empties the batch, and committing an empty batch succeeds without writing the file.
    QVERIFY(batch.isEmpty());
    QVERIFY(batch.commit());
    QCOMPARE(IniFile::writesSoFar(), before + 1);
}

void TestApp::wordSourceCode_data()
{
    QTest::addColumn<QString>("useTopic");
    QTest::addColumn<int>("useRandom");
    QTest::addColumn<int>("source");
    // Columns: the stored UseTopic text, the UseRandom number, and the code expected, where 1 is
    // the topic, 2 random and 0 the hotlist. The topic takes precedence even when random is also
    // set.
    QTest::newRow("topic wins") << "1" << 1 << 1;
    // The topic text "-1" counts as true, as in the flag rule.
    QTest::newRow("true as -1") << "-1" << 0 << 1;
    QTest::newRow("random") << "0" << 1 << 2;
    QTest::newRow("hotlist") << "0" << 0 << 0;
    // An empty topic text counts as false, so with random clear the hotlist is chosen.
    QTest::newRow("null topic") << "" << 0 << 0;
}

void TestApp::wordSourceCode()
{
    QFETCH(QString, useTopic);
    QFETCH(int, useRandom);
    QFETCH(int, source);
    // The global function is named with :: because the test slot has the same name.
    QCOMPARE(::wordSourceCode(useTopic, useRandom), source);
}

void TestApp::notebookThatCannotOpen_data()
{
    QTest::addColumn<QByteArray>("content"); // "<none>" = no file, "<folder>" = a folder
    QTest::newRow("missing") << QByteArray("<none>");
    // sizeof counts the bytes of the text itself, its inner zero included.
    static constexpr char randomBytes[] = "\x13\x37 not a database at all \x00\xff";
    // Subtracting 1 drops the terminating zero that the literal adds, keeping the inner zero byte.
    QTest::newRow("random bytes") << QByteArray(randomBytes, sizeof randomBytes - 1);
    QTest::newRow("empty file") << QByteArray("");
    QTest::newRow("folder in its place") << QByteArray("<folder>");
    // A marker for a real notebook built through the test support, whose Words table is then
    // dropped.
    QTest::newRow("sqlite without the tables") << QByteArray("<sqlite>");
}

void TestApp::notebookThatCannotOpen()
{
    QFETCH(QByteArray, content);
    TestProgramFolder folder(QString(), false);
    TestPrompts prompts;
    const QString db = folder.dbPath();
    // Turns each marker into the case it names. Only plain content is written as file bytes.
    if (content == "<folder>") {
        QVERIFY(QDir().mkpath(db));
    } else if (content == "<sqlite>") {
        QVERIFY(TestProgramFolder::buildNotebook(db, QString()));
        QVERIFY(folder.exec(QStringLiteral("DROP TABLE Words; CREATE TABLE Other (x)")));
    } else if (content != "<none>") {
        writeBytes(db, content);
    }
    // Snapshot of the file as it was, to prove below that a failed open doesn't alter it.
    const QByteArray before = QFileInfo(db).isFile() ? fileBytes(db) : QByteArray();

    SplashScreen* splash = nullptr;
    // A notebook that can't be opened stops start-up before any splash window is made, and the
    // out-parameter stays null.
    QCOMPARE(startProgram(splash), StartResult::DatabaseFailed);
    QVERIFY(!splash);
    // Exactly one prompt, naming the open routine at its end and carrying no error-code header
    // line, shown with no icon.
    QCOMPARE(prompts.messages().size(), 1);
    const QString message = prompts.messages().first();
    QVERIFY(message.contains(QStringLiteral("Your Glossaroo Word Database is either corrupt or missing:")));
    QVERIFY(message.endsWith(QStringLiteral("Called From: AccessADO.DataOpen")));
    QVERIFY(!message.contains(QStringLiteral("Glossaroo error code")));
    QCOMPARE(prompts.records.first().icon, PromptIcon::None);
    // Nothing created, nothing overwritten.
    if (content == "<none>")
        QVERIFY(!QFileInfo::exists(db));
    else if (QFileInfo(db).isFile())
        QCOMPARE(fileBytes(db), before);
    // No write-ahead log may appear beside the notebook, except in the SQLite case, where building
    // the file and running the statement can leave one.
    QVERIFY(!QFileInfo::exists(db + QStringLiteral("-wal")) || content == "<sqlite>");
}

void TestApp::databaseErrorBlocks()
{
    // The fields are, in order, number, description, source, SQL state and native error, as the
    // block checked below prints them.
    const DatabaseError first{"1", "disk I/O error", "SQLite", "", "10"};
    const DatabaseError second{"2", "database is locked", "SQLite", "", "5"};
    // Two errors give two blocks, each ending with the support line. The code 13 heads the text,
    // and the caller's name closes it.
    const QString text = databaseErrorText({first, second}, QStringLiteral("WordManager.saveEditedWord"), 13);
    QVERIFY(text.startsWith(QStringLiteral("Glossaroo error code =13\n\nYour Glossaroo Word Database")));
    QCOMPARE(text.count(QStringLiteral("Please contact Tarnwick tech support!")), 2);
    QVERIFY(text.contains(QStringLiteral("Error #: 2\nDescription: database is locked\nSource: SQLite\nSQL State: \n"
                                         "NativeError: 5\n\nPlease contact Tarnwick tech support!\n")));
    QVERIFY(text.endsWith(QStringLiteral("\n\nCalled From: WordManager.saveEditedWord")));
}

void TestApp::fatalErrorText()
{
    QCOMPARE(::fatalErrorText(QStringLiteral("Overflow"), 6, QStringLiteral("3")),
             QStringLiteral("A serious error has been encountered:\nOverflow - 6 at line 3\nPlease report this message ")
                 + supportAddress + QStringLiteral(" ASAP!"));
}

void TestApp::messageBoxShowsItsTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Buttons are kept as int in the table and cast back to PromptButtons when the box is shown.
    QTest::addColumn<int>("buttons");

    QTest::newRow("short game message") << "Glossaroo Rado" << "You lose!" << int(PromptButtons::Ok);
    QTest::newRow("one-word answer") << "Glossaroo Rado" << "Yes?" << int(PromptButtons::YesNo);
    QTest::newRow("long title") << "Glossaroo Rado - Delete the topic and all its words" << "Sure?"
                                << int(PromptButtons::OkCancel);
}

void TestApp::messageBoxShowsItsTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, buttons);

    // A window manager puts its icon and three buttons (about 120 pixels)
    // beside the title; the box leaves room for them and the whole title.
    int width = 0;
    int needed = 0;
    // The message call blocks in the box's own event loop. A zero-delay timer runs inside that
    // loop once the box is up, measures it, and closes it so that message returns.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        QFont bold = box->font();
        bold.setBold(true);
        // The title is measured in bold, and about 120 pixels are added for the window manager's
        // icon and buttons.
        needed = QFontMetrics(bold).horizontalAdvance(title) + 120;
        width = box->width();
        box->close();
    });
    QtPrompts().message(nullptr, title, text, PromptIcon::None, PromptButtons(buttons));
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
}

void TestApp::startupShowsSplashAndLoadsTopics()
{
    TestProgramFolder folder(QStringLiteral("small.sql"), false);
    TestPrompts prompts;
    // A word is added under the topic Food, and DefaultTopic is set to 40, a position that the
    // notebook's four topics cannot hold.
    QVERIFY(folder.exec(QStringLiteral("INSERT INTO Words (name, topic) VALUES ('newword', 'Food')")));
    writeBytes(folder.settingsPath(), "[Defaults]\nDefaultTopic=40\n");
    // The data home is moved into the test folder, so anything start-up writes there stays with
    // the test.
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path() + QStringLiteral("/xdg")));

    SplashScreen* splash = nullptr;
    QCOMPARE(startProgram(splash), StartResult::Running);
    QVERIFY(splash && splash->isVisible());
    QCOMPARE(labelText(splash, "Label1"), QStringLiteral("Click to continue..."));
    QCOMPARE(labelText(splash, "lblVersion"), QStringLiteral("Version ") + QStringLiteral(GLOSSAROO_VERSION));
    // Whatever the build sets, the version label shows three dotted numbers.
    QVERIFY(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+\\.\\d+$")).match(labelText(splash, "lblVersion")).hasMatch());
    QCOMPARE(labelText(splash, "lblProductName"), QStringLiteral("Glossaroo Rado"));
    // The tray menu built with the splash window holds five actions.
    QCOMPARE(splash->trayMenu()->actions().size(), 5);

    const MainProgram& mp = mainProgram();
    QVERIFY(mp.databaseOpened);
    QCOMPARE(mp.topics.size(), 4);
    // The counts follow once the splash window is drawn.
    QTRY_COMPARE(mp.topics[0].title(), QStringLiteral("Children's Games (2)"));
    QCOMPARE(mp.currentTopic, 0); // 40 does not fit the list
    // After start-up no row named 'newword' is left in Words.
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM Words WHERE name = 'newword'")), QStringList{"0"});
    QVERIFY(prompts.messages().isEmpty());
    delete splash;
}

void TestApp::firstDismissalOpensHelp_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<bool>("helpOpens");
    // Only "1" opens help when the splash is first dismissed. Here "-1" does not, unlike flag
    // reading, where -1 counts as set; nor does "2".
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("-1") << QByteArray("-1") << false;
    QTest::newRow("2") << QByteArray("2") << false;
}

void TestApp::firstDismissalOpensHelp()
{
    QFETCH(QByteArray, setting);
    QFETCH(bool, helpOpens);
    TestProgramFolder folder(QStringLiteral("small.sql"), false);
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path() + QStringLiteral("/xdg")));
    writeBytes(folder.settingsPath(), "[Defaults]\nOpenHelpAtStartup=" + setting + "\n");
    SplashScreen* splash = nullptr;
    QCOMPARE(startProgram(splash), StartResult::Running);
    QSignalSpy notebook(splash, &SplashScreen::showNotebookRequested);

    // A space key dismisses the splash, which hides and asks once for the notebook.
    QTest::keyClick(splash, Qt::Key_Space);
    QVERIFY(!splash->isVisible());
    QCOMPARE(notebook.count(), 1);
    QCOMPARE(HelpWindow::current() != nullptr, helpOpens);
    // Deleting the current window, or null when none opened, keeps the later check clean.
    delete HelpWindow::current();

    // The About view afterwards only hides again.
    splash->menuAboutGlossaroo->trigger();
    QVERIFY(splash->isVisible());
    // A second dismissal by mouse hides the About view without a second notebook request or a help
    // window.
    QTest::mouseClick(splash, Qt::LeftButton);
    QVERIFY(!splash->isVisible());
    QCOMPARE(notebook.count(), 1);
    QVERIFY(!HelpWindow::current());
    delete splash;
}

void TestApp::exitAsksAboutUnlockedWord()
{
    TestProgramFolder folder(QString(), false);
    int ended = 0;
    int asked = 0;
    bool unlocked = true;
    QObject window; // stands for the notebook with a word unlocked
    // The window object is the context of both connections. Qt drops a connection when its context
    // is destroyed, so these lambdas leave the shared ProgramExit when the test returns.
    QObject::connect(&ProgramExit::instance(), &ProgramExit::ending, &window, [&] { ++ended; });
    QObject::connect(&ProgramExit::instance(), &ProgramExit::exitRequested, &window, [&](ExitRequest* request) {
        if (!unlocked)
            return;
        ++asked;
        request->stay(); // the learner chose Cancel
    });
    // A handler calling stay makes menuExit return false, and ending is not emitted.
    QVERIFY(!menuExit());
    QCOMPARE(asked, 1);
    QCOMPARE(ended, 0);
    unlocked = false;
    // With no handler objecting, exit goes ahead: ending fires once and nothing asks.
    QVERIFY(menuExit());
    QCOMPARE(asked, 1);
    QCOMPARE(ended, 1);
}

void TestApp::fileTypeRegisteredOnce()
{
    TestProgramFolder folder(QString(), false);
    // A minimal SVG file in the program folder. After registering, the icon file must exist under
    // the data home.
    writeBytes(folder.path() + QStringLiteral("/datafile.svg"), "<svg xmlns='http://www.w3.org/2000/svg'/>");
    const QString xdg = folder.path() + QStringLiteral("/xdg");
    qputenv("XDG_DATA_HOME", QFile::encodeName(xdg));
    QVERIFY(registerFileType());
    const QString mime = QString::fromUtf8(fileBytes(xdg + QStringLiteral("/mime/packages/glossaroo-rado.xml")));
    // The MIME package under the data home maps the .glw pattern to the notebook type.
    QVERIFY(mime.contains(QStringLiteral("<glob pattern=\"*.glw\"/>")));
    // The description without a language is the one a C or non-English
    // locale shows.
    QVERIFY(mime.contains(QStringLiteral("<comment>Glossaroo Rado notebook</comment>")));
    QVERIFY(QFileInfo::exists(xdg + QStringLiteral("/icons/hicolor/scalable/mimetypes/application-x-glossaroo-notebook.svg")));
    // A second call finds everything current and returns false, writing nothing.
    QVERIFY(!registerFileType()); // already current: nothing rewritten
}

void TestApp::textBoxMenuSuppressed()
{
    QLineEdit field;
    field.setText(QStringLiteral("meaning"));
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    hookTextBoxMenu(&field);
    int menus = 0;
    // Counts context-menu events that reach the field. It returns false so it never hides an event
    // from the field itself.
    struct Counter : QObject
    {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::ContextMenu)
                ++*count;
            return false;
        }
    } counter(&menus);
    field.installEventFilter(&counter);
    QTest::mouseClick(&field, Qt::RightButton);
    // No context-menu event reached the field from a right click while it was hooked.
    QCOMPARE(menus, 0);
    // Left clicks and typing still work.
    QTest::mouseClick(&field, Qt::LeftButton);
    QTest::keyClicks(&field, QStringLiteral("!"));
    QVERIFY(field.text().contains(QLatin1Char('!')));
    unhookTextBoxMenu(&field);
    // Unhooking puts the field's menu policy back to Qt's default.
    QCOMPARE(field.contextMenuPolicy(), Qt::DefaultContextMenu);
}

void TestApp::postedClickArrives()
{
    struct Target : QWidget
    {
        QPoint at;
        Qt::MouseButton button = Qt::NoButton;
        // Records the position and button of the first press that arrives.
        void mousePressEvent(QMouseEvent* e) override
        {
            at = e->position().toPoint();
            button = e->button();
        }
    } target;
    target.resize(400, 100);
    postClick(&target, 300, 20);
    // Posting queues the events, so nothing has arrived before the event loop runs.
    QCOMPARE(target.button, Qt::NoButton); // posted, not sent
    // QTRY_COMPARE spins the event loop until the queued press is delivered, with its position
    // kept as given.
    QTRY_COMPARE(target.button, Qt::LeftButton);
    QCOMPARE(target.at, QPoint(300, 20));
}

void TestApp::runningCopyIsAskedToComeForward()
{
    TestProgramFolder folder(QString(), false);
    auto running = std::make_unique<SingleInstance>();
    // Before anyone listens, there is no running copy to ask, and asking fails.
    QVERIFY(!running->askRunningCopy()); // nobody there yet
    QVERIFY(running->listen());
    // Only this user may call the running copy forward.
    const QFileInfo socket(SingleInstance::socketPath());
    QVERIFY(socket.exists());
    // None of the group or other read and write bits may be set on the socket file.
    QCOMPARE(socket.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
    QSignalSpy forward(running.get(), &SingleInstance::activationRequested);
    SingleInstance second;
    // A copy asking the listener makes it emit activationRequested once.
    QVERIFY(second.askRunningCopy());
    QTRY_COMPARE(forward.count(), 1);

    // A copy that started at the same moment and tries to listen too hands
    // over instead of taking the socket away from the running one.
    SingleInstance late;
    // Listening fails while another copy holds the socket. Instead, the late copy reports that it
    // handed over, which counts as one more activation request.
    QVERIFY(!late.listen());
    QVERIFY(late.handedOver());
    QTRY_COMPARE(forward.count(), 2);
    SingleInstance third;
    QVERIFY(third.askRunningCopy());
    QTRY_COMPARE(forward.count(), 3);

    // A copy that ends takes its socket file with it.
    running.reset();
    QVERIFY(!QFileInfo::exists(SingleInstance::socketPath()));
    QVERIFY(!third.askRunningCopy());
}

void TestApp::secondCopyHandsOverAndEnds()
{
    TestProgramFolder folder(QStringLiteral("small.sql"), false);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GLOSSAROO_HOME"), folder.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), folder.path() + QStringLiteral("/xdg"));
    // Each child gets the test folder and a data home inside it, and runs on Qt's offscreen
    // platform, so no display is used.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(GLOSSAROO_EXECUTABLE), {});
    QVERIFY(first.waitForStarted());
    // The first copy is up once the settings file was written at start-up.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder.settingsPath()), 20000);
    QTest::qWait(300);

    QProcess second;
    second.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    second.start(QStringLiteral(GLOSSAROO_EXECUTABLE), {});
    // The second copy must end by itself, with code 0 and a normal exit, within 20 seconds, while
    // the first copy keeps running.
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    // Killing the first copy ends it without its normal shutdown.
    first.kill();
    first.waitForFinished();

    // After a crash (killed above) the next copy starts normally.
    QProcess third;
    third.setProcessEnvironment(env);
    third.start(QStringLiteral(GLOSSAROO_EXECUTABLE), {});
    QVERIFY(third.waitForStarted());
    // The third copy still running after 1.5 seconds shows it did not hand over to the killed copy
    // and exit.
    QTest::qWait(1500);
    QCOMPARE(third.state(), QProcess::Running);
    third.kill();
    third.waitForFinished();
}

void TestApp::contrastRatioAsTheGuidelinesMeasureIt_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // Ratios are (lighter luminance + 0.05) / (darker luminance + 0.05). White on black gives 1.05
    // / 0.05 = 21, and order doesn't matter.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same colour") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
    // Pure red has a luminance of about 0.2126, so against white the ratio is 1.05 / 0.2626, about
    // 4.0.
    QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
    // This grey gives 4.48, just below 4.5.
    QTest::newRow("mid grey on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("blue on black") << QColor(Qt::blue) << QColor(Qt::black) << 2.44;
}

void TestApp::contrastRatioAsTheGuidelinesMeasureIt()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // A tolerance of 0.01 covers rounding in the luminance sums, and a failure prints the value
    // measured.
    QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(a, b))));
}

void TestApp::readableColourKeepsOrShadesTheColourWanted_data()
{
    QTest::addColumn<QColor>("wanted");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("least");
    QTest::addColumn<bool>("kept");
    const QColor darkWindow(0x31, 0x36, 0x3b);
    QTest::newRow("black on light grey: kept") << QColor(Qt::black) << QColor(0xef, 0xef, 0xef) << 4.5 << true;
    QTest::newRow("dark red on a dark window: lighter red") << QColor(100, 0, 0) << darkWindow << 3.0 << false;
    QTest::newRow("red on a dark window, large text: kept") << QColor(255, 0, 0) << darkWindow << 3.0 << true;
    QTest::newRow("red on a dark window, normal text: lighter") << QColor(255, 0, 0) << darkWindow << 4.5 << false;
    QTest::newRow("red on white, large text: kept") << QColor(255, 0, 0) << QColor(Qt::white) << 3.0 << true;
    QTest::newRow("red on white, normal text: darker") << QColor(255, 0, 0) << QColor(Qt::white) << 4.5 << false;
    // Black on black can't keep its colour. Black reaches 1 and white 21, so white is the only
    // choice.
    QTest::newRow("black on black: white") << QColor(Qt::black) << QColor(Qt::black) << 4.5 << false;
    QTest::newRow("yellow on yellow") << QColor(220, 220, 80) << QColor(220, 220, 80) << 4.5 << false;
    // On 0x77 grey, black reaches about 4.68 and white about 4.48, so only the dark side gets to
    // 4.5.
    QTest::newRow("grey on mid grey, hardest case") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 4.5 << false;
}

// The colour given back always reads at the contrast asked for (where any
// colour can), is the colour wanted when that reads, and keeps its hue when
// it has one.
void TestApp::readableColourKeepsOrShadesTheColourWanted()
{
    QFETCH(QColor, wanted);
    QFETCH(QColor, background);
    QFETCH(double, least);
    QFETCH(bool, kept);
    const QColor got = readableColour(wanted, background, least);
    // Black or white always gives the highest contrast any colour can reach on this background.
    const double best = std::max(contrastRatio(Qt::black, background), contrastRatio(Qt::white, background));
    // When no colour reaches the least asked, the result must at least reach the best possible.
    QVERIFY2(contrastRatio(got, background) >= std::min(least, best), qPrintable(got.name()));
    QCOMPARE(got == wanted, kept);
    // The hue is checked only for a coloured wish whose result is short of the best contrast,
    // since black or white at that limit has no hue.
    if (wanted.hsvSaturation() > 0 && contrastRatio(got, background) < best)
    {
        // The difference in hue, taken the shorter way around the circle, must stay within 2
        // degrees.
        const int turn = std::abs(got.hsvHue() - wanted.hsvHue()) % 360;
        QVERIFY2(std::min(turn, 360 - turn) <= 2, qPrintable(got.name()));
    }
}

void TestApp::helpPagesReadOnTheDesktopColours_data()
{
    QTest::addColumn<QColor>("paper");
    QTest::addColumn<QColor>("ink");
    QTest::newRow("light desktop") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("dark desktop") << QColor(0x23, 0x26, 0x29) << QColor(0xef, 0xf0, 0xf1);
    QTest::newRow("black desktop") << QColor(Qt::black) << QColor(Qt::white);
}

// Every help page's text, headings, links and tinted boxes read on the
// desktop's colours, and the page takes the desktop's paper and ink, which
// the list bullets are drawn in.
void TestApp::helpPagesReadOnTheDesktopColours()
{
    QFETCH(QColor, paper);
    QFETCH(QColor, ink);
    QPalette palette;
    palette.setColor(QPalette::Base, paper);
    palette.setColor(QPalette::Text, ink);
    // The help pages are read from the folder named by GLOSSAROO_RESOURCES.
    const QDir help(qEnvironmentVariable("GLOSSAROO_RESOURCES") + QStringLiteral("/help"));
    const QStringList pages = help.entryList({QStringLiteral("*.html")});
    QVERIFY(pages.size() > 5);
    // Captures a selector and its declarations. The selector may not hold braces or angle
    // brackets, so the rest of the opening style tag is left out of it.
    static const QRegularExpression rule(QStringLiteral("([^{}<>]*)\\{([^}]*)\\}"));
    // Only six-digit hex colours are checked.
    static const QRegularExpression colour(QStringLiteral("(background-color|color)\\s*:\\s*(#[0-9a-fA-F]{6})"));
    for (const QString& page : pages) {
        QFile file(help.filePath(page));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString styled = HelpWindow::withPaletteColours(QString::fromUtf8(file.readAll()), palette);
        // The text after the first "<style" up to "</style>", which is the page's style sheet
        // after colours from the palette are put in.
        const QString sheet = styled.section(QStringLiteral("<style"), 1).section(QStringLiteral("</style>"), 0, 0);
        int checked = 0;
        QRegularExpressionMatchIterator rules = rule.globalMatch(sheet);
        while (rules.hasNext()) {
            const QRegularExpressionMatch r = rules.next();
            const QString selector = r.captured(1).trimmed();
            QRegularExpressionMatchIterator colours = colour.globalMatch(r.captured(2));
            while (colours.hasNext()) {
                const QRegularExpressionMatch c = colours.next();
                const bool background = c.captured(1) == QLatin1String("background-color");
                const QColor given(c.captured(2));
                const QString where = page + QLatin1Char(' ') + selector + QLatin1Char(' ') + c.captured(0);
                // Body colours must be exactly the palette's paper and ink. Any other colour is
                // set against the one it will meet: a background against ink, text against paper.
                if (selector == QLatin1String("body"))
                    QVERIFY2(given == (background ? paper : ink), qPrintable(where));
                else
                    QVERIFY2(contrastRatio(given, background ? ink : paper) >= normalTextContrast, qPrintable(where));
                ++checked;
            }
        }
        // Each page must have at least two colours checked, for example the body's two colours.
        QVERIFY2(checked >= 2, qPrintable(page));
    }

    // The help window reads its pages so.
    QApplication::setPalette(palette);
    // The scope guard restores the default palette even when a check below fails and returns
    // early.
    const auto restore = qScopeGuard([] { QApplication::setPalette(QPalette()); });
    HelpWindow* window = HelpWindow::showPage(help.filePath(QStringLiteral("index.html")));
    // The window's document shows the desktop's paper as its background.
    QCOMPARE(window->browser()->document()->rootFrame()->frameFormat().background().color(), paper);
}

// QTEST_MAIN builds the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestApp)
#include "test_app.moc"
