#include "wordsets/ImportBackup.h"

#include "store/NotebookBackup.h"

QString backupNotebookBeforeImport(QString* error)
{
    const BackupResult backup = backUpNotebook(BackupReason::BeforeImport);
    if (!backup.ok) {
        if (error)
            *error = QStringLiteral("The notebook could not be backed up before the import: %1").arg(backup.error);
        return QString();
    }
    return backup.folder;
}
