// Where the learner's files live, backups, the notebook check, the command
// line, one copy per notebook, and the faults a crash, a full disk, a
// read-only folder or a hostile file used to cause.
#include "app/CommandLine.h"
#include "app/SingleInstance.h"
#include "app/SplashScreen.h"
#include "app/Startup.h"
#include "app/core/DataHome.h"
#include "app/core/MainProgram.h"
#include "app/core/NotebookLocation.h"
#include "app/core/ProgramFolder.h"
#include "app/core/iniFileAccess.h"
#include "launch/NotebookCareBox.h"
#include "launch/RestoreBackupDialog.h"
#include "notebook/Notebook.h"
#include "store/AccessADO.h"
#include "store/NotebookBackup.h"
#include "store/NotebookCheck.h"
#include "store/NotebookHome.h"
#include "store/OpenRow.h"
#include "store/PictureFolder.h"
#include "store/TopicManager.h"
#include "store/WordManager.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLockFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Empty when the file cannot be read, so a comparison with expected content fails for a missing
// file.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders, then reports success only when the file opened and every byte was
// written. Under FileSizeLimit a short write makes it false.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A square of one colour, side pixels wide and high: testPicture(20, Qt::red) is 20 by 20 red
// pixels.
QImage testPicture(int side, QColor colour)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Files written by this process may not grow past a limit while it lives:
// writes beyond it fail as they would on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Going past RLIMIT_FSIZE sends SIGXFSZ, which would end the test process. With the signal
        // ignored, the write fails with an error instead, which is how a full disk looks to the
        // code under test.
        std::signal(SIGXFSZ, SIG_IGN);
        // The old limits are kept for the destructor.
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        // Only the soft limit changes and the hard limit stays, so the old soft limit can be set
        // again without extra privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

// Runs as an ordinary user while it lives, so file permissions apply even
// when the tests run as root (the saved user id brings root back).
class AsOrdinaryUser
{
public:
    AsOrdinaryUser()
    {
        // setresuid sets the real, effective and saved ids. Keeping the saved id at 0 is what lets
        // the destructor switch back.
        if (geteuid() == 0)
            m_switched = setresuid(nobody, nobody, 0) == 0;
    }
    ~AsOrdinaryUser()
    {
        // Staying as the ordinary user would leave every later test without root's rights, so
        // failing to switch back stops the whole run.
        if (m_switched && setresuid(0, 0, 0) != 0)
            qFatal("could not return to root");
    }
    // False only when running as root and the switch failed. Then permission checks would not
    // apply, and a test that relies on them proves nothing.
    bool ok() const { return m_switched || geteuid() != 0; }

private:
    static constexpr uid_t nobody = 65534;
    bool m_switched = false;
};

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv
{
public:
    // Whether the variable was set is kept apart from its value, since a variable set to an empty
    // value differs from one that is not set at all.
    ScopedEnv(const char* name, const QString& value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        // The value is encoded the way the platform encodes file names, since the values given
        // here are paths.
        qputenv(name, QFile::encodeName(value));
    }
    ~ScopedEnv()
    {
        // Puts the old value back, or removes the variable if it was not set before.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// An installed program: its share folder (with the shipped notebook under
// template/) and the base directories, all inside one temporary folder.
struct InstalledLayout
{
    // root is declared before the ScopedEnv members, so it exists when their initializers call
    // root.path(). Members are destroyed in reverse, so the variables are restored before the
    // folder is removed.
    QTemporaryDir root;
    QString share() const { return root.path() + QStringLiteral("/prefix/share/glossaroo"); }
    QString data() const { return root.path() + QStringLiteral("/data"); }
    QString config() const { return root.path() + QStringLiteral("/config"); }
    // Points the base directories at folders inside root, so the data and config paths land in the
    // temporary folder.
    ScopedEnv dataEnv{"XDG_DATA_HOME", root.path() + QStringLiteral("/data")};
    ScopedEnv configEnv{"XDG_CONFIG_HOME", root.path() + QStringLiteral("/config")};

    // Clears what an earlier test may have left: the shared program state, an open recordset and
    // database, and a notebook named for the run. Only then is the program folder pointed at
    // share().
    InstalledLayout()
    {
        MainProgram::reset();
        sharedRecordset().close();
        closeDatabase();
        setNotebookForRun(QString());
        // template/img is made up front; makeTemplate fills it later.
        QDir().mkpath(share() + QStringLiteral("/template/img"));
        setProgramFolder(share(), false);
        mainProgram().imageFolder.clear();
    }
    ~InstalledLayout()
    {
        // A daily backup started by startProgram may still be running, so it is waited for before
        // the database is closed and the program folder unset.
        waitForDailyBackup();
        sharedRecordset().close();
        closeDatabase();
        setProgramFolder(QString());
    }
    // Builds the shipped notebook from a fixture and writes a shipped picture with known bytes. It
    // returns true only if both steps worked, which lets tests tell the shipped picture from a
    // learner's own.
    bool makeTemplate(const QString& fixture = QStringLiteral("small.sql")) const
    {
        return TestProgramFolder::buildNotebook(share() + QStringLiteral("/template/GlossarooWords.glw"),
                                                TestProgramFolder::fixtureText(fixture))
            && writeBytes(share() + QStringLiteral("/template/img/apple1.bmp"), "shipped apple");
    }
};

// Overwrites part of every page after the first few with noise, as a disk
// fault would: the header still reads, the tables do not.
void damagePages(const QString& path)
{
    // For a 20480-byte file, pages 2, 3 and 4 each get 200 bytes overwritten, starting 8 bytes
    // into the page; pages 0 and 1 are left as they were.
    QFile file(path);
    // A failed QVERIFY in this void helper only returns from it; the calling test goes on.
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    // Pages are taken to be 4096 bytes long.
    constexpr qint64 pageSize = 4096;
    for (qint64 page = 2; page * pageSize < size; ++page) {
        file.seek(page * pageSize + 8);
        file.write(QByteArray(200, '\x5a'));
    }
}

// Reads the first column of the first row of COUNT(*) over Words through the test folder's query
// helper.
int wordCount(const TestProgramFolder& folder)
{
    return folder.rows(QStringLiteral("SELECT COUNT(*) FROM Words")).value(0).toInt();
}

} // namespace

// On failure, the messages the program showed tell why.
#define QCOMPARE_WITH_MESSAGES(actual, expected)                                                            \
    do {                                                                                                    \
        const auto outcome = (actual);                                                                      \
        QVERIFY2(outcome == (expected), qPrintable(prompts.messages().join(QStringLiteral("\n----\n"))));  \
    } while (false)

// Each test function makes its own portable folder or installed layout. cleanup undoes the
// notebook named for the run and the program folder after every one.
class TestData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test function, a failing one too, so one test's notebook or program folder
    // does not carry into the next.
    void cleanup()
    {
        setNotebookForRun(QString());
        setProgramFolder(QString());
    }

    // Folders
    void foldersPortableAndInstalled();
    void firstStartCopiesShippedNotebookOnce();
    void earlierInstallIsMovedOnce();
    void dataFolderThatCannotBeWritten();

    // Settings file writer
    void settingsWriteOnFullDiskKeepsOldFile();
    void settingsWrittenOnceForManyKeys();
    void foreignSettingsFileKeptAndReported();
    void leftoverSettingsTemporaryFilesRemoved();

    // Pictures
    void smallPictureOnFullDiskKeepsOldPicture();
    void linkInPictureFolderIsNeverFollowed();

    // Opening the notebook
    void databaseProblemsHaveTheirOwnMessages_data();
    void databaseProblemsHaveTheirOwnMessages();
    void readOnlyNotebookOpensForReading();
    void fullDiskAndLockedSavesSayWhy();
    void damagedNotebookIsNeverOpenedAndOffersBackup();

    // Two copies
    void saveAsksWhenAnotherCopyChangedTheWord();
    void oneCopyPerResolvedNotebook();
    void emptyOrGarbageLockFileIsStale_data();
    void emptyOrGarbageLockFileIsStale();
    void secondStartBringsMinimizedWindowBack();

    // Backups
    void backupHoldsNotebookAndNamedPictures();
    void dailyBackupThatFailsSaysSoAfterStart();
    void dailyBackupOncePerDay();
    void rotationKeepsSevenDailyAndFourWeekly();
    void restoreBringsWordsBackAndBacksUpFirst();
    void foreignAndTruncatedBackupsAreLeftAlone();
    void backupOnFullDiskLeavesNothingHalfMade();

    // Check
    void checkRemovesOnlyOrphanPictures();

    // Options and About
    void optionsBackUpRestoreAndCheck();
    void aboutShowsNotebookFolder();

    // Command line
    void commandLineParsing_data();
    void commandLineParsing();
    void executableAnswersHelpAndVersion();
    void notebookNamedOnCommandLine();
    void missingNotebookOnCommandLine();
};

