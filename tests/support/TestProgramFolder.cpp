/*
 * Gives each test its own temporary program folder, with a notebook built from the schema and a
 * fixture. The constructor resets shared program state, closes any earlier notebook and points the
 * program at the new folder. It then seeds the random source before building and opening the
 * notebook; the destructor closes it again. exec and rows open the file with SQLite themselves,
 * bypassing the program.
 */
#include "tests/support/TestProgramFolder.h"

#include "app/core/MainProgram.h"
#include "app/core/ProgramFolder.h"
#include "store/AccessADO.h"
#include "store/NotebookBackup.h"
#include "store/OpenRow.h"
#include "store/RandomSource.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace {

// A fixed seed makes the random draws the same in every run.
constexpr std::uint64_t testSeed = 20261213;

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString TestProgramFolder::fixtureText(const QString& fixture)
{
    return readText(qEnvironmentVariable("GLOSSAROO_FIXTURES") + QLatin1Char('/') + fixture);
}

QString TestProgramFolder::schemaText()
{
    return readText(qEnvironmentVariable("GLOSSAROO_RESOURCES") + QStringLiteral("/Db/schema.sql"));
}

bool TestProgramFolder::buildNotebook(const QString& dbFile, const QString& sqlText)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(dbFile).constData(), &db) != SQLITE_OK)
        return false;
    char* error = nullptr;
    // Schema and fixture go in one exec, so the fixture's rows land in the tables the schema just
    // made. exec stops at the first failing statement.
    const QByteArray sql = (schemaText() + QLatin1Char('\n') + sqlText).toUtf8();
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error);
    if (error) {
        qWarning("fixture SQL: %s", error);
        sqlite3_free(error);
    }
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

TestProgramFolder::TestProgramFolder(const QString& fixture, bool openDatabase)
{
    // A previous test's shared state and open notebook are cleared before anything points at this
    // folder.
    MainProgram::reset();
    sharedRecordset().close();
    closeDatabase();
    QDir(path()).mkpath(QStringLiteral("Db/img"));
    setProgramFolder(path());
    mainProgram().imageFolder = imagePath() + QLatin1Char('/');
    seedProcessRandom(testSeed);
    // An empty fixture counts as valid and leaves no notebook file to open.
    m_valid = fixture.isEmpty() || buildNotebook(dbPath(), fixtureText(fixture));
    if (m_valid && openDatabase && !fixture.isEmpty())
        m_valid = DataOpen();
}

TestProgramFolder::~TestProgramFolder()
{
    // Waits for the daily backup before the notebook closes, and before m_dir, destroyed after
    // this body, removes the folder.
    waitForDailyBackup();
    sharedRecordset().close();
    closeDatabase();
}

QString TestProgramFolder::dbPath() const
{
    return path() + QStringLiteral("/Db/GlossarooWords.glw");
}

QString TestProgramFolder::imagePath() const
{
    return path() + QStringLiteral("/Db/img");
}

QString TestProgramFolder::settingsPath() const
{
    return path() + QStringLiteral("/glossaroo.ini");
}

bool TestProgramFolder::exec(const QString& sql) const
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(dbPath()).constData(), &db) != SQLITE_OK)
        return false;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

QStringList TestProgramFolder::rows(const QString& sql) const
{
    QStringList result;
    sqlite3* db = nullptr;
    // Read-only, so a query cannot change the notebook; a failed open gives an empty list.
    if (sqlite3_open_v2(QFile::encodeName(dbPath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return result;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QStringList columns;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                // NULL columns show as <null>, so a row could read "cart|<null>|1".
                columns.append(text ? QString::fromUtf8(text) : QStringLiteral("<null>"));
            }
            result.append(columns.join(QLatin1Char('|')));
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

QString TestProgramFolder::settingsText() const
{
    QFile file(settingsPath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
