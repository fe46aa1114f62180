#include "store/AccessADO.h"

#include "app/core/DataHome.h"
#include "app/core/MainProgram.h"
#include "app/core/Prompts.h"
#include "store/NotebookStatements.h"
#include "store/ReviewTables.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUrl>

namespace {

const QString connectionName = QStringLiteral("glossaroo");
const QString openCaller = QStringLiteral("AccessADO.DataOpen");
// How long a statement waits for another program's lock before it fails.
constexpr int busyTimeoutMs = 1000;
// SQLite's generic error, which a missing table or column gives.
constexpr int sqliteError = 1;
// How many lines of an integrity report the message quotes.
constexpr int quotedProblems = 3;

// The columns the program reads and writes; a notebook without them is not
// one of ours.
const char* const tableChecks[] = {
    "SELECT wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote "
    "FROM Words LIMIT 0",
    "SELECT topicName FROM Topics LIMIT 0",
};

// The ways of opening, tried in turn: read-write; read-only; read-only on a
// file nobody may change (a write-ahead-log notebook in a folder the program
// cannot write cannot make its shared-memory file otherwise).
const QString readWriteMode = QStringLiteral("?mode=rw");
const QString readOnlyModes[] = {QStringLiteral("?mode=ro"), QStringLiteral("?mode=ro&immutable=1")};

DatabaseError fileError(const QString& description)
{
    return {QStringLiteral("0"), description, QStringLiteral("Glossaroo Rado"), QString(), QStringLiteral("0")};
}

struct OpenState
{
    OpenOutcome outcome = OpenOutcome::Failed;
    QList<DatabaseError> errors;
    bool readOnly = false;
};

OpenState& openState()
{
    static OpenState state;
    return state;
}

bool isDamage(int code)
{
    return code == sqliteCorrupt || code == sqliteNotADatabase;
}

// Opens the connection in one mode and checks it is a sound notebook; the
// errors of a failure go into errors.
OpenOutcome openAs(const QString& path, const QString& mode, QList<DatabaseError>& errors)
{
    closeDatabase();
    OpenOutcome outcome = OpenOutcome::Opened;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        // mode=rw opens an existing file for reading and writing and never creates one.
        db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + mode);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
        QSqlError failure;
        QStringList problems;
        if (!db.open()) {
            failure = db.lastError();
        } else {
            QSqlQuery query(db);
            for (const char* check : tableChecks) {
                if (!query.exec(QLatin1String(check))) {
                    failure = query.lastError();
                    break;
                }
            }
            // Damaged pages would show as blank names and wrong counts; they
            // are caught before anything is shown or written.
            if (!failure.isValid()) {
                if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
                    failure = query.lastError();
                } else {
                    while (query.next())
                        problems << query.value(0).toString();
                }
            }
            if (!failure.isValid() && problems == QStringList{QStringLiteral("ok")} && mode == readWriteMode) {
                // A committed change survives a crash or a power cut.
                query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
                query.exec(QStringLiteral("PRAGMA synchronous=FULL"));
            }
        }
        if (failure.isValid()) {
            errors = {databaseError(failure)};
            const int code = sqliteCode(errors.first());
            // A SQLite file without the notebook's tables is not a notebook.
            outcome = isDamage(code) || code == sqliteError ? OpenOutcome::Damaged : OpenOutcome::Failed;
        } else if (problems != QStringList{QStringLiteral("ok")}) {
            errors = {{QString::number(sqliteCorrupt),
                       QCoreApplication::translate("AccessADO", "The integrity check found damage: %1")
                           .arg(problems.mid(0, quotedProblems).join(QStringLiteral("; "))),
                       QStringLiteral("SQLite (PRAGMA quick_check)"), QString(), QString::number(sqliteCorrupt)}};
            outcome = OpenOutcome::Damaged;
        } else if (mode != readWriteMode) {
            outcome = OpenOutcome::ReadOnly;
        }
    }
    if (outcome != OpenOutcome::Opened && outcome != OpenOutcome::ReadOnly)
        closeDatabase();
    return outcome;
}

} // namespace

QSqlDatabase dbConnection()
{
    return QSqlDatabase::database(connectionName, false);
}

QString databasePath()
{
    return notebookPath();
}

namespace {
int closedConnections = 0;
}

int connectionSerial()
{
    return closedConnections;
}

void closeDatabase()
{
    ++closedConnections;
    resetReviewTables();
    releaseKeptStatements();
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(connectionName))
        QSqlDatabase::removeDatabase(connectionName);
}