// ---------------------------------------------------------------------------
// Folders

void TestData::foldersPortableAndInstalled()
{
    {
        // A portable folder keeps the notebook, pictures, settings and backups together in one
        // folder.
        TestProgramFolder portable(QStringLiteral("small.sql"));
        QVERIFY(isPortableFolder());
        QCOMPARE(dataFolder(), portable.path());
        QCOMPARE(notebookPath(), portable.dbPath());
        QCOMPARE(notebookImageFolder(), portable.imagePath());
        QCOMPARE(settingsFilePath(), portable.settingsPath());
        QCOMPARE(backupFolder(), portable.path() + QStringLiteral("/backups"));
    }
    {
        // Without a portable folder, the paths follow the base directories that InstalledLayout
        // sets: data under XDG_DATA_HOME and settings under XDG_CONFIG_HOME.
        InstalledLayout installed;
        QVERIFY(!isPortableFolder());
        QCOMPARE(programFolder(), installed.share());
        QCOMPARE(dataFolder(), installed.data() + QStringLiteral("/glossaroo-rado"));
        QCOMPARE(notebookPath(), installed.data() + QStringLiteral("/glossaroo-rado/Db/GlossarooWords.glw"));
        QCOMPARE(notebookImageFolder(), installed.data() + QStringLiteral("/glossaroo-rado/Db/img"));
        QCOMPARE(settingsFilePath(), installed.config() + QStringLiteral("/glossaroo-rado/glossaroo.ini"));
        QCOMPARE(backupFolder(), installed.data() + QStringLiteral("/glossaroo-rado/backups"));

        // A notebook named for the run keeps its pictures beside it and its
        // backups apart from the learner's own notebook's.
        setNotebookForRun(installed.root.path() + QStringLiteral("/class/Week 3.glw"));
        QCOMPARE(notebookPath(), installed.root.path() + QStringLiteral("/class/Week 3.glw"));
        QCOMPARE(notebookImageFolder(), installed.root.path() + QStringLiteral("/class/img"));
        QVERIFY(isOtherNotebook());
        // The backup folder sits under backups/other and begins with the notebook's base name and
        // a dash; only that prefix is checked.
        QVERIFY(backupFolder().startsWith(installed.data() + QStringLiteral("/glossaroo-rado/backups/other/Week 3-")));
    }
}

void TestData::firstStartCopiesShippedNotebookOnce()
{
    InstalledLayout installed;
    QVERIFY(installed.makeTemplate());
    TestPrompts prompts;
    SplashScreen* splash = nullptr;
    // startProgram hands back the splash screen through its reference argument, and the test
    // deletes it.
    QCOMPARE(startProgram(splash), StartResult::Running);
    delete splash;
    // small.sql holds 10 words, so the count shows the shipped notebook was copied into the data
    // folder.
    QCOMPARE(countNotebookWords(notebookPath()), 10);
    // Today's backup is made beside the start, not before the splash.
    waitForDailyBackup();
    // Exactly one backup, the daily one, holding the same 10 words.
    const QList<BackupInfo> backups = listBackups();
    QCOMPARE(backups.size(), 1);
    QCOMPARE(backups.first().reason, QStringLiteral("daily"));
    QCOMPARE(backups.first().wordCount, 10);
    // The shipped picture's bytes show that the pictures were copied along with the notebook.
    QCOMPARE(fileBytes(notebookImageFolder() + QStringLiteral("/apple1.bmp")), QByteArray("shipped apple"));
    QVERIFY(prompts.messages().isEmpty());
    // The settings are written where the base directories say.
    QVERIFY(QFileInfo::exists(installed.config() + QStringLiteral("/glossaroo-rado/glossaroo.ini")));

    // The learner's words are never replaced by the shipped ones again.
    QSqlQuery(dbConnection()).exec(QStringLiteral("DELETE FROM Words WHERE wordnumber > 2"));
    // Closed so that prepareDataFolder finds the notebook file as a fresh start would.
    closeDatabase();
    const DataFolderReport again = prepareDataFolder();
    QVERIFY(again.ok);
    // Two words are left, so the existing notebook was kept and not replaced by the 10 shipped
    // words.
    QCOMPARE(countNotebookWords(notebookPath()), 2);
}

void TestData::earlierInstallIsMovedOnce()
{
    InstalledLayout installed;
    QVERIFY(installed.makeTemplate());
    // An earlier install kept its words beside the executable, some of them
    // still in the write-ahead log.
    const QString old = installed.root.path() + QStringLiteral("/old-install");
    QVERIFY(QDir().mkpath(old + QStringLiteral("/Db/img")));
    QVERIFY(TestProgramFolder::buildNotebook(old + QStringLiteral("/Db/GlossarooWords.glw"),
                                             TestProgramFolder::fixtureText(QStringLiteral("small.sql"))));
    {
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(old + QStringLiteral("/Db/GlossarooWords.glw")).constData(), &db),
                 SQLITE_OK);
        // With automatic checkpoints off, the inserted row stays in the log file only. The 11
        // words counted after the move show that the log travelled with the notebook.
        sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0; INSERT INTO Words (topic, name) VALUES ('Food', 'pear');",
                     nullptr, nullptr, nullptr);
        // Left open on purpose until the move is done: the log holds "pear".
        QVERIFY(writeBytes(old + QStringLiteral("/Db/img/apple1.bmp"), "my own apple"));
        QVERIFY(writeBytes(old + QStringLiteral("/glossaroo.ini"), "[Defaults]\nHotlistMax=12\n"));

        // The move runs while the other connection is still open.
        const DataFolderReport moved = moveEarlierInstall(old);
        sqlite3_close(db);
        QVERIFY2(moved.ok, qPrintable(moved.error));
        // Two notes are expected; the first one names where the words and pictures went.
        QCOMPARE(moved.notes.size(), 2);
        QVERIFY(moved.notes.first().startsWith(QStringLiteral("Your words and pictures were moved to ")));
    }
    // The 10 fixture words plus "pear".
    QCOMPARE(countNotebookWords(defaultNotebookPath()), 11);
    // The learner's own picture wins over the shipped one.
    QCOMPARE(fileBytes(notebookImageFolder() + QStringLiteral("/apple1.bmp")), QByteArray("my own apple"));
    QCOMPARE(fileBytes(settingsFilePath()), QByteArray("[Defaults]\nHotlistMax=12\n"));
    // Nothing lost: the old files are kept under names no copy uses.
    QVERIFY(QFileInfo::exists(old + QStringLiteral("/Db-moved/GlossarooWords.glw")));
    QVERIFY(QFileInfo::exists(old + QStringLiteral("/glossaroo.ini.moved")));
    // Once: a second start finds nothing to move and does not copy the
    // shipped notebook over the moved one.
    QVERIFY(moveEarlierInstall(old).notes.isEmpty());
    // Nothing is left to note on a second preparation either.
    QVERIFY(prepareDataFolder().notes.isEmpty());
    QCOMPARE(countNotebookWords(defaultNotebookPath()), 11);

    // The earlier install in the data folder itself: only the settings move.
    InstalledLayout sameFolder;
    QVERIFY(sameFolder.makeTemplate());
    // A settings file left in the data folder, where an earlier install kept it, rather than in
    // the config folder.
    QVERIFY(writeBytes(dataFolder() + QStringLiteral("/glossaroo.ini"), "[Games]\nDefaultGame=PicBlank\n"));
    const DataFolderReport prepared = prepareDataFolder();
    QVERIFY(prepared.ok);
    // Only the settings note appears, since there were no words or pictures to move.
    QCOMPARE(prepared.notes, QStringList{QStringLiteral("Your settings were moved to %1.")
                                             .arg(QDir::toNativeSeparators(settingsFilePath()))});
    QCOMPARE(fileBytes(settingsFilePath()), QByteArray("[Games]\nDefaultGame=PicBlank\n"));
}

