/*
 * Opens the listed engines one at a time, each on its own SpeechThread, with a single-shot timer
 * limiting how long each may take to answer; the first say() or start() begins this. Texts asked
 * for meanwhile wait in m_pending and reach the worker, in order, once an engine can speak. An
 * engine that refuses or stays silent adds a line to m_problems and the next is tried. When none
 * is left, one notice built from those lines is shown.
 */
#include "app/core/SpeechService.h"

#include "app/core/ProgramFolder.h"
#include "app/core/Prompts.h"
#include "app/core/QtSpeechBackend.h"

#include <QApplication>
#include <QCoreApplication>

namespace {

// Long enough for a speaking thread to finish a word and close its engine
// when the program ends; a thread still waiting on an engine is left behind.
constexpr int closeWaitMs = 1000;

} // namespace

SpeechService::SpeechService(SpeechBackendFactory factory, QStringList engines, QObject* parent)
    : QObject(parent)
    , m_factory(std::move(factory))
    , m_engines(std::move(engines))
{
    // Registered so the opened and configured signals, which come from the speaking thread, can
    // carry a SpeechStatus through queued connections.
    qRegisterMetaType<SpeechStatus>();
    m_startTimer.setSingleShot(true);
}

SpeechService::~SpeechService()
{
    stopThread();
}

void SpeechService::stopThread()
{
    m_startTimer.stop();
    // Drops the timeout lambda so a pending timer cannot call engineSilent for a thread that is
    // being given up.
    m_startTimer.disconnect();
    if (!m_thread)
        return;
    SpeechThread* thread = m_thread;
    m_thread = nullptr;
    m_worker = nullptr;
    thread->disconnect(this);
    thread->abandon();
    // Never wait on an engine that does not answer: such a thread is left
    // to end whenever it can, and deletes itself then.
    if (thread->wait(closeWaitMs))
        delete thread;
}

void SpeechService::say(const QString& text)
{
    // Blank or whitespace-only text is never said, queued or reported.
    if (text.trimmed().isEmpty())
        return;
    switch (m_state) {
    case State::Ready:
        hand(text);
        return;
    case State::NotStarted:
        m_pending.append(text);
        start();
        return;
    case State::Starting:
        m_pending.append(text);
        return;
    case State::Unavailable:
        tellOnce();
        return;
    }
}

void SpeechService::hand(const QString& text)
{
    // m_worker is a QPointer, so a worker already destroyed is skipped; the queued call runs
    // enqueue on the worker's own thread, so the window never waits.
    if (SpeechWorker* worker = m_worker)
        QMetaObject::invokeMethod(worker, [worker, text] { worker->enqueue(text); }, Qt::QueuedConnection);
}

void SpeechService::start()
{
    if (m_state != State::NotStarted)
        return;
    // Set before tryEngine because, with an empty engine list, tryEngine turns the state
    // Unavailable at once, and that must not be overwritten.
    m_state = State::Starting;
    tryEngine(0);
    Q_EMIT statusChanged();
}

void SpeechService::tryEngine(int index)
{
    if (index >= m_engines.size()) {
        becomeUnavailable();
        return;
    }
    auto* thread = new SpeechThread(m_factory, m_engines.at(index), m_settings);
    m_thread = thread;
    // The lambda captures this thread and index, so an answer arriving after the thread was given
    // up can be recognised and ignored.
    connect(thread, &SpeechThread::opened, this,
            [this, thread, index](const SpeechStatus& status) { engineOpened(thread, index, status); });
    // Deleted on the window thread once it has ended, whoever gave it up.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    m_startTimer.disconnect();
    connect(&m_startTimer, &QTimer::timeout, this, [this, thread, index] { engineSilent(thread, index); });
    m_startTimer.start(m_startTimeoutMs);
    thread->start();
}

void SpeechService::engineOpened(SpeechThread* thread, int index, const SpeechStatus& status)
{
    // A late answer from a thread already given up, for example after its timeout, is ignored.
    if (thread != m_thread)
        return;
    m_startTimer.stop();
    if (status.canSpeak()) {
        becomeReady(thread, status);
        return;
    }
    m_problems.append(status.engine + QStringLiteral(": ") + status.problem);
    thread->disconnect(this);
    thread->abandon();
    m_thread = nullptr;
    tryEngine(index + 1);
}

