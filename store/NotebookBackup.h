#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

class QObject;

// Backups of the notebook: a consistent copy of the database made by SQLite
// itself (VACUUM INTO, safe while the program writes) and of the pictures its
// words name, each in a folder of its own under backupFolder():
//   backups/2026-12-13_140501_daily/GlossarooWords.glw
//   backups/2026-12-13_140501_daily/img/...
// A backup is made in a hidden folder and renamed into place when complete,
// so an interrupted one never looks like a backup. The last 7 daily and 4
// weekly backups are kept. Files and folders the program did not make are
// left alone.

// Why a backup was made (part of its folder name).
enum class BackupReason {
    Daily,         // the first start of a day
    Manual,        // "Back up now"
    BeforeUpgrade, // before the notebook's tables are changed
    BeforeImport,  // before words are imported
    BeforeRestore, // the notebook as it was before a restore
};

struct BackupInfo
{
    QString folder;      // the backup's folder
    QDateTime made;      // local time, from the folder name
    QString reason;      // "daily", "manual", ...
    int wordCount = -1;  // -1 when the backup cannot be read
    bool usable() const { return wordCount >= 0; }
};

struct BackupResult
{
    bool ok = false;
    QString folder; // the new backup
    QString error;  // one plain sentence (with the system's reason) on failure
};

// Backs up the run's notebook now and thins out old backups. Any code that
// is about to change many words or the tables (an import, a schema upgrade)
// calls this first and stops when it fails. Never shows a message; runs on
// any thread (it reads the notebook through a connection of its own).
// now names the backup (tests pass their own clock).
BackupResult backUpNotebook(BackupReason reason, const QDateTime& now = QDateTime::currentDateTime());

// Makes the daily backup when none was made today; ok and an empty folder
// when one was already there.
BackupResult backUpNotebookIfDue(const QDateTime& now = QDateTime::currentDateTime());

// Makes the daily backup (as backUpNotebookIfDue) on a thread of its own, so
// the program does not wait for it: with many pictures it takes seconds.
// done runs on context's thread with the result. Every other backup, a
// restore and the program's end wait for it first (waitForDailyBackup).
void startDailyBackup(QObject* context, std::function<void(const BackupResult&)> done);
// Returns once no daily backup is being made (at once on the backup's own
// thread).
void waitForDailyBackup();

// Every backup of this notebook, newest first; unusable ones (truncated,
// foreign) are listed with wordCount -1.
QList<BackupInfo> listBackups();

// When the newest backup was made (invalid when there is none).
QDateTime lastBackupTime();

// Keeps every backup of the newest day, the newest backup of each of the
// last 7 days that have one and of each of the last 4 weeks; removes the
// other backups the program made.
// Returns how many were removed.
int rotateBackups();

// Replaces the notebook and the pictures its words name with the backup's.
// The current notebook is backed up first (unless it is damaged: then it is
// kept beside itself as GlossarooWords.glw.damaged-DATE). The connection is
// closed and opened again. False with a plain reason when nothing was changed.
bool restoreBackup(const BackupInfo& backup, QString* error);

// The word count of a notebook file opened read-only; -1 when it is not one.
int countNotebookWords(const QString& path);
