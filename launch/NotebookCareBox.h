#pragma once

#include <QGroupBox>

class QLabel;
class QPushButton;

// The notebook's care on the options' General tab: when the last backup was
// made, "Back up now", "Restore..." (a list of backups with their date and
// word count; the notebook as it is now is backed up first) and "Check
// notebook" (the full check, and picture files no word names removed).
class NotebookCareBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit NotebookCareBox(QWidget* parent = nullptr);

    // Shows the time of the newest backup.
    void refresh();

    QLabel* lastBackupLabel = nullptr;
    QPushButton* backUpNowButton = nullptr;
    QPushButton* restoreButton = nullptr;
    QPushButton* checkButton = nullptr;

Q_SIGNALS:
    // A backup replaced the notebook: every window shows it afresh.
    void notebookReplaced();

private:
    void backUpNow();
    void restore();
    void check();
};