void TestData::dataFolderThatCannotBeWritten()
{
    InstalledLayout installed;
    QVERIFY(installed.makeTemplate());
    // A file stands where the data folder should be.
    QVERIFY(writeBytes(installed.data() + QStringLiteral("/glossaroo-rado"), "not a folder"));
    TestPrompts prompts;
    SplashScreen* splash = nullptr;
    QCOMPARE(startProgram(splash), StartResult::DatabaseFailed);
    QCOMPARE(prompts.messages().size(), 1);
    QVERIFY(prompts.messages().first().startsWith(QStringLiteral("Glossaroo Rado cannot write to the folder ")));
    // The blocking file is left untouched.
    QCOMPARE(fileBytes(installed.data() + QStringLiteral("/glossaroo-rado")), QByteArray("not a folder"));
}

// ---------------------------------------------------------------------------
// Settings file writer

void TestData::settingsWriteOnFullDiskKeepsOldFile()
{
    TestProgramFolder folder(QString(), false);
    QByteArray before = "[Defaults]\n";
    // Each line is 26 or 27 bytes, so the file is about 800 bytes, far above the 64-byte limit set
    // below; any full rewrite of it must fail.
    for (int i = 0; i < 30; ++i)
        before += "Key" + QByteArray::number(i) + "=" + QByteArray(20, 'v') + "\n";
    before += "[FillBlank]\nScore=1234\n";
    QVERIFY(writeBytes(folder.settingsPath(), before));
    bool written = true;
    {
        // Room for a few bytes only: the write fails when the buffer is flushed.
        FileSizeLimit full(64);
        written = writeSetting(QStringLiteral("Defaults"), QStringLiteral("HotlistMax"), QStringLiteral("40"));
    }
    QVERIFY(!written);
    QCOMPARE(fileBytes(folder.settingsPath()), before);
    // The failed write leaves no sibling glossaroo.ini.* file behind.
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("glossaroo.ini.*")}, QDir::Files), QStringList());
}

void TestData::settingsWrittenOnceForManyKeys()
{
    TestProgramFolder folder(QString(), false);
    QVERIFY(writeBytes(folder.settingsPath(), "; my note\n[Games]\nDefaultGame=Memory\n"));
    IniFile ini(folder.settingsPath());
    // Three keys in one call. In the expected text the comment line and the section order are
    // kept, DefaultGame changes in place, UseRandom is added at the end of Games, and the new
    // Defaults section comes after a blank line.
    QVERIFY(ini.setValues({{QStringLiteral("Games"), QStringLiteral("DefaultGame"), QStringLiteral("PicBlank")},
                           {QStringLiteral("Defaults"), QStringLiteral("HotlistMax"), QStringLiteral("25")},
                           {QStringLiteral("Games"), QStringLiteral("UseRandom"), QStringLiteral("1")}}));
    QCOMPARE(fileBytes(folder.settingsPath()),
             QByteArray("; my note\n[Games]\nDefaultGame=PicBlank\nUseRandom=1\n\n[Defaults]\nHotlistMax=25\n"));

    // On a full disk none of them is written.
    {
        // 16 bytes is less than the file already holds, so neither value can be written.
        FileSizeLimit full(16);
        QVERIFY(!ini.setValues({{QStringLiteral("Games"), QStringLiteral("DefaultGame"), QStringLiteral("Memory")},
                                {QStringLiteral("Defaults"), QStringLiteral("HotlistMax"), QStringLiteral("5")}}));
    }
    // Both keys still read as they did after the first call, so the failed call changed neither.
    QCOMPARE(ini.value(QStringLiteral("Games"), QStringLiteral("DefaultGame")), QStringLiteral("PicBlank"));
    QCOMPARE(ini.value(QStringLiteral("Defaults"), QStringLiteral("HotlistMax")), QStringLiteral("25"));
}

void TestData::foreignSettingsFileKeptAndReported()
{
    TestProgramFolder folder(QStringLiteral("small.sql"), false);
    // Saved as UTF-16 by an editor.
    const QString text = QStringLiteral("[Defaults]\r\nHotlistMax=12\r\n");
    // FF FE is the little-endian UTF-16 byte-order mark; after it, each character goes low byte
    // first, then high byte.
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : text) {
        utf16 += char(c.unicode() & 0xff);
        utf16 += char(c.unicode() >> 8);
    }
    QVERIFY(writeBytes(folder.settingsPath(), utf16));

    // Writing into a file it cannot read is refused, and reading falls back to the default that
    // was passed.
    QVERIFY(!writeSetting(QStringLiteral("Defaults"), QStringLiteral("HotlistMax"), QStringLiteral("40")));
    QCOMPARE(readSetting(QStringLiteral("Games"), QStringLiteral("DefaultGame"), QStringLiteral("Memory")),
             QStringLiteral("Memory"));
    // The refused write left the file unchanged, byte for byte.
    QCOMPARE(fileBytes(folder.settingsPath()), utf16);

    // The learner is told once, at start, and the file stays as it was.
    TestPrompts prompts;
    SplashScreen* splash = nullptr;
    QCOMPARE(startProgram(splash), StartResult::Running);
    delete splash;
    QCOMPARE(prompts.messages().size(), 1);
    QVERIFY(prompts.messages().first().startsWith(QStringLiteral("Glossaroo Rado cannot read its settings file:")));
    QCOMPARE(fileBytes(folder.settingsPath()), utf16);
}

