#pragma once

#include "store/NotebookBackup.h"

#include <QDialog>

class QListWidget;
class QPushButton;

// Lists the notebook's backups, newest first, with their date and word
// count; a backup that cannot be read is shown but cannot be chosen.
class RestoreBackupDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RestoreBackupDialog(const QList<BackupInfo>& backups, QWidget* parent = nullptr);

    // The chosen backup (after Accepted).
    BackupInfo chosen() const;
    // One line of the list.
    static QString describe(const BackupInfo& backup);

    QListWidget* backupList = nullptr;
    QPushButton* restoreButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    QList<BackupInfo> m_backups;
};
