/*
 * Lists the given backups, one row per backup in the given order, and lets the learner pick one to
 * restore; chosen reports the pick once the dialog is accepted. Backups that cannot be read are
 * listed but disabled, and Restore is enabled only while a usable row is current. A double-click
 * on a usable row accepts at once.
 */
#include "launch/RestoreBackupDialog.h"
#include "app/core/Mnemonics.h"

#include "app/core/ProgramFolder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

RestoreBackupDialog::RestoreBackupDialog(const QList<BackupInfo>& backups, QWidget* parent)
    : QDialog(parent)
    , m_backups(backups)
{
    setObjectName(QStringLiteral("RestoreBackupDialog"));
    setWindowTitle(tr("Restore a Backup"));
    auto* intro = new QLabel(tr("Choose the backup to restore. Your notebook as it is now is backed up "
                                "first, so nothing is lost."),
                             this);
    intro->setWordWrap(true);
    backupList = new QListWidget(this);
    backupList->setObjectName(QStringLiteral("backupList"));
    backupList->setAccessibleName(tr("Backups"));
    backupList->setMinimumWidth(420);
    // Each backup adds exactly one item, in order, so a row number indexes m_backups directly.
    for (const BackupInfo& backup : backups) {
        auto* item = new QListWidgetItem(describe(backup), backupList);
        if (!backup.usable())
            item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    }
    restoreButton = new QPushButton(tr("Restore"), this);
    restoreButton->setObjectName(QStringLiteral("restoreButton"));
    // Off until a usable row becomes current.
    restoreButton->setEnabled(false);
    restoreButton->setDefault(true);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(backupList, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row of -1, meaning no current item, disables Restore.
        restoreButton->setEnabled(row >= 0 && row < m_backups.size() && m_backups[row].usable());
    });
    connect(backupList, &QListWidget::itemDoubleClicked, this, [this] {
        // A double-click accepts only when Restore itself could be pressed.
        if (restoreButton->isEnabled())
            accept();
    });
    connect(restoreButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(restoreButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(backupList);
    layout->addLayout(buttons);
    giveMnemonics(this);
}

BackupInfo RestoreBackupDialog::chosen() const
{
    const int row = backupList->currentRow();
    // With no current row, a default-constructed BackupInfo comes back.
    return row >= 0 && row < m_backups.size() ? m_backups[row] : BackupInfo();
}

QString RestoreBackupDialog::describe(const BackupInfo& backup)
{
    // The backup's time in the current locale's long format.
    const QString when = QLocale().toString(backup.made, QLocale::LongFormat);
    if (!backup.usable())
        return tr("%1 (cannot be read)").arg(when);
    // A readable backup with 1200 words reads as its time followed by " - 1200 words".
    return tr("%1 - %2 words").arg(when, QString::number(backup.wordCount));
}