void SpeechService::engineSilent(SpeechThread* thread, int index)
{
    if (thread != m_thread)
        return;
    // speechd is shown by its package name; the default 5000 ms reads as "5 seconds".
    m_problems.append(tr("%1: did not answer within %2 seconds")
                          .arg(m_engines.at(index) == QLatin1String("speechd") ? QStringLiteral("speech-dispatcher")
                                                                                : m_engines.at(index),
                               QString::number(m_startTimeoutMs / 1000.0)));
    // The silent thread keeps running, and its finished connection deletes it whenever it ends.
    thread->disconnect(this);
    thread->abandon();
    m_thread = nullptr;
    tryEngine(index + 1);
}

void SpeechService::becomeReady(SpeechThread* thread, const SpeechStatus& status)
{
    m_worker = thread->worker();
    connect(m_worker, &SpeechWorker::configured, this, [this](const SpeechStatus& now) {
        m_status = now;
        Q_EMIT statusChanged();
    });
    m_status = status;
    m_state = State::Ready;
    // Taken out before handing, so m_pending is empty again; texts keep the order they were asked
    // in.
    const QStringList pending = std::exchange(m_pending, {});
    for (const QString& text : pending)
        hand(text);
    Q_EMIT statusChanged();
}

void SpeechService::becomeUnavailable()
{
    m_state = State::Unavailable;
    m_status = SpeechStatus();
    m_status.problem = m_problems.join(QStringLiteral("; "));
    m_thread = nullptr;
    // The learner asked for something and heard nothing: say why.
    if (!m_pending.isEmpty())
        tellOnce();
    // Pending texts are dropped; later say() calls only reach tellOnce, which stays quiet after
    // the first notice.
    m_pending.clear();
    Q_EMIT statusChanged();
}

void SpeechService::tellOnce()
{
    if (m_told)
        return;
    m_told = true;
    prompts().notice(QApplication::activeWindow(), applicationTitle, noticeText());
}

QString SpeechService::noticeText() const
{
    QString text = tr("No English voice can speak on this computer, so words cannot be heard.");
    if (!m_problems.isEmpty())
        text += QStringLiteral("\r\n\r\n") + m_problems.join(QStringLiteral("\r\n"));
    text += QStringLiteral("\r\n\r\n")
        + tr("To hear words, install the packages speech-dispatcher, "
             "speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin "
             "(or qt6-speech-flite-plugin), make sure the sound works, "
             "and start Glossaroo Rado again.");
    return text;
}

void SpeechService::apply(const SpeechSettings& settings)
{
    // Kept for the thread of any engine opened later, and returned by settings().
    m_settings = settings;
    if (SpeechWorker* worker = m_worker) {
        QMetaObject::invokeMethod(
            worker, [worker, settings] { Q_EMIT worker->configured(worker->configure(settings)); },
            Qt::QueuedConnection);
    }
}

void SpeechService::test(const SpeechSettings& settings, const QString& text)
{
    // Before an engine is ready, the text is said, queued or reported like any other, and the test
    // settings are not used.
    if (m_state != State::Ready) {
        say(text);
        return;
    }
    if (SpeechWorker* worker = m_worker) {
        // Both steps run in one queued call, so the text is said with the configuration just made;
        // m_settings stays unchanged.
        QMetaObject::invokeMethod(
            worker,
            [worker, settings, text] {
                Q_EMIT worker->configured(worker->configure(settings));
                worker->sayNow(text);
            },
            Qt::QueuedConnection);
    }
}

QString SpeechService::statusText() const
{
    switch (m_state) {
    case State::NotStarted:
    case State::Starting:
        return tr("Looking for a voice...");
    case State::Unavailable:
        return tr("No voice can speak (%1)").arg(m_status.problem);
    case State::Ready:
        break;
    }
    // Only the voice's territory picks the label; any other territory shows plain English.
    const QString where = m_status.voice.locale.territory() == QLocale::UnitedStates ? tr("American English")
                          : m_status.voice.locale.territory() == QLocale::UnitedKingdom ? tr("British English")
                                                                                        : tr("English");
    return tr("Speaking with %1, voice \"%2\" (%3)").arg(m_status.engine, m_status.voice.name, where);
}

SpeechService* SpeechService::desktop()
{
    if (qEnvironmentVariableIsSet("GLOSSAROO_NO_SPEECH") || !QCoreApplication::instance())
        return nullptr;
    // Made once per run and owned by the application object, which deletes it with itself; it
    // starts with the speech choices from the settings file.
    static SpeechService* service = [] {
        auto* made = new SpeechService(&QtSpeechBackend::create, {QStringLiteral("speechd"), QStringLiteral("flite")},
                                       QCoreApplication::instance());
        made->apply(SpeechSettings::load());
        return made;
    }();
    return service;
}