void TestData::leftoverSettingsTemporaryFilesRemoved()
{
    TestProgramFolder folder(QStringLiteral("small.sql"), false);
    // Two names shaped like the settings writer's temporary files, plus one that is not shaped
    // that way.
    const QString old = folder.settingsPath() + QStringLiteral(".Ab12Cd");
    const QString fresh = folder.settingsPath() + QStringLiteral(".Zy98Xw");
    const QString mine = folder.path() + QStringLiteral("/glossaroo.ini.backup"); // not a temporary name
    for (const QString& path : {old, fresh, mine})
        QVERIFY(writeBytes(path, "[Defaults]\n"));
    QFile oldFile(old);
    QVERIFY(oldFile.open(QIODevice::ReadWrite));
    // The first is made an hour old; the second stays new.
    QVERIFY(oldFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    oldFile.close();
    QFile mineFile(mine);
    QVERIFY(mineFile.open(QIODevice::ReadWrite));
    QVERIFY(mineFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    mineFile.close();

    TestPrompts prompts;
    SplashScreen* splash = nullptr;
    QCOMPARE(startProgram(splash), StartResult::Running);
    delete splash;
    // Only the old temporary file is removed. The name rule keeps mine despite its age.
    QVERIFY(!QFileInfo::exists(old));
    QVERIFY(QFileInfo::exists(fresh)); // perhaps a write going on right now
    QVERIFY(QFileInfo::exists(mine));
}

// ---------------------------------------------------------------------------
// Pictures

void TestData::smallPictureOnFullDiskKeepsOldPicture()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    // This first write makes the picture file that the test then tries to replace.
    QVERIFY(writePictureFile(testPicture(20, Qt::red), QStringLiteral("chair40.bmp")));
    const QByteArray before = fileBytes(folder.imagePath() + QStringLiteral("/chair40.bmp"));
    // The existing picture is larger than the 32-byte limit below, so a replacement of the same
    // size cannot be written.
    QVERIFY(before.size() > 100);
    QString error;
    bool written = true;
    {
        FileSizeLimit full(32);
        written = writePictureFile(testPicture(20, Qt::blue), QStringLiteral("chair40.bmp"), &error);
    }
    QVERIFY(!written);
    QVERIFY(error.startsWith(QStringLiteral("The picture ")));
    QCOMPARE(fileBytes(folder.imagePath() + QStringLiteral("/chair40.bmp")), before);
    // No partial or temporary file is left beside it.
    QCOMPARE(QDir(folder.imagePath()).entryList(QDir::Files), QStringList{QStringLiteral("chair40.bmp")});
}

void TestData::linkInPictureFolderIsNeverFollowed()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    QTemporaryDir outside;
    const QString victim = outside.filePath(QStringLiteral("important.txt"));
    QVERIFY(writeBytes(victim, "keep me"));
    // A link with the name the next picture of "bread" (word 2) will get.
    WordStruct bread;
    bread.name = QStringLiteral("bread");
    bread.wordNumber = 2;
    // pictureFileName builds the name from the word, so the link takes the name that word's
    // picture would get.
    const QString link = folder.imagePath() + QLatin1Char('/') + pictureFileName(bread);
    // A symbolic link to a file outside the notebook.
    QVERIFY(QFile::link(victim, link));

    QString error;
    // The write is refused instead of going through the link.
    QVERIFY(!writePictureFile(testPicture(30, Qt::green), pictureFileName(bread), &error));
    QCOMPARE(fileBytes(victim), QByteArray("keep me"));

    // Deleting removes the link itself, never what it points to.
    QVERIFY(deletePictureFile(pictureFileName(bread)));
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(fileBytes(victim), QByteArray("keep me"));
}

// ---------------------------------------------------------------------------
// Opening the notebook

