#pragma once

#include "app/core/Speech.h"
#include "app/core/SpeechWorker.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

// The program's voice. Opens the speech engine on a thread of its own, so
// the window never waits for it: texts asked for while the engine starts are
// kept and said, in order, once it is ready. An engine that does not answer
// in time is given up for the next one (speech-dispatcher, then Flite); when
// none can speak, the learner is told once, with what to install.
class SpeechService : public QObject, public SpeechEngine
{
    Q_OBJECT
public:
    enum class State { NotStarted, Starting, Ready, Unavailable };

    // The engines to try, in order, each made by factory on the speaking thread.
    explicit SpeechService(SpeechBackendFactory factory,
                           QStringList engines = {QStringLiteral("speechd"), QStringLiteral("flite")},
                           QObject* parent = nullptr);
    ~SpeechService() override;

    // Hands text over and returns at once.
    void say(const QString& text) override;
    // Starts opening the engine (the first say() does it too).
    void start();
    // The accent, voice and rate for everything said from now on.
    void apply(const SpeechSettings& settings);
    // Says text at once with settings (the options' Test button); the
    // settings last applied come back with the next apply().
    void test(const SpeechSettings& settings, const QString& text);

    State state() const { return m_state; }
    const SpeechStatus& status() const { return m_status; }
    const SpeechSettings& settings() const { return m_settings; }
    // One line for the options: the engine and voice in use, or why none.
    QString statusText() const;

    // How long an engine may take to answer before the next one is tried.
    void setStartTimeout(int milliseconds) { m_startTimeoutMs = milliseconds; }
    static constexpr int defaultStartTimeoutMs = 5000;

    // What the learner is told when no voice can speak.
    QString noticeText() const;

    // The speech of the running program (off with GLOSSAROO_NO_SPEECH).
    static SpeechService* desktop();

Q_SIGNALS:
    void statusChanged();

private:
    void tryEngine(int index);
    void engineOpened(SpeechThread* thread, int index, const SpeechStatus& status);
    void engineSilent(SpeechThread* thread, int index);
    void becomeReady(SpeechThread* thread, const SpeechStatus& status);
    void becomeUnavailable();
    void tellOnce();
    void hand(const QString& text);
    void stopThread();

    SpeechBackendFactory m_factory;
    QStringList m_engines;
    SpeechSettings m_settings;
    State m_state = State::NotStarted;
    SpeechStatus m_status;
    QStringList m_pending;  // asked for while the engine starts
    QStringList m_problems; // one line per engine given up
    SpeechThread* m_thread = nullptr;
    QPointer<SpeechWorker> m_worker;
    QTimer m_startTimer;
    int m_startTimeoutMs = defaultStartTimeoutMs;
    bool m_told = false;
};
