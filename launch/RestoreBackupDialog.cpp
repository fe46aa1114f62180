#include "launch/RestoreBackupDialog.h"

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
    setWindowTitle(QStringLiteral("Restore a Backup"));
    auto* intro = new QLabel(QStringLiteral("Choose the backup to restore. Your notebook as it is now is backed up "
                                            "first, so nothing is lost."),
                             this);
    intro->setWordWrap(true);
    backupList = new QListWidget(this);
    backupList->setObjectName(QStringLiteral("backupList"));
    backupList->setMinimumWidth(420);
    for (const BackupInfo& backup : backups) {
        auto* item = new QListWidgetItem(describe(backup), backupList);
        if (!backup.usable())
            item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    }
    restoreButton = new QPushButton(QStringLiteral("Restore"), this);
    restoreButton->setObjectName(QStringLiteral("restoreButton"));
    restoreButton->setEnabled(false);
    restoreButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(backupList, &QListWidget::currentRowChanged, this, [this](int row) {
        restoreButton->setEnabled(row >= 0 && row < m_backups.size() && m_backups[row].usable());
    });
    connect(backupList, &QListWidget::itemDoubleClicked, this, [this] {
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
}

BackupInfo RestoreBackupDialog::chosen() const
{
    const int row = backupList->currentRow();
    return row >= 0 && row < m_backups.size() ? m_backups[row] : BackupInfo();
}

QString RestoreBackupDialog::describe(const BackupInfo& backup)
{
    const QString when = QLocale().toString(backup.made, QLocale::LongFormat);
    if (!backup.usable())
        return QStringLiteral("%1 (cannot be read)").arg(when);
    return QStringLiteral("%1 - %2 words").arg(when).arg(backup.wordCount);
}
