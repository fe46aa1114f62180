#include "store/AccessADO.h"

#include "app/core/MainProgram.h"
#include "app/core/ProgramFolder.h"
#include "app/core/Prompts.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace {

const QString connectionName = QStringLiteral("glossaroo");
const QString openCaller = QStringLiteral("AccessADO.DataOpen");
// How long a statement waits for another program's lock before it fails.
constexpr int busyTimeoutMs = 1000;

// The columns the program reads and writes; a notebook without them is not
// one of ours.
const char* const tableChecks[] = {
    "SELECT wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote "
    "FROM Words LIMIT 0",
    "SELECT topicName FROM Topics LIMIT 0",
};

DatabaseError fileError(const QString& description)
{
    return {QStringLiteral("0"), description, QStringLiteral("Glossaroo Rado"), QString(), QStringLiteral("0")};
}

} // namespace

QSqlDatabase dbConnection()
{
    return QSqlDatabase::database(connectionName, false);
}

QString databasePath()
{
    return programPath(QStringLiteral("Db/") + mainProgram().dbFileName);
}

void closeDatabase()
{
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(connectionName))
        QSqlDatabase::removeDatabase(connectionName);
}

bool DataOpen()
{
    closeDatabase();
    const QString path = databasePath();
    const QFileInfo info(path);
    if (!info.exists()) {
        reportDatabaseError({fileError(QStringLiteral("The file %1 does not exist.").arg(path))}, openCaller);
        return false;
    }
    if (!info.isFile()) {
        reportDatabaseError({fileError(QStringLiteral("%1 is not a file.").arg(path))}, openCaller);
        return false;
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    // mode=rw opens an existing file for reading and writing and never creates one.
    db.setDatabaseName(QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded)
                       + QStringLiteral("?mode=rw"));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db.open()) {
        reportDatabaseError(db.lastError(), openCaller);
        closeDatabase();
        return false;
    }

    QSqlQuery query(db);
    for (const char* check : tableChecks) {
        if (!query.exec(QLatin1String(check))) {
            reportDatabaseError(query.lastError(), openCaller);
            query = QSqlQuery();
            db = QSqlDatabase();
            closeDatabase();
            return false;
        }
    }
    // A committed change survives a crash or a power cut.
    query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    query.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    return true;
}

DatabaseError databaseError(const QSqlError& error)
{
    DatabaseError e;
    e.number = error.nativeErrorCode().isEmpty() ? QString::number(static_cast<int>(error.type()))
                                                 : error.nativeErrorCode();
    e.description = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    e.source = QStringLiteral("SQLite");
    if (!error.driverText().isEmpty())
        e.source += QStringLiteral(" (") + error.driverText() + QLatin1Char(')');
    e.sqlState = QString();
    e.nativeError = error.nativeErrorCode().isEmpty() ? QStringLiteral("0") : error.nativeErrorCode();
    return e;
}

QString databaseErrorText(const QList<DatabaseError>& errors, const QString& caller, std::optional<long> code)
{
    QString text;
    if (code)
        text += QStringLiteral("Glossaroo error code =") + QString::number(*code);
    text += QStringLiteral("\n\nYour Glossaroo Word Database is either corrupt or missing:\n\n");
    for (const DatabaseError& e : errors) {
        text += QStringLiteral("Error #: ") + e.number + QLatin1Char('\n');
        text += QStringLiteral("Description: ") + e.description + QLatin1Char('\n');
        text += QStringLiteral("Source: ") + e.source + QLatin1Char('\n');
        text += QStringLiteral("SQL State: ") + e.sqlState + QLatin1Char('\n');
        text += QStringLiteral("NativeError: ") + e.nativeError + QLatin1Char('\n');
        text += QLatin1Char('\n');
        text += QStringLiteral("Please contact Tarnwick tech support!");
        text += QLatin1Char('\n');
    }
    text += QStringLiteral("\n\nCalled From: ") + caller;
    return text;
}

void reportDatabaseError(const QList<DatabaseError>& errors, const QString& caller, std::optional<long> code)
{
    showMessage(databaseErrorText(errors, caller, code), PromptIcon::None, PromptButtons::Ok);
}

void reportDatabaseError(const QSqlError& error, const QString& caller, std::optional<long> code)
{
    reportDatabaseError(QList<DatabaseError>{databaseError(error)}, caller, code);
}

QSqlQuery prepareQuery(const QString& sql)
{
    QSqlQuery query(dbConnection());
    query.setForwardOnly(true);
    query.prepare(sql);
    return query;
}
