/*
 * Drives one speech engine from a thread of its own. SpeechThread::run builds the backend through
 * the factory, wraps it in a SpeechWorker, configures it, reports the result through opened() and
 * runs an event loop only when the engine can speak. The worker holds a queue of texts and a busy
 * flag. The backend's finished callback clears the flag and pulls the next text, so texts are said
 * one at a time, in order.
 */
#include "app/core/SpeechWorker.h"

#include <QCoreApplication>

SpeechWorker::SpeechWorker(std::unique_ptr<SpeechBackend> backend)
    : m_backend(std::move(backend))
{
    m_backend->finished = [this] {
        m_busy = false;
        next();
    };
}

SpeechWorker::~SpeechWorker()
{
    // The callback captures this. Clearing it keeps the backend, which is destroyed after this
    // body, from calling back into a worker already being torn down.
    m_backend->finished = nullptr;
}

SpeechStatus SpeechWorker::configure(const SpeechSettings& settings)
{
    SpeechStatus status;
    status.engine = m_backend->engineName();
    status.problem = m_backend->problem();
    if (!status.problem.isEmpty())
        return status;
    const QList<SpeechVoice> voices = m_backend->voices();
    for (const SpeechVoice& voice : voices) {
        if (voice.locale.language() == QLocale::English)
            status.englishVoices.append(voice);
    }
    const std::optional<SpeechVoice> voice = chooseVoice(voices, settings);
    if (!voice) {
        status.problem = tr("it has no English voice");
        return status;
    }
    // Without a language of its own an engine takes the desktop's, and reads
    // an English word with, say, a German voice.
    m_backend->setLocale(voice->locale);
    m_backend->setVoice(*voice);
    m_backend->setRate(settings.engineRate());
    status.voice = *voice;
    return status;
}

void SpeechWorker::enqueue(const QString& text)
{
    m_queue.enqueue(text);
    if (!m_busy)
        next();
}

void SpeechWorker::sayNow(const QString& text)
{
    // The queue is emptied before stop, so a finished report from stop finds nothing left to say.
    // Clearing the flag lets enqueue start the new text at once.
    m_queue.clear();
    if (m_busy) {
        m_backend->stop();
        m_busy = false;
    }
    enqueue(text);
}

void SpeechWorker::next()
{
    if (m_busy || m_queue.isEmpty())
        return;
    m_busy = true;
    m_backend->say(m_queue.dequeue());
}

SpeechThread::SpeechThread(SpeechBackendFactory factory, QString engine, SpeechSettings settings)
    : m_factory(std::move(factory))
    , m_engine(std::move(engine))
    , m_settings(std::move(settings))
{
}

void SpeechThread::abandon()
{
    m_abandoned = true;
    quit();
}

void SpeechThread::run()
{
    std::unique_ptr<SpeechBackend> backend = m_factory(m_engine);
    if (m_abandoned)
        return;
    if (!backend) {
        SpeechStatus missing;
        missing.engine = m_engine;
        missing.problem = tr("not installed");
        Q_EMIT opened(missing);
        return;
    }
    SpeechWorker worker(std::move(backend));
    const SpeechStatus status = worker.configure(m_settings);
    // Points at a worker on this stack frame, so it is valid only while run stays in the event
    // loop below.
    m_worker = &worker;
    Q_EMIT opened(status);
    if (status.canSpeak() && !m_abandoned)
        exec();
    m_worker = nullptr;
}