void TestData::readOnlyNotebookOpensForReading()
{
    TestProgramFolder folder(QStringLiteral("small.sql"), false);
    // The notebook, its Db folder and the program folder are all read-only.
    const auto readOnlyFolder = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(folder.path(), readOnlyFolder);
    QFile::setPermissions(folder.dbPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::setPermissions(folder.path() + QStringLiteral("/Db"), readOnlyFolder);
    QFile::setPermissions(folder.imagePath(), readOnlyFolder);
    const QByteArray before = fileBytes(folder.dbPath());
    {
        // As root, the permissions would not stop writes, so this part runs as an ordinary user.
        AsOrdinaryUser user;
        QVERIFY(user.ok());
        TestPrompts prompts;
        SplashScreen* splash = nullptr;
        QCOMPARE_WITH_MESSAGES(startProgram(splash), StartResult::Running);
        QVERIFY(notebookIsReadOnly());
        // small.sql has four topics, so the notebook was read in full.
        QCOMPARE(mainProgram().topics.size(), 4);
        QCOMPARE(prompts.messages().size(), 1);
        QVERIFY(prompts.messages().first().contains(QStringLiteral("can only be read")));

        showNotebookWindow();
        QWidget* window = notebookWindow();
        QVERIFY(window);
        // The four actions are found by object name. Each must stay disabled even right after it
        // is enabled, so the window keeps them off for a read-only notebook.
        for (const char* name : {"addWordButton", "addTopicButton", "recordLockButton", "wizardButton"}) {
            auto* action = window->findChild<QAction*>(QLatin1String(name));
            QVERIFY2(action, name);
            action->setEnabled(true); // whatever the window does next
            QVERIFY2(!action->isEnabled(), name);
        }
        // Everything is closed while still running as the ordinary user, before the permissions
        // change back.
        delete window;
        delete splash;
        sharedRecordset().close();
        closeDatabase();
    }
    // Opening for reading changed no byte of the file.
    QCOMPARE(fileBytes(folder.dbPath()), before);
    // The owner gets write rights back, so the temporary folder can be removed afterwards.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(folder.path() + QStringLiteral("/Db"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(folder.imagePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestData::databaseProblemsHaveTheirOwnMessages_data()
{
    // Each row pairs a database error code, given as text, with the heading the message must show.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("heading");
    QTest::newRow("busy") << "5" << "Your Glossaroo Word Database is in use by another program";
    QTest::newRow("locked (extended)") << "262" << "Your Glossaroo Word Database is in use by another program";
    QTest::newRow("read-only") << "8" << "Your Glossaroo Word Database is read-only";
    QTest::newRow("read-only (extended)") << "1032" << "Your Glossaroo Word Database is read-only";
    QTest::newRow("full") << "13" << "The disk that holds your Glossaroo Word Database is full";
    QTest::newRow("corrupt") << "11" << "Your Glossaroo Word Database is either corrupt or missing:";
    QTest::newRow("not a database") << "26" << "Your Glossaroo Word Database is either corrupt or missing:";
    // A code of "0" also leads to the corrupt-or-missing heading.
    QTest::newRow("missing file") << "0" << "Your Glossaroo Word Database is either corrupt or missing:";
}

void TestData::databaseProblemsHaveTheirOwnMessages()
{
    QFETCH(QString, code);
    QFETCH(QString, heading);
    // The code fills two fields of DatabaseError; the driver text must appear in the message.
    const DatabaseError error{code, QStringLiteral("some driver text"), QStringLiteral("SQLite"), QString(), code};
    // The second argument names the caller; it ends the message on its "Called From:" line.
    const QString text = databaseErrorText({error}, QStringLiteral("WordManager.saveEditedWord"));
    // The heading must follow a blank line.
    QVERIFY2(text.contains(QStringLiteral("\n\n") + heading), qPrintable(text));
    // The technical lines stay below the heading.
    QVERIFY(text.contains(QStringLiteral("Description: some driver text")));
    QVERIFY(text.endsWith(QStringLiteral("Called From: WordManager.saveEditedWord")));
}

void TestData::fullDiskAndLockedSavesSayWhy()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    MainProgram& mp = mainProgram();
    QVERIFY(loadTopicWords(QStringLiteral("Food")));
    mp.currentWord = 1; // bread
    QVERIFY(openWordForEdit(mp.currentWord));
    WordStruct edited = mp.words[mp.currentWord];
    edited.meaning = QString(200, QLatin1Char('m'));

    TestPrompts prompts;
    {
        // The notebook may not grow by a page, and the page that holds the
        // word is filled to the brim, so the longer meaning needs room the
        // disk does not have.
        QSqlQuery query(dbConnection());
        // page_count is the notebook's present size in pages. Setting max_page_count to that
        // number stops the file from growing.
        QVERIFY(query.exec(QStringLiteral("PRAGMA page_count")) && query.next());
        const int pages = query.value(0).toInt();
        query.finish();
        QVERIFY(query.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
        QSqlQuery fill(dbConnection());
        // Each size is tried up to 20 times, and the first failed insert moves on to the next
        // smaller size. The free room is used up from 2000-character rows down to 15-character
        // ones.
        for (const int size : {2000, 1000, 500, 250, 120, 60, 30, 15}) {
            for (int i = 0; i < 20; ++i) {
                fill.prepare(QStringLiteral("INSERT INTO Words (topic, name, wordnote) VALUES ('Filler', 'f', ?)"));
                fill.addBindValue(QString(size, QLatin1Char('f')));
                // break leaves only the inner loop, so the smaller sizes are still tried.
                if (!fill.exec())
                    break;
            }
        }
        // The meaning grows to 250 characters, which no longer fits on the filled pages.
        edited.meaning = QString(250, QLatin1Char('m'));
        QVERIFY(!saveEditedWord(edited, mp.words[mp.currentWord].picture, QImage()));
    }
    // The first full-disk failure of a save says so.
    QVERIFY(!prompts.messages().isEmpty());
    QVERIFY2(prompts.messages().first().contains(QStringLiteral("The disk that holds your Glossaroo Word Database is full")),
             qPrintable(prompts.messages().first()));
    QVERIFY(!prompts.messages().first().contains(QStringLiteral("corrupt or missing")));

    // Another program holds the notebook's write lock. The second folder
    // makes a fresh shared state: the one mp referred to is gone.
    TestProgramFolder second(QStringLiteral("small.sql"));
    MainProgram& fresh = mainProgram();
    // The messages from the first part are cleared, so the count below covers this save alone.
    prompts.clear();
    QVERIFY(loadTopicWords(QStringLiteral("Food")));
    fresh.currentWord = 1;
    QVERIFY(openWordForEdit(fresh.currentWord));
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(second.dbPath()).constData(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, and the update that changes nothing makes the
    // transaction hold it until the rollback.
    QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE Topics SET topicName = topicName;", nullptr, nullptr, nullptr),
             SQLITE_OK);
    WordStruct locked = fresh.words[fresh.currentWord];
    locked.meaning = QStringLiteral("a new meaning");
    // The save meets the held lock and fails.
    QVERIFY(!saveEditedWord(locked, locked.picture, QImage()));
    // Rolling back and closing release the lock for what follows.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    QCOMPARE(prompts.messages().size(), 1);
    QVERIFY2(prompts.messages().first().contains(QStringLiteral("is in use by another program")),
             qPrintable(prompts.messages().first()));
}

void TestData::damagedNotebookIsNeverOpenedAndOffersBackup()
{
    TestProgramFolder folder(QString(), false);
    // Enough topics and words to spread over several pages.
    QString sql = QStringLiteral("BEGIN;");
    // 60 topics with 10 words each give the 600 words that the restore offer counts.
    for (int t = 0; t < 60; ++t) {
        sql += QStringLiteral("INSERT INTO Topics (topicName) VALUES ('Topic number %1 with a longer name');").arg(t);
        for (int w = 0; w < 10; ++w)
            sql += QStringLiteral("INSERT INTO Words (topic, name, meaning) VALUES ('Topic number %1 with a longer "
                                  "name', 'word%2', 'a meaning long enough to fill the pages of the notebook');")
                       .arg(t)
                       .arg(w);
    }
    sql += QStringLiteral("COMMIT;");
    QVERIFY(TestProgramFolder::buildNotebook(folder.dbPath(), sql));

    // First without a backup: the damage is reported and nothing is shown.
    damagePages(folder.dbPath());
    // The damaged bytes are kept to show that a failed start leaves the file as it is.
    const QByteArray damaged = fileBytes(folder.dbPath());
    TestPrompts prompts;
    SplashScreen* splash = nullptr;
    QCOMPARE(startProgram(splash), StartResult::DatabaseFailed);
    // No splash screen is made when start fails.
    QVERIFY(!splash);
    QCOMPARE(prompts.messages().size(), 1);
    QVERIFY(prompts.messages().first().contains(QStringLiteral("Your Glossaroo Word Database is either corrupt or missing:")));
    QCOMPARE(lastOpenOutcome(), OpenOutcome::Damaged);
    QCOMPARE(fileBytes(folder.dbPath()), damaged);

    // With a good backup, the message offers it.
    QVERIFY(QFile::remove(folder.dbPath()));
    QVERIFY(TestProgramFolder::buildNotebook(folder.dbPath(), sql));
    QVERIFY(DataOpen());
    // The backup is dated one day earlier.
    const BackupResult backup = backUpNotebook(BackupReason::Daily, QDateTime::currentDateTime().addDays(-1));
    QVERIFY2(backup.ok, qPrintable(backup.error));
    closeDatabase();
    damagePages(folder.dbPath());

    prompts.clear();
    // Yes answers the restore offer.
    prompts.messageAnswers.enqueue(PromptAnswer::Yes);
    QCOMPARE(startProgram(splash), StartResult::Running);
    delete splash;
    QVERIFY(prompts.messages().first().contains(QStringLiteral("holds 600 words. Restore it now?")));
    QCOMPARE(mainProgram().topics.size(), 60);
    QCOMPARE(countTopicWords(QStringLiteral("Topic number 7 with a longer name")), 10);
    // The damaged file is kept beside the restored one.
    QCOMPARE(QDir(folder.path() + QStringLiteral("/Db")).entryList({QStringLiteral("GlossarooWords.glw.damaged-*")}).size(),
             1);
}

// ---------------------------------------------------------------------------
// Two copies

void TestData::saveAsksWhenAnotherCopyChangedTheWord()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    MainProgram& mp = mainProgram();
    // One pass answers No, the next Yes. The meaning the other copy writes differs between the
    // passes, so on the second pass the stored meaning changes again after this copy has read it.
    for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
        QVERIFY(loadTopicWords(QStringLiteral("Food")));
        mp.currentWord = 1; // bread
        QVERIFY(openWordForEdit(mp.currentWord));
        // Another copy saves its meaning after this copy read the word.
        const QString theirs = answer == PromptAnswer::Yes ? QStringLiteral("their second meaning")
                                                           : QStringLiteral("their meaning");
        QVERIFY(folder.exec(QStringLiteral("UPDATE Words SET meaning = '%1' WHERE wordnumber = 2").arg(theirs)));
        WordStruct mine = mp.words[mp.currentWord];
        mine.meaning = QStringLiteral("my meaning");

        TestPrompts prompts;
        prompts.messageAnswers.enqueue(answer);
        // The save finds the word changed since it was read, asks, and shows the other copy's
        // meaning.
        const bool saved = saveEditedWord(mine, mine.picture, QImage());
        QCOMPARE(prompts.messages().size(), 1);
        QVERIFY(prompts.messages().first().contains(theirs));
        QCOMPARE(prompts.records.first().buttons, PromptButtons::YesNo);
        // Yes saves over their meaning; No keeps theirs in the notebook.
        QCOMPARE(saved, answer == PromptAnswer::Yes);
        QCOMPARE(folder.rows(QStringLiteral("SELECT meaning FROM Words WHERE wordnumber = 2")),
                 QStringList{answer == PromptAnswer::Yes ? QStringLiteral("my meaning") : theirs});
    }
    // A save with nobody else in between asks nothing.
    QVERIFY(loadTopicWords(QStringLiteral("Food")));
    mp.currentWord = 1;
    QVERIFY(openWordForEdit(mp.currentWord));
    TestPrompts prompts;
    WordStruct mine = mp.words[mp.currentWord];
    mine.meaning = QStringLiteral("first");
    QVERIFY(saveEditedWord(mine, mine.picture, QImage()));
    mine.meaning = QStringLiteral("second");
    QVERIFY(saveEditedWord(mine, mine.picture, QImage()));
    QVERIFY(prompts.messages().isEmpty());
}