bool openNotebookQuietly()
{
    OpenState& state = openState();
    state = OpenState();
    closeDatabase();
    const QString path = databasePath();
    const QFileInfo info(path);
    if (!info.exists()) {
        state.outcome = OpenOutcome::Missing;
        state.errors = {fileError(QCoreApplication::translate("AccessADO", "The file %1 does not exist.").arg(path))};
        return false;
    }
    if (!info.isFile()) {
        state.outcome = OpenOutcome::Missing;
        state.errors = {fileError(QCoreApplication::translate("AccessADO", "%1 is not a file.").arg(path))};
        return false;
    }

    const QString file = info.absoluteFilePath();
    // SQLite makes its log files beside the notebook, so the folder must be
    // writable as well as the file.
    const bool mayWrite = info.isWritable() && QFileInfo(info.absolutePath()).isWritable();
    QStringList modes;
    if (mayWrite)
        modes << readWriteMode;
    for (const QString& mode : readOnlyModes)
        modes << mode;
    for (const QString& mode : modes) {
        state.outcome = openAs(file, mode, state.errors);
        if (state.outcome != OpenOutcome::Failed)
            break;
        const int code = state.errors.isEmpty() ? 0 : sqliteCode(state.errors.first());
        // Only a notebook the program may not change is tried read-only.
        if (mode == readWriteMode && code != sqliteReadOnly && code != sqliteCantOpen)
            break;
    }
    state.readOnly = state.outcome == OpenOutcome::ReadOnly;
    const bool open = state.outcome == OpenOutcome::Opened || state.outcome == OpenOutcome::ReadOnly;
    if (open)
        prepareReviewTables();
    return open;
}

bool DataOpen()
{
    if (openNotebookQuietly())
        return true;
    reportDatabaseError(openState().errors, openCaller);
    return false;
}

OpenOutcome lastOpenOutcome()
{
    return openState().outcome;
}

QList<DatabaseError> lastOpenErrors()
{
    return openState().errors;
}

bool notebookIsReadOnly()
{
    return openState().readOnly && dbConnection().isOpen();
}

int sqliteCode(const DatabaseError& error)
{
    bool ok = false;
    const int code = error.nativeError.toInt(&ok);
    // Extended result codes carry the primary code in their low byte.
    return ok ? code & 0xff : 0;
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

namespace {

// What went wrong, in the learner's words; the technical lines follow it.
QString errorHeading(const QList<DatabaseError>& errors)
{
    switch (errors.isEmpty() ? 0 : sqliteCode(errors.first())) {
    case sqliteBusy:
    case sqliteLocked:
        return QCoreApplication::translate("AccessADO",
                                           "Your Glossaroo Word Database is in use by another program, so the change "
                                           "could not be saved. Please try again in a moment:");
    case sqliteReadOnly:
        return QCoreApplication::translate("AccessADO",
                                           "Your Glossaroo Word Database is read-only (the file or its folder cannot "
                                           "be written), so the change could not be saved:");
    case sqliteFull:
        return QCoreApplication::translate("AccessADO",
                                           "The disk that holds your Glossaroo Word Database is full, so the change "
                                           "could not be saved. Please make room on it and try again:");
    default:
        return QCoreApplication::translate("AccessADO", "Your Glossaroo Word Database is either corrupt or missing:");
    }
}

} // namespace

QString databaseErrorText(const QList<DatabaseError>& errors, const QString& caller, std::optional<long> code)
{
    QString text;
    if (code)
        text += QCoreApplication::translate("AccessADO", "Glossaroo error code =%1").arg(*code);
    text += QStringLiteral("\n\n") + errorHeading(errors) + QStringLiteral("\n\n");
    for (const DatabaseError& e : errors) {
        text += QCoreApplication::translate("AccessADO", "Error #: %1").arg(e.number) + QLatin1Char('\n');
        text += QCoreApplication::translate("AccessADO", "Description: %1").arg(e.description) + QLatin1Char('\n');
        text += QCoreApplication::translate("AccessADO", "Source: %1").arg(e.source) + QLatin1Char('\n');
        text += QCoreApplication::translate("AccessADO", "SQL State: %1").arg(e.sqlState) + QLatin1Char('\n');
        text += QCoreApplication::translate("AccessADO", "NativeError: %1").arg(e.nativeError) + QLatin1Char('\n');
        text += QLatin1Char('\n');
        text += QCoreApplication::translate("AccessADO", "Please contact Tarnwick tech support!");
        text += QLatin1Char('\n');
    }
    text += QStringLiteral("\n\n") + QCoreApplication::translate("AccessADO", "Called From: %1").arg(caller);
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
