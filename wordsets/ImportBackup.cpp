/*
 * Makes one of the notebook's backups, tagged as taken before an import, and returns its folder,
 * or an empty string with a translated reason in error.
 */
#include "wordsets/ImportBackup.h"

#include "store/NotebookBackup.h"

#include <QCoreApplication>

QString backupNotebookBeforeImport(QString* error)
{
    const BackupResult backup = backUpNotebook(BackupReason::BeforeImport);
    if (!backup.ok) {
        if (error)
            *error = QCoreApplication::translate("ImportBackup",
                    "The notebook could not be backed up before the import: %1").arg(backup.error);
        return QString();
    }
    return backup.folder;
}