void TestData::oneCopyPerResolvedNotebook()
{
    TestProgramFolder folder(QStringLiteral("small.sql"), false);
    const QString own = SingleInstance::serverName();
    // Another program folder naming the same file through a link.
    QTemporaryDir other;
    QVERIFY(QFile::link(folder.dbPath(), other.filePath(QStringLiteral("linked.glw"))));
    setNotebookForRun(other.filePath(QStringLiteral("linked.glw")));
    // The same server name means the name follows the file the link resolves to, so a start
    // through the link reaches the first copy.
    QCOMPARE(SingleInstance::serverName(), own);
    // A different notebook is a different copy.
    QVERIFY(writeBytes(other.filePath(QStringLiteral("class.glw")), "x"));
    setNotebookForRun(other.filePath(QStringLiteral("class.glw")));
    QVERIFY(SingleInstance::serverName() != own);
}

void TestData::emptyOrGarbageLockFileIsStale_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    // The garbage row takes exactly 16 bytes of its literal.
    QTest::newRow("garbage") << QByteArray("\x01\x02 not a lock \xff\n", 16);
    QTest::newRow("half written") << QByteArray("12");
}

void TestData::emptyOrGarbageLockFileIsStale()
{
    QFETCH(QByteArray, content);
    TestProgramFolder folder(QString(), false);
    // The lock file is written before any instance exists.
    QVERIFY(writeBytes(SingleInstance::lockFilePath(), content));
    SingleInstance instance;
    // listen succeeds and nothing is handed over, so the lock file was judged stale rather than
    // held by another copy.
    QVERIFY(instance.listen());
    QVERIFY(!instance.handedOver());
}

void TestData::secondStartBringsMinimizedWindowBack()
{
    QWidget window;
    window.show();
    window.showMinimized();
    QVERIFY(window.isMinimized());
    // bringToFront must undo the minimizing and leave the window visible.
    SingleInstance::bringToFront(&window);
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
}

// ---------------------------------------------------------------------------
// Backups

void TestData::backupHoldsNotebookAndNamedPictures()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    QVERIFY(writeBytes(folder.imagePath() + QStringLiteral("/apple1.bmp"), "apple picture"));
    // A picture no word names, which must stay out of the backup.
    QVERIFY(writeBytes(folder.imagePath() + QStringLiteral("/stray.bmp"), "nobody's"));
    const BackupResult result = backUpNotebook(BackupReason::BeforeImport);
    QVERIFY2(result.ok, qPrintable(result.error));
    // The backup folder's name ends with its reason.
    QVERIFY(QFileInfo(result.folder).fileName().endsWith(QStringLiteral("_before-import")));
    QCOMPARE(countNotebookWords(result.folder + QStringLiteral("/GlossarooWords.glw")), 10);
    // Only apple1.bmp is copied.
    QCOMPARE(QDir(result.folder + QStringLiteral("/img")).entryList(QDir::Files), QStringList{QStringLiteral("apple1.bmp")});
    QCOMPARE(fileBytes(result.folder + QStringLiteral("/img/apple1.bmp")), QByteArray("apple picture"));
    const QList<BackupInfo> list = listBackups();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().wordCount, 10);
    QCOMPARE(list.first().reason, QStringLiteral("before-import"));
    // lastBackupTime reports the time of the backup just made.
    QCOMPARE(lastBackupTime(), list.first().made);
}

void TestData::dailyBackupThatFailsSaysSoAfterStart()
{
    InstalledLayout installed;
    QVERIFY(installed.makeTemplate());
    // The parent folder is made, so only the backup folder itself is blocked.
    QVERIFY(QDir().mkpath(QFileInfo(backupFolder()).absolutePath()));
    // A file where the backup folder goes: no backup can be made there.
    QFile blocker(backupFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TestPrompts prompts;
    SplashScreen* splash = nullptr;
    QCOMPARE(startProgram(splash), StartResult::Running);
    // The daily backup runs after start returns, so its failure message comes later; QTRY_COMPARE
    // waits for it.
    QTRY_COMPARE(prompts.messages().size(), 1);
    QVERIFY(prompts.messages().first().startsWith(QStringLiteral("Today's backup of your notebook could not be made.")));
    delete splash;
    // The failed backup leaves the notebook's words in place.
    QCOMPARE(countNotebookWords(notebookPath()), 10);
}

void TestData::dailyBackupOncePerDay()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    const QDateTime morning(QDate(2026, 12, 10), QTime(8, 0));
    // A backup at 8:00 is made. At 18:00 the same day nothing is made and the folder is empty. The
    // next day a second one is made.
    QVERIFY(backUpNotebookIfDue(morning).ok);
    QVERIFY(backUpNotebookIfDue(morning.addSecs(3600 * 10)).folder.isEmpty());
    QCOMPARE(listBackups().size(), 1);
    QVERIFY(!backUpNotebookIfDue(morning.addDays(1)).folder.isEmpty());
    QCOMPARE(listBackups().size(), 2);
}

void TestData::rotationKeepsSevenDailyAndFourWeekly()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    // Two backups a day for 40 days, Sunday 2026-11-01 to Thursday 2026-12-10.
    const QDate first(2026, 11, 1);
    // 40 days with two backups each makes 80 backups.
    for (int day = 0; day < 40; ++day) {
        for (const int hour : {9, 18})
            QVERIFY(backUpNotebook(BackupReason::Daily, QDateTime(first.addDays(day), QTime(hour, 0))).ok);
    }
    // listBackups lists the newest first. Of the 80, 10 stay: eight from the last seven days, then
    // two older Sunday-evening backups. The newest backups of the two latest weeks are already
    // among the daily ones.
    QStringList kept;
    for (const BackupInfo& backup : listBackups())
        kept << backup.made.toString(QStringLiteral("yyyy-MM-dd HH"));
    // Both backups of the newest day, the evening backup of the last 7
    // days, and the newest of each of the last 4 weeks (weeks start on Monday: the week of 7 December is among
    // the days already).
    QCOMPARE(kept, (QStringList{QStringLiteral("2026-12-10 18"), QStringLiteral("2026-12-10 09"), QStringLiteral("2026-12-09 18"),
                                QStringLiteral("2026-12-08 18"), QStringLiteral("2026-12-07 18"),
                                QStringLiteral("2026-12-06 18"), QStringLiteral("2026-12-05 18"),
                                QStringLiteral("2026-12-04 18"), QStringLiteral("2026-11-29 18"),
                                QStringLiteral("2026-11-22 18")}));
}

void TestData::restoreBringsWordsBackAndBacksUpFirst()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    QVERIFY(writeBytes(folder.imagePath() + QStringLiteral("/apple1.bmp"), "apple picture"));
    // The backup is dated two days back.
    QVERIFY(backUpNotebook(BackupReason::Manual, QDateTime::currentDateTime().addDays(-2)).ok);

    // Words lost since, and the picture replaced.
    QVERIFY(QSqlQuery(dbConnection()).exec(QStringLiteral("DELETE FROM Words WHERE topic = 'Food'")));
    QVERIFY(writeBytes(folder.imagePath() + QStringLiteral("/apple1.bmp"), "something else"));
    // small.sql has 6 Food words, so 10 - 6 leaves 4.
    QCOMPARE(wordCount(folder), 4);

    const QList<BackupInfo> before = listBackups();
    QCOMPARE(before.size(), 1);
    QCOMPARE(before.first().wordCount, 10);
    QString error;
    QVERIFY2(restoreBackup(before.first(), &error), qPrintable(error));
    QVERIFY(dbConnection().isOpen());
    QCOMPARE(wordCount(folder), 10);
    QCOMPARE(countTopicWords(QStringLiteral("Food")), 6);
    // The picture comes back along with the words.
    QCOMPARE(fileBytes(folder.imagePath() + QStringLiteral("/apple1.bmp")), QByteArray("apple picture"));

    // The notebook as it was before the restore is a backup of its own.
    const QList<BackupInfo> after = listBackups();
    QCOMPARE(after.size(), 2);
    // With the newest first, the before-restore backup comes first and holds the 4 words left at
    // that point.
    QCOMPARE(after.first().reason, QStringLiteral("before-restore"));
    QCOMPARE(after.first().wordCount, 4);
}

