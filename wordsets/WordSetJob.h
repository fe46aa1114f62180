#pragma once

#include <QString>

// Long work on word sets (an import, an export) cut into slices the window
// runs one after the other from its event loop, so it stays responsive and
// the learner can cancel between two slices.
class WordSetJob
{
public:
    virtual ~WordSetJob() = default;

    // Works for about budgetMs; false once the job has ended (finished,
    // failed or cancelled).
    virtual bool step(int budgetMs) = 0;
    // Stops the job and leaves everything as it was before it started.
    // Too late once the job has finished.
    virtual void cancel() = 0;

    int done() const { return m_done; }
    int total() const { return m_total; }
    QString stage() const { return m_stage; }
    bool finished() const { return m_finished; }
    bool succeeded() const { return m_succeeded; }
    bool cancelled() const { return m_cancelled; }
    QString error() const { return m_error; }

protected:
    int m_done = 0;
    int m_total = 0;
    QString m_stage;
    bool m_finished = false;
    bool m_succeeded = false;
    bool m_cancelled = false;
    QString m_error;
};

// Runs the job to its end without a window (tests, benchmarks); the longest
// slice in milliseconds goes to longestStepMs when given.
bool runWordSetJob(WordSetJob& job, int budgetMs = 50, double* longestStepMs = nullptr);

#include <QFuture>
#include <atomic>
#include <functional>
#include <memory>

// Work that needs no database (reading a file, checking its pictures) run
// on a worker thread as a job; the work gets a flag that turns true when the
// learner cancels, and reports failure by throwing WordSetError.
class BackgroundJob : public WordSetJob
{
public:
    BackgroundJob(const QString& stage, std::function<void(const std::atomic<bool>&)> work);
    ~BackgroundJob() override;

    bool step(int budgetMs) override;
    void cancel() override;

private:
    std::shared_ptr<std::atomic<bool>> m_cancel = std::make_shared<std::atomic<bool>>(false);
    QFuture<QString> m_future;
};
