#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

class QSqlError;
class QSqlQuery;

// The one connection to the notebook database, Db/GlossarooWords.glw in the
// program folder. The file is opened read-write and never created: a missing
// or damaged notebook is reported, never replaced by an empty one.

// The connection (valid after DataOpen succeeded).
QSqlDatabase dbConnection();

// Full path of the notebook file.
QString databasePath();

// Opens the notebook and checks that both tables are there; on failure shows
// the database error message (caller "AccessADO.DataOpen") and returns false.
bool DataOpen();

// Drops the connection (tests, before opening another notebook).
void closeDatabase();

// One error reported by the database driver.
struct DatabaseError
{
    QString number;
    QString description;
    QString source;
    QString sqlState;
    QString nativeError;
};

DatabaseError databaseError(const QSqlError& error);

// The database error message: an optional code line, one block per error
// (each ending "Please contact Tarnwick tech support!") and the caller last.
QString databaseErrorText(const QList<DatabaseError>& errors, const QString& caller,
                          std::optional<long> code = std::nullopt);

// Shows the database error message in an OK box without icon.
void reportDatabaseError(const QList<DatabaseError>& errors, const QString& caller,
                         std::optional<long> code = std::nullopt);
void reportDatabaseError(const QSqlError& error, const QString& caller,
                         std::optional<long> code = std::nullopt);

// A prepared query on the notebook connection.
QSqlQuery prepareQuery(const QString& sql);
