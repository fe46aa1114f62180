/*
 * Drives a word-set job from a zero-interval timer: each timeout runs one slice of at most
 * sliceMs, then updates the stage text and bar. The modal exec loop handles clicks between slices.
 * run starts the timer and blocks until runSlice or reject closes the dialog, and both ask the job
 * whether it succeeded.
 */
#include "wordsets/dialogs/WordSetProgressDialog.h"
#include "app/core/Mnemonics.h"

#include "wordsets/WordSetJob.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

WordSetProgressDialog::WordSetProgressDialog(WordSetJob& job, const QString& title, QWidget* parent)
    : QDialog(parent), m_job(job)
{
    setObjectName(QStringLiteral("WordSetProgressDialog"));
    setWindowTitle(title);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    m_stage = new QLabel(job.stage(), this);
    m_stage->setObjectName(QStringLiteral("stageLabel"));
    m_stage->setMinimumWidth(360);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    layout->addWidget(m_stage);
    layout->addWidget(m_bar);
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
    connect(m_cancel, &QPushButton::clicked, this, &WordSetProgressDialog::reject);
    m_timer = new QTimer(this);
    // With interval 0 the timer fires whenever the event loop is idle, so slices run back to back
    // while paints and clicks get handled between them.
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &WordSetProgressDialog::runSlice);
    showProgress();
    giveMnemonics(this);
}

bool WordSetProgressDialog::run()
{
    m_timer->start();
    return exec() == QDialog::Accepted;
}

void WordSetProgressDialog::runSlice()
{
    const bool more = m_job.step(sliceMs);
    showProgress();
    if (more)
        return;
    m_timer->stop();
    // The base QDialog::reject is called, not the override, so a job that ended on its own is not
    // cancelled.
    if (m_job.succeeded())
        accept();
    else
        QDialog::reject();
}

void WordSetProgressDialog::showProgress()
{
    m_stage->setText(m_job.stage());
    // With no positive total the bar shows busy instead of a fraction.
    if (m_job.total() <= 0) {
        m_bar->setRange(0, 0);
    } else {
        m_bar->setRange(0, m_job.total());
        // Clamped so a done count beyond the total, such as 12 of 10, shows as full.
        m_bar->setValue(std::min(m_job.done(), m_job.total()));
    }
}

void WordSetProgressDialog::reject()
{
    // Stopped first so no slice runs after the cancel.
    m_timer->stop();
    m_job.cancel();
    // A job past its point of no return ends as it would have.
    if (m_job.succeeded())
        accept();
    else
        QDialog::reject();
}
