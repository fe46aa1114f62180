#include "wordsets/ImportBackup.h"

#include "app/core/ProgramFolder.h"
#include "store/AccessADO.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <sqlite3.h>

QString backupNotebookBeforeImport(QString* error)
{
    const QString folder = programPath(QStringLiteral("backups"));
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("The backup folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder));
        return QString();
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString target = folder + QStringLiteral("/GlossarooWords-before-import-") + stamp + QStringLiteral(".glw");
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(databasePath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        rc = sqlite3_prepare_v2(db, "VACUUM INTO ?", -1, &statement, nullptr);
    }
    if (rc == SQLITE_OK) {
        const QByteArray path = QFile::encodeName(target);
        sqlite3_bind_text(statement, 1, path.constData(), static_cast<int>(path.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(statement) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
    }
    const QString why = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        QFile::remove(target);
        if (error)
            *error = QStringLiteral("The notebook could not be backed up before the import: %1").arg(why);
        return QString();
    }
    return target;
}
