/*
 * Runs word-set jobs to their end, and wraps work that needs no database as a job. runWordSetJob
 * calls step until it returns false, then reports succeeded. BackgroundJob starts its work on the
 * thread pool as soon as it is constructed; each step only looks at whether that task has ended,
 * and the task's result is an error text that is empty when the work went through. The cancel flag
 * is shared with the task, and both cancel and the destructor raise it and then wait for the task.
 */
#include "wordsets/WordSetJob.h"

#include "wordsets/WordSet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

bool runWordSetJob(WordSetJob& job, int budgetMs, double* longestStepMs)
{
    QElapsedTimer timer;
    for (;;) {
        // Restarted on each pass, so longestStepMs gets the longest single slice rather than the
        // whole run.
        timer.start();
        const bool more = job.step(budgetMs);
        if (longestStepMs)
            *longestStepMs = std::max(*longestStepMs, timer.nsecsElapsed() / 1e6);
        if (!more)
            break;
    }
    return job.succeeded();
}

BackgroundJob::BackgroundJob(const QString& stage, std::function<void(const std::atomic<bool>&)> work)
{
    m_stage = stage;
    m_total = 0; // a busy bar: the work cannot say how far it is
    // The task holds its own reference to the cancel flag, so it never depends on the job's
    // members. A WordSetError or a shortage of memory becomes the error text.
    m_future = QtConcurrent::run([cancel = m_cancel, work = std::move(work)]() -> QString {
        try {
            work(*cancel);
        } catch (const WordSetError& error) {
            return error.message();
        } catch (const std::bad_alloc&) {
            return QCoreApplication::translate("WordSetJob", "There is not enough memory to read this file.");
        }
        return QString();
    });
}

BackgroundJob::~BackgroundJob()
{
    m_cancel->store(true);
    m_future.waitForFinished();
}

bool BackgroundJob::step(int budgetMs)
{
    if (m_finished)
        return false;
    if (!m_future.isFinished()) {
        // Sleeps at most 10 ms even for a larger budget: with budgetMs 50 it sleeps 10, so the
        // window gets control back quickly.
        QThread::msleep(static_cast<unsigned long>(std::min(budgetMs, 10)));
        return true;
    }
    m_finished = true;
    m_error = m_future.result();
    // A cancel raised while the work ran means no success, even when the work returned no error.
    m_succeeded = m_error.isEmpty() && !m_cancel->load();
    return false;
}

void BackgroundJob::cancel()
{
    if (m_finished)
        return;
    m_cancel->store(true);
    m_future.waitForFinished();
    m_cancelled = true;
    m_finished = true;
}