void TestData::foreignAndTruncatedBackupsAreLeftAlone()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    const QString backups = folder.path() + QStringLiteral("/backups");
    // A folder named like a backup, holding a notebook file that is only a fragment.
    const QString truncated = backups + QStringLiteral("/2026-01-01_120000_daily");
    QVERIFY(writeBytes(truncated + QStringLiteral("/GlossarooWords.glw"), "SQLite format 3\0 cut short"));
    // Files of the learner's own, which rotation must not touch.
    QVERIFY(writeBytes(backups + QStringLiteral("/my notes.txt"), "mine"));
    QVERIFY(writeBytes(backups + QStringLiteral("/holiday photos/beach.png"), "mine too"));
    // Twelve daily backups, enough for rotation to remove old ones.
    for (int day = 0; day < 12; ++day)
        QVERIFY(backUpNotebook(BackupReason::Daily, QDateTime(QDate(2026, 3, 1).addDays(day), QTime(9, 0))).ok);

    const QList<BackupInfo> list = listBackups();
    // The fragment is the oldest name, so it is listed last, and it is marked as not usable.
    QCOMPARE(list.last().folder, truncated);
    QVERIFY(!list.last().usable());
    // Rotation left the fragment in place.
    QVERIFY(QFileInfo::exists(truncated + QStringLiteral("/GlossarooWords.glw")));
    QCOMPARE(fileBytes(backups + QStringLiteral("/my notes.txt")), QByteArray("mine"));
    QCOMPARE(fileBytes(backups + QStringLiteral("/holiday photos/beach.png")), QByteArray("mine too"));

    QString error;
    // The restore is refused before anything changes, so the word count stays at 10.
    QVERIFY(!restoreBackup(list.last(), &error));
    QVERIFY(error.contains(QStringLiteral("cannot be read, so nothing was changed")));
    QCOMPARE(wordCount(folder), 10);
}

void TestData::backupOnFullDiskLeavesNothingHalfMade()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    const QByteArray notebook = fileBytes(folder.dbPath());
    BackupResult result;
    {
        // Writes are limited to 2048 bytes, so the copy cannot be finished.
        FileSizeLimit full(2048);
        result = backUpNotebook(BackupReason::Manual);
    }
    QVERIFY(!result.ok);
    QVERIFY2(result.error.startsWith(QStringLiteral("The notebook could not be backed up in ")), qPrintable(result.error));
    // Hidden entries count too, so no temporary file may remain either.
    QCOMPARE(QDir(folder.path() + QStringLiteral("/backups")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    // The notebook itself is unchanged.
    QCOMPARE(fileBytes(folder.dbPath()), notebook);
    QCOMPARE(wordCount(folder), 10);
}

// ---------------------------------------------------------------------------
// Check

void TestData::checkRemovesOnlyOrphanPictures()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    QTemporaryDir outside;
    const QString victim = outside.filePath(QStringLiteral("victim.bmp"));
    QVERIFY(writeBytes(victim, "outside"));
    // Named by a word, though in another letter case, so it stays.
    QVERIFY(writeBytes(folder.imagePath() + QStringLiteral("/Apple1.bmp"), "named (case aside)"));
    // This file and the next are named by no word.
    QVERIFY(writeBytes(folder.imagePath() + QStringLiteral("/bread2.bmp"), "left by a killed save"));
    QVERIFY(writeBytes(folder.imagePath() + QStringLiteral("/pending-cook3.bmp"), "left by a killed save"));
    QVERIFY(writeBytes(folder.imagePath() + QStringLiteral("/readme.txt"), "not a picture"));
    // A link in the picture folder to a file outside it.
    QVERIFY(QFile::link(victim, folder.imagePath() + QStringLiteral("/linked.bmp")));

    const NotebookCheckReport report = checkNotebook();
    QVERIFY(report.sound);
    // The three removed are bread2.bmp, pending-cook3.bmp and the link; readme.txt stays.
    QCOMPARE(report.removedPictures.size(), 3);
    QVERIFY(report.text().contains(QStringLiteral("3 picture file(s) that no word named were removed")));
    // QDir::System lists a dangling link too, so its absence shows that the link itself was
    // removed.
    QCOMPARE(QDir(folder.imagePath()).entryList(QDir::Files | QDir::System),
             (QStringList{QStringLiteral("Apple1.bmp"), QStringLiteral("readme.txt")}));
    // Removing the link left its target as it was.
    QCOMPARE(fileBytes(victim), QByteArray("outside"));
}

// ---------------------------------------------------------------------------
// Options and About

void TestData::optionsBackUpRestoreAndCheck()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    QVERIFY(writeBytes(folder.imagePath() + QStringLiteral("/apple1.bmp"), "apple picture"));
    // A picture named by no word, which the check below must remove.
    QVERIFY(writeBytes(folder.imagePath() + QStringLiteral("/stray7.bmp"), "nobody's"));
    TestPrompts prompts;
    NotebookCareBox care;
    // No backup exists yet.
    QCOMPARE(care.lastBackupLabel->text(), QStringLiteral("Last backup: none yet"));

    // Back up now makes one backup and says where it is.
    QTest::mouseClick(care.backUpNowButton, Qt::LeftButton);
    QCOMPARE(prompts.messages().size(), 1);
    QVERIFY(prompts.messages().first().startsWith(QStringLiteral("Your notebook was backed up in ")));
    QVERIFY(care.lastBackupLabel->text().startsWith(QStringLiteral("Last backup: ")));
    QVERIFY(care.lastBackupLabel->text() != QStringLiteral("Last backup: none yet"));

    // Words lost, then the backup chosen from the list and confirmed.
    QVERIFY(QSqlQuery(dbConnection()).exec(QStringLiteral("DELETE FROM Words WHERE topic = 'Food'")));
    prompts.clear();
    prompts.messageAnswers.enqueue(PromptAnswer::Yes); // the confirmation
    QStringList listed;
    // The restore button opens a modal dialog, whose event loop runs this zero-delay timer. It
    // records the listed backups, picks the first and presses restore. With no restore dialog
    // active it does nothing, and listed stays empty.
    QTimer::singleShot(0, this, [&listed] {
        auto* dialog = qobject_cast<RestoreBackupDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (int i = 0; i < dialog->backupList->count(); ++i)
            listed << dialog->backupList->item(i)->text();
        dialog->backupList->setCurrentRow(0);
        QTest::mouseClick(dialog->restoreButton, Qt::LeftButton);
    });
    // Returns only after the dialog has closed.
    QTest::mouseClick(care.restoreButton, Qt::LeftButton);
    QCOMPARE(listed.size(), 1);
    QVERIFY2(listed.first().endsWith(QStringLiteral(" - 10 words")), qPrintable(listed.first()));
    // Two messages: the confirmation and the result.
    QCOMPARE(prompts.messages().size(), 2);
    QVERIFY(prompts.messages().first().contains(QStringLiteral("(10 words)?\n\nYour notebook as it is now is backed up first.")));
    QCOMPARE(prompts.messages().last(), QStringLiteral("Your notebook was restored: it holds 10 words."));
    QCOMPARE(wordCount(folder), 10);
    QCOMPARE(mainProgram().topics.size(), 4);
    const QList<BackupInfo> backups = listBackups();
    QCOMPARE(backups.size(), 2); // the one restored and the one made before
    QVERIFY(std::any_of(backups.cbegin(), backups.cend(),
                        [](const BackupInfo& b) { return b.reason == QLatin1String("before-restore") && b.wordCount == 4; }));

    prompts.clear();
    // The check removes stray7.bmp and names it in its report.
    QTest::mouseClick(care.checkButton, Qt::LeftButton);
    QCOMPARE(prompts.messages().size(), 1);
    QVERIFY(prompts.messages().first().startsWith(QStringLiteral("Your notebook passed the full check: it is sound.")));
    QVERIFY(prompts.messages().first().contains(QStringLiteral("stray7.bmp")));
    QVERIFY(!QFileInfo::exists(folder.imagePath() + QStringLiteral("/stray7.bmp")));
    QVERIFY(QFileInfo::exists(folder.imagePath() + QStringLiteral("/apple1.bmp")));
}

