#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

class QSqlError;
class QSqlQuery;

// The one connection to the notebook database (notebookPath(): Db/
// GlossarooWords.glw in the data folder, or the notebook named on the command
// line). The file is opened read-write and never created: a missing or
// damaged notebook is reported, never replaced by an empty one. A notebook
// the program may not change (a read-only file or folder) is opened for
// reading.

// The connection (valid after DataOpen succeeded).
QSqlDatabase dbConnection();

// Full path of the notebook file.
QString databasePath();

// One error reported by the database driver.
struct DatabaseError
{
    QString number;
    QString description;
    QString source;
    QString sqlState;
    QString nativeError;
};

// How the last open went.
enum class OpenOutcome {
    Opened,   // read-write
    ReadOnly, // opened for reading only: changes cannot be saved
    Missing,  // no file, or not a file
    Damaged,  // not a notebook, or pages damaged (closed again, never written)
    Failed,   // any other reason (locked, no permission to read, ...)
};

// Opens the notebook, checks that both tables are there and runs SQLite's
// quick integrity check; on failure shows the database error message (caller
// "AccessADO.DataOpen") and returns false. True for a notebook opened for
// reading only as well (notebookIsReadOnly() tells).
bool DataOpen();
// The same without any message: the caller reports lastOpenErrors().
bool openNotebookQuietly();
OpenOutcome lastOpenOutcome();
QList<DatabaseError> lastOpenErrors();
// True when the notebook is open for reading only.
bool notebookIsReadOnly();

// Drops the connection (tests, before opening another notebook).
void closeDatabase();
// Changes each time the connection is dropped: what was read on one
// connection may not hold for the next (another notebook, a restored one).
int connectionSerial();

DatabaseError databaseError(const QSqlError& error);

// The SQLite primary result codes the message tells apart.
inline constexpr int sqliteBusy = 5;
inline constexpr int sqliteLocked = 6;
inline constexpr int sqliteReadOnly = 8;
inline constexpr int sqliteCorrupt = 11;
inline constexpr int sqliteCantOpen = 14;
inline constexpr int sqliteFull = 13;
inline constexpr int sqliteNotADatabase = 26;
// The primary result code of a driver error (0 when it has none).
int sqliteCode(const DatabaseError& error);

// The database error message: an optional code line, a heading that says
// what went wrong (a damaged or missing notebook; one in use by another
// program; a read-only one; a full disk), one block per error (each ending
// "Please contact Tarnwick tech support!") and the caller last.
QString databaseErrorText(const QList<DatabaseError>& errors, const QString& caller,
                          std::optional<long> code = std::nullopt);

// Shows the database error message in an OK box without icon.
void reportDatabaseError(const QList<DatabaseError>& errors, const QString& caller,
                         std::optional<long> code = std::nullopt);
void reportDatabaseError(const QSqlError& error, const QString& caller,
                         std::optional<long> code = std::nullopt);

// A prepared query on the notebook connection.
QSqlQuery prepareQuery(const QString& sql);
