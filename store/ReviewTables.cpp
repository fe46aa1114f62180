#include "store/ReviewTables.h"

#include "store/AccessADO.h"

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
    const QString& name;
    const char* check;
    std::initializer_list<const char*> create;
};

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
    return query.exec(QLatin1String(schema.check));
}

// The copy is made by SQLite itself (VACUUM INTO), so it is a consistent
// notebook even while the write-ahead log holds recent changes.
// TODO(datahome): use the shared notebook backup helper once it is on main.
bool backupNotebookCopy()
{
    const QFileInfo notebook(databasePath());
    QDir folder(notebook.absolutePath());
    const QString backups = QStringLiteral("backups");
    if (!folder.mkpath(backups) || !folder.cd(backups))
        return false;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = folder.filePath(notebook.completeBaseName() + QStringLiteral("-before-record-") + stamp
                                     + QLatin1Char('.') + notebook.suffix());
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = folder.filePath(notebook.completeBaseName() + QStringLiteral("-before-record-") + stamp
                                 + QLatin1Char('-') + QString::number(n) + QLatin1Char('.') + notebook.suffix());
    QSqlQuery query = prepareQuery(QStringLiteral("VACUUM INTO ?"));
    query.addBindValue(target);
    if (!query.exec()) {
        QFile::remove(target);
        return false;
    }
    upgradeBackup = target;
    return true;
}

} // namespace

namespace {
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
        tablesReady = QFileInfo(databasePath()).isWritable();
        return;
    }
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
    tablesReady = db.commit();
    if (!tablesReady)
        db.rollback();
    tablesPresent = tablesReady;
}

bool deleteWordRecord(int wordNumber, QSqlError* error)
{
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
