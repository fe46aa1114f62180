/*
 * Makes sure the notebook holds ReviewState and ReviewLog in the shape the program reads, and
 * removes review records for deleted words or topics. prepareReviewTables probes each table with a
 * zero-row SELECT of its columns; if any probe fails, it backs up the notebook, then in one
 * transaction drops any table of that name and runs its create statements. The outcome stays in
 * file-level flags: tablesPresent lets the delete functions skip work when the tables are absent,
 * and tablesReady also needs a writable notebook file.
 */
#include "store/ReviewTables.h"

#include "store/AccessADO.h"
#include "store/NotebookBackup.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

bool tablesReady = false;
bool tablesPresent = false;
QString upgradeBackup;

// Each table with the statements that make it; a table that is there but
// lacks a column the program reads is treated as damaged and made anew.
struct TableSchema
{
    // Refers to a reviewtables constant, so the schema holds no copy of the name.
    const QString& name;
    // Names every column the program reads; LIMIT 0 makes it a check of columns only.
    const char* check;
    std::initializer_list<const char*> create;
};

// wordnumber is the primary key, so each word has at most one state row.
const TableSchema stateSchema{
    reviewtables::stateTable,
    "SELECT wordnumber, phase, step, stability, difficulty, lastReview, due, reps, lapses FROM ReviewState LIMIT 0",
    {
        "CREATE TABLE ReviewState ("
        " wordnumber INTEGER PRIMARY KEY,"
        " phase INTEGER, step INTEGER, stability REAL, difficulty REAL,"
        " lastReview INTEGER, due INTEGER, reps INTEGER, lapses INTEGER)",
        "CREATE INDEX ReviewStateByDue ON ReviewState(due)",
        "CREATE INDEX ReviewStateByLapses ON ReviewState(lapses)",
    }};

const TableSchema logSchema{
    reviewtables::logTable,
    "SELECT id, wordnumber, game, rating, reviewedAt, phase, step, stability, difficulty, due FROM ReviewLog LIMIT 0",
    {
        "CREATE TABLE ReviewLog ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, wordnumber INTEGER, game TEXT COLLATE NOCASE,"
        " rating INTEGER, reviewedAt INTEGER,"
        " phase INTEGER, step INTEGER, stability REAL, difficulty REAL, due INTEGER)",
        "CREATE INDEX ReviewLogByWord ON ReviewLog(wordnumber)",
        "CREATE INDEX ReviewLogByTime ON ReviewLog(reviewedAt)",
    }};

bool tableExists(const QString& name)
{
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    query.addBindValue(name);
    return query.exec() && query.next();
}

bool tableUsable(const TableSchema& schema)
{
    QSqlQuery query(dbConnection());
    // Any failure counts as unusable, whether the table is missing or lacks a column.
    return query.exec(QLatin1String(schema.check));
}

// The notebook as it was, in a backup of its own (see NotebookBackup).
bool backupNotebookCopy()
{
    const BackupResult backup = backUpNotebook(BackupReason::BeforeUpgrade);
    if (!backup.ok)
        return false;
    // The path of the notebook copy inside the backup folder, returned by lastUpgradeBackup.
    upgradeBackup = QDir(backup.folder).filePath(QStringLiteral("GlossarooWords.glw"));
    return true;
}

} // namespace

namespace {
// A running total added to by noteRecordChanges; resetReviewTables leaves it as it is.
qint64 recordRows = 0;
}

void noteRecordChanges(qint64 rows)
{
    recordRows += rows;
}

qint64 recordRowChanges()
{
    return recordRows;
}

void resetReviewTables()
{
    tablesReady = false;
    tablesPresent = false;
    upgradeBackup.clear();
}

QString lastUpgradeBackup()
{
    return upgradeBackup;
}

bool reviewTablesReady()
{
    return tablesReady;
}

bool reviewTablesPresent()
{
    return tablesPresent;
}

void prepareReviewTables()
{
    tablesReady = false;
    tablesPresent = false;
    QList<const TableSchema*> missing;
    for (const TableSchema* schema : {&stateSchema, &logSchema})
        if (!tableUsable(*schema))
            missing.append(schema);
    if (missing.isEmpty()) {
        tablesPresent = true;
        // Tables in shape but a read-only file: present for reading, not ready for writing.
        tablesReady = QFileInfo(databasePath()).isWritable();
        return;
    }
    // Nothing is changed without a writable file and a backup made first; both flags then stay
    // false.
    if (!QFileInfo(databasePath()).isWritable() || !backupNotebookCopy())
        return;

    QSqlDatabase db = dbConnection();
    if (!db.transaction())
        return;
    QSqlQuery query(db);
    for (const TableSchema* schema : missing) {
        // A table of that name that cannot be read as ours is put aside, never
        // lost: the backup copy above keeps it as it was.
        if (tableExists(schema->name) && !query.exec(QStringLiteral("DROP TABLE ") + schema->name)) {
            db.rollback();
            return;
        }
        for (const char* statement : schema->create) {
            if (!query.exec(QLatin1String(statement))) {
                db.rollback();
                return;
            }
        }
    }
    // Both flags turn true only when every drop and create committed; a failed commit is rolled
    // back.
    tablesReady = db.commit();
    if (!tablesReady)
        db.rollback();
    tablesPresent = tablesReady;
}

bool deleteWordRecord(int wordNumber, QSqlError* error)
{
    // Without review tables there are no records to remove, so this counts as success.
    if (!tablesPresent)
        return true;
    for (const QString& table : {reviewtables::stateTable, reviewtables::logTable}) {
        // Table names are fixed constants of the program, never learner text.
        QSqlQuery query = prepareQuery(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE wordnumber = ?"));
        query.addBindValue(wordNumber);
        if (!query.exec()) {
            if (error)
                *error = query.lastError();
            return false;
        }
    }
    return true;
}

bool deleteTopicRecords(const QString& topicName, QSqlError* error)
{
    if (!tablesPresent)
        return true;
    for (const QString& table : {reviewtables::stateTable, reviewtables::logTable}) {
        // Words are found through Words, so this removes records only while the topic's words are
        // still there.
        QSqlQuery query = prepareQuery(QStringLiteral("DELETE FROM ") + table
                                       + QStringLiteral(" WHERE wordnumber IN (SELECT wordnumber FROM Words WHERE topic = ?)"));
        query.addBindValue(topicName);
        if (!query.exec()) {
            if (error)
                *error = query.lastError();
            return false;
        }
    }
    return true;
}
