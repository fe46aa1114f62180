#pragma once

#include "app/core/SpeechBackend.h"

#include <QMetaType>
#include <QObject>
#include <QQueue>
#include <QThread>
#include <atomic>

// What an engine turned out to be able to do.
struct SpeechStatus
{
    QString engine;                   // "" while none is in use
    SpeechVoice voice;                // the voice speaking
    QList<SpeechVoice> englishVoices; // every English voice the engine offers
    QString problem;                  // why it cannot speak, "" when it can

    bool canSpeak() const { return !engine.isEmpty() && problem.isEmpty(); }
};
Q_DECLARE_METATYPE(SpeechStatus)

// Lives on the speaking thread with its engine: says the texts one after
// the other, each once the one before has ended.
class SpeechWorker : public QObject
{
    Q_OBJECT
public:
    explicit SpeechWorker(std::unique_ptr<SpeechBackend> backend);
    ~SpeechWorker() override;

    // Asks the engine for English in the learner's accent, voice and rate.
    SpeechStatus configure(const SpeechSettings& settings);
    // Says text after everything handed over before it.
    void enqueue(const QString& text);
    // Drops the queue, cuts off what is being said and says text.
    void sayNow(const QString& text);

Q_SIGNALS:
    void configured(const SpeechStatus& status);

private:
    void next();

    std::unique_ptr<SpeechBackend> m_backend;
    QQueue<QString> m_queue;
    bool m_busy = false;
};

// Opens one engine away from the window thread, then runs its worker. An
// engine that never answers keeps this thread waiting for ever; the program
// abandons it and never waits for it.
class SpeechThread : public QThread
{
    Q_OBJECT
public:
    SpeechThread(SpeechBackendFactory factory, QString engine, SpeechSettings settings);

    // The program no longer wants this engine: the thread ends as soon as
    // the engine lets it.
    void abandon();
    // Valid from opened() with an engine that can speak until the thread ends.
    SpeechWorker* worker() const { return m_worker; }

Q_SIGNALS:
    void opened(const SpeechStatus& status);

protected:
    void run() override;

private:
    SpeechBackendFactory m_factory;
    QString m_engine;
    SpeechSettings m_settings;
    std::atomic<bool> m_abandoned = false;
    SpeechWorker* m_worker = nullptr;
};
