/*
 * Offers backing up, restoring and checking the notebook from one group box, with a label showing
 * the newest backup time. Each long operation runs inside a BusyPointer scope, so the wait cursor
 * is gone before any result message appears. Restoring goes through the backup list, a chooser
 * dialog and a Yes/No question before restoreBackup. On success it resets mainProgram() to the
 * first topic, reloads topics and emits notebookReplaced.
 */
#include "launch/NotebookCareBox.h"

#include "app/core/DataHome.h"
#include "app/core/MainProgram.h"
#include "app/core/Prompts.h"
#include "launch/RestoreBackupDialog.h"
#include "store/AccessADO.h"
#include "store/NotebookBackup.h"
#include "store/NotebookCheck.h"
#include "store/TopicManager.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Keeps the pointer busy during a backup or a check.
class BusyPointer
{
public:
    // Paired with the destructor, so the cursor is restored on every way out of the scope,
    // exceptions included.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

} // namespace

NotebookCareBox::NotebookCareBox(QWidget* parent)
    : QGroupBox(tr("Backups and Check"), parent)
{
    setObjectName(QStringLiteral("notebookCareFrame"));
    lastBackupLabel = new QLabel(this);
    lastBackupLabel->setObjectName(QStringLiteral("lastBackupLabel"));
    lastBackupLabel->setWordWrap(true);
    backUpNowButton = new QPushButton(tr("Back up now"), this);
    backUpNowButton->setObjectName(QStringLiteral("backUpNowButton"));
    restoreButton = new QPushButton(tr("Restore..."), this);
    restoreButton->setObjectName(QStringLiteral("restoreBackupButton"));
    checkButton = new QPushButton(tr("Check notebook"), this);
    checkButton->setObjectName(QStringLiteral("checkNotebookButton"));
    connect(backUpNowButton, &QPushButton::clicked, this, &NotebookCareBox::backUpNow);
    connect(restoreButton, &QPushButton::clicked, this, &NotebookCareBox::restore);
    connect(checkButton, &QPushButton::clicked, this, &NotebookCareBox::check);
    // A notebook that can only be read cannot be replaced by a backup.
    restoreButton->setEnabled(!notebookIsReadOnly());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(backUpNowButton);
    buttons->addWidget(restoreButton);
    buttons->addWidget(checkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lastBackupLabel);
    layout->addLayout(buttons);
    // Fills the label before the box is first shown.
    refresh();
}

void NotebookCareBox::refresh()
{
    // An invalid time means no backup has been made.
    const QDateTime last = lastBackupTime();
    lastBackupLabel->setText(last.isValid()
                                 ? tr("Last backup: %1").arg(QLocale().toString(last, QLocale::LongFormat))
                                 : tr("Last backup: none yet"));
    // The tooltip names the backup folder in the platform's separators.
    lastBackupLabel->setToolTip(QDir::toNativeSeparators(backupFolder()));
}

void NotebookCareBox::backUpNow()
{
    BackupResult result;
    {
        // Inner scope: the busy pointer ends before refresh and the message.
        BusyPointer busy;
        result = backUpNotebook(BackupReason::Manual);
    }
    // Refreshed whether or not the backup succeeded.
    refresh();
    if (result.ok)
        showMessage(tr("Your notebook was backed up in %1.").arg(QDir::toNativeSeparators(result.folder)),
                    PromptIcon::Information, PromptButtons::Ok, this);
    else
        showMessage(tr("Your notebook could not be backed up. It is unchanged.") + QStringLiteral("\n\n") + result.error,
                    PromptIcon::Warning, PromptButtons::Ok, this);
}

void NotebookCareBox::restore()
{
    const QList<BackupInfo> backups = listBackups();
    // With no backups the chooser is never opened.
    if (backups.isEmpty()) {
        showMessage(tr("There is no backup of your notebook yet."), PromptIcon::Information,
                    PromptButtons::Ok, this);
        return;
    }
    RestoreBackupDialog dialog(backups, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const BackupInfo chosen = dialog.chosen();
    // An unusable choice ends the restore silently.
    if (!chosen.usable())
        return;
    // Any answer but Yes leaves the notebook as it is.
    if (showMessage(tr("Replace your notebook with the backup of %1 (%2 words)?\n\nYour notebook as it is "
                       "now is backed up first.")
                        .arg(QLocale().toString(chosen.made, QLocale::LongFormat), QString::number(chosen.wordCount)),
                    PromptIcon::Question, PromptButtons::YesNo, this)
        != PromptAnswer::Yes)
        return;
    QString error;
    bool restored = false;
    {
        BusyPointer busy;
        // error may be filled even when the restore succeeds; it is then appended to the success
        // message.
        restored = restoreBackup(chosen, &error);
    }
    refresh();
    if (!restored) {
        // On failure the program's topic and word state is left untouched.
        showMessage(error, PromptIcon::Critical, PromptButtons::Ok, this);
        return;
    }
    // Every window shows the restored words from the first topic.
    MainProgram& mp = mainProgram();
    // Topic 0 and word -1 are set before loadTopics, and the change flags after it.
    mp.currentTopic = 0;
    mp.currentWord = -1;
    loadTopics();
    mp.topicsChanged = true;
    mp.notebookNeedsRefresh = true;
    // Emitted after the program state is reset, so receivers read the restored notebook.
    Q_EMIT notebookReplaced();
    showMessage(tr("Your notebook was restored: it holds %1 words.").arg(chosen.wordCount)
                    + (error.isEmpty() ? QString() : QStringLiteral("\n\n") + error),
                PromptIcon::Information, PromptButtons::Ok, this);
}

void NotebookCareBox::check()
{
    NotebookCheckReport report;
    {
        BusyPointer busy;
        report = checkNotebook();
    }
    // report.sound picks Information; otherwise the report is shown as a warning.
    showMessage(report.text(), report.sound ? PromptIcon::Information : PromptIcon::Warning, PromptButtons::Ok, this);
}
