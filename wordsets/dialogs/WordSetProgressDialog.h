#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class WordSetJob;

// Runs a word-set job slice by slice from the event loop, showing its stage
// and a progress bar; "Cancel" (or closing the window) cancels the job,
// which leaves everything as it was. exec() returns Accepted when the job
// finished well.
class WordSetProgressDialog : public QDialog
{
    Q_OBJECT
public:
    WordSetProgressDialog(WordSetJob& job, const QString& title, QWidget* parent = nullptr);

    // Runs the job to its end (modal); true when it succeeded.
    bool run();

    // How long a slice of work may take before the window gets the next
    // chance to repaint and take a click.
    static constexpr int sliceMs = 40;

protected:
    void reject() override;

private:
    void runSlice();
    void showProgress();

    WordSetJob& m_job;
    QLabel* m_stage = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_cancel = nullptr;
    QTimer* m_timer = nullptr;
};