void TestData::aboutShowsNotebookFolder()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    QString opened;
    // The lambda records the path instead of opening a file manager. It is reset at the end
    // because it refers to a local of this function.
    setFolderOpener([&opened](const QString& path) { opened = path; });
    NotebookLocation location;
    // The label shows the notebook path with native separators.
    QCOMPARE(location.pathLabel->text(), QDir::toNativeSeparators(folder.dbPath()));
    QTest::mouseClick(location.openFolderButton, Qt::LeftButton);
    // Opening the folder opens the notebook's Db folder.
    QCOMPARE(opened, folder.path() + QStringLiteral("/Db"));
    setFolderOpener({});
}

// ---------------------------------------------------------------------------
// Command line

void TestData::commandLineParsing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("notebook");
    // The column holds plain ints, so the enum is converted both ways.
    const int run = int(CommandLine::Action::Run);
    const int help = int(CommandLine::Action::ShowHelp);
    const int version = int(CommandLine::Action::ShowVersion);
    const int error = int(CommandLine::Action::Error);
    QTest::newRow("nothing") << QStringList() << run << QString();
    QTest::newRow("--help") << QStringList{"--help"} << help << QString();
    // Help wins even when it comes after a file.
    QTest::newRow("-h wins over a file") << QStringList{"/x/a.glw", "-h"} << help << QString();
    QTest::newRow("--version") << QStringList{"--version"} << version << QString();
    QTest::newRow("a file") << QStringList{"/home/me/class/week 3.glw"} << run << "/home/me/class/week 3.glw";
    // A file URL is turned into a local path with its percent-encoding decoded.
    QTest::newRow("a file URL") << QStringList{"file:///home/me/a%20b.glw"} << run << "/home/me/a b.glw";
    // "--" ends the options, so a name that starts with a dash is taken as a file.
    QTest::newRow("a name that starts with -") << QStringList{"--", "/x/-odd.glw"} << run << "/x/-odd.glw";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << error << QString();
    QTest::newRow("two files") << QStringList{"/a.glw", "/b.glw"} << error << QString();
}

void TestData::commandLineParsing()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, notebook);
    const CommandLine command = CommandLine::parse(arguments);
    QCOMPARE(int(command.action), action);
    // The notebook is checked only for Run; for Error, only a non-empty message is required.
    if (command.action == CommandLine::Action::Run)
        QCOMPARE(command.notebook, notebook);
    if (command.action == CommandLine::Action::Error)
        QVERIFY(!command.error.isEmpty());
}

void TestData::executableAnswersHelpAndVersion()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Neither option needs a window, so the display settings are removed.
    env.remove(QStringLiteral("DISPLAY")); // no window is needed for either
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("--version")}) {
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(GLOSSAROO_EXECUTABLE), {option});
        // Each run gets 20000 ms to finish.
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        QVERIFY2(out.startsWith(option == QLatin1String("--help") ? QStringLiteral("Usage: glossaroo [NOTEBOOK.glw]")
                                                                   : QStringLiteral("Glossaroo Rado ")),
                 qPrintable(out));
    }
    QProcess wrong;
    wrong.setProcessEnvironment(env);
    wrong.start(QStringLiteral(GLOSSAROO_EXECUTABLE), {QStringLiteral("--nonsense")});
    QVERIFY(wrong.waitForFinished(20000));
    // An unknown option exits with code 2 and explains itself on standard error.
    QCOMPARE(wrong.exitCode(), 2);
    QVERIFY(wrong.readAllStandardError().startsWith("glossaroo: Unknown option --nonsense."));
}

void TestData::notebookNamedOnCommandLine()
{
    TestProgramFolder folder(QStringLiteral("small.sql"), false);
    QTemporaryDir classFolder;
    const QString week = classFolder.filePath(QStringLiteral("week3.glw"));
    QVERIFY(TestProgramFolder::buildNotebook(week, TestProgramFolder::fixtureText(QStringLiteral("notebook-one-topic.sql"))));
    // The picture folder beside the named notebook.
    QVERIFY(QDir().mkpath(classFolder.filePath(QStringLiteral("img"))));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A portable folder set through GLOSSAROO_HOME, with the XDG data folder inside it; the
    // program runs offscreen and exits after its splash screen.
    env.insert(QStringLiteral("GLOSSAROO_HOME"), folder.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), folder.path() + QStringLiteral("/xdg"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("GLOSSAROO_EXIT_AFTER_SPLASH"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(GLOSSAROO_EXECUTABLE), {week});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    // The named notebook was opened (its daily backup is made in a folder
    // of its own); the learner's own was not.
    const QStringList others = QDir(folder.path() + QStringLiteral("/backups/other")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(others.size(), 1);
    QVERIFY(others.first().startsWith(QStringLiteral("week3-")));
    // "20*" matches backup folders named by time, and none exists for the learner's own notebook.
    const QStringList own = QDir(folder.path() + QStringLiteral("/backups")).entryList({QStringLiteral("20*")}, QDir::Dirs);
    QVERIFY(own.isEmpty());
}

void TestData::missingNotebookOnCommandLine()
{
    TestProgramFolder folder(QStringLiteral("small.sql"), false);
    for (const QByteArray& content : {QByteArray("<none>"), QByteArray("just some text, not a notebook")}) {
        QTemporaryDir classFolder;
        const QString path = classFolder.filePath(QStringLiteral("nothing.glw"));
        if (content != "<none>")
            QVERIFY(writeBytes(path, content));
        setNotebookForRun(path);
        TestPrompts prompts;
        SplashScreen* splash = nullptr;
        QCOMPARE(startProgram(splash), StartResult::DatabaseFailed);
        QCOMPARE(prompts.messages().size(), 1);
        QVERIFY(prompts.messages().first().contains(QStringLiteral("corrupt or missing")));
        // A missing file is said not to exist; a text file gets the driver's description.
        QVERIFY(prompts.messages().first().contains(content == "<none>" ? QStringLiteral("does not exist")
                                                                        : QStringLiteral("Description:")));
        // The failed start created nothing, and it left a text file unchanged, byte for byte.
        if (content == "<none>")
            QVERIFY(!QFileInfo::exists(path));
        else
            QCOMPARE(fileBytes(path), content);
    }
}

// QTEST_MAIN creates the application object the widget tests need and runs the private slots in
// their declared order.
QTEST_MAIN(TestData)
#include "test_data.moc"
