#include "app/core/QtSpeechBackend.h"

#include <QCoreApplication>
#include <QVoice>

#include <algorithm>

namespace {

// An engine that has not started a text this long after it was handed over
// has lost it; one that has is given time in proportion to its length.
constexpr int startGraceMs = 4000;
constexpr int speakingBaseMs = 4000;
constexpr int speakingPerCharMs = 250;

QString titleOf(const QString& engine)
{
    if (engine == QLatin1String("speechd"))
        return QStringLiteral("speech-dispatcher");
    if (engine == QLatin1String("flite"))
        return QStringLiteral("Flite");
    return engine;
}

// A backend for an engine Qt does not have.
class MissingBackend : public SpeechBackend
{
public:
    explicit MissingBackend(QString engine) : m_engine(std::move(engine)) {}
    QString engineName() const override { return titleOf(m_engine); }
    QString problem() const override { return QCoreApplication::translate("SpeechWorker", "not installed"); }
    QList<SpeechVoice> voices() override { return {}; }
    void setLocale(const QLocale&) override {}
    bool setVoice(const SpeechVoice&) override { return false; }
    void setRate(double) override {}
    void say(const QString&) override {}
    void stop() override {}

private:
    QString m_engine;
};

} // namespace

QtSpeechBackend::QtSpeechBackend(const QString& engine)
    : m_engine(engine)
    , m_tts(new QTextToSpeech(engine))
{
    m_watchdog.setSingleShot(true);
    QObject::connect(&m_watchdog, &QTimer::timeout, [this] { finish(); });
    QObject::connect(m_tts, &QTextToSpeech::stateChanged, [this](QTextToSpeech::State state) { stateChanged(state); });
}

QtSpeechBackend::~QtSpeechBackend()
{
    delete m_tts;
}

std::unique_ptr<SpeechBackend> QtSpeechBackend::create(const QString& engine)
{
    if (!QTextToSpeech::availableEngines().contains(engine))
        return std::make_unique<MissingBackend>(engine);
    return std::make_unique<QtSpeechBackend>(engine);
}

QString QtSpeechBackend::engineName() const
{
    return titleOf(m_engine);
}

QString QtSpeechBackend::problem() const
{
    // Flite reports a missing sound device while still calling itself ready.
    if (m_tts->state() == QTextToSpeech::Error || m_tts->errorReason() != QTextToSpeech::ErrorReason::NoError) {
        const QString reason = m_tts->errorString();
        return reason.isEmpty() ? QCoreApplication::translate("SpeechWorker", "it does not work") : reason;
    }
    return QString();
}

QList<SpeechVoice> QtSpeechBackend::voices()
{
    // Qt lists the voices of the current language only, so each English
    // language is visited in turn and the current one restored.
    const QLocale current = m_tts->locale();
    QList<SpeechVoice> all;
    for (const QLocale& locale : m_tts->availableLocales()) {
        if (locale.language() != QLocale::English)
            continue;
        if (m_tts->locale() != locale)
            m_tts->setLocale(locale);
        for (const QVoice& voice : m_tts->availableVoices())
            all.append({voice.name(), locale});
    }
    if (m_tts->locale() != current)
        m_tts->setLocale(current);
    return all;
}

void QtSpeechBackend::setLocale(const QLocale& locale)
{
    m_tts->setLocale(locale);
}

bool QtSpeechBackend::setVoice(const SpeechVoice& voice)
{
    const QList<QVoice> offered = m_tts->availableVoices();
    const auto found = std::find_if(offered.cbegin(), offered.cend(),
                                    [&voice](const QVoice& v) { return v.name() == voice.name; });
    if (found == offered.cend())
        return false;
    m_tts->setVoice(*found);
    return m_tts->voice().name() == voice.name;
}

void QtSpeechBackend::setRate(double rate)
{
    m_tts->setRate(std::clamp(rate, -1.0, 1.0));
}

void QtSpeechBackend::say(const QString& text)
{
    m_saying = true;
    m_heard = false;
    m_watchdog.start(startGraceMs);
    m_length = int(text.size());
    m_tts->say(text);
}

void QtSpeechBackend::stop()
{
    m_saying = false;
    m_watchdog.stop();
    m_tts->stop();
}

void QtSpeechBackend::stateChanged(QTextToSpeech::State state)
{
    if (!m_saying)
        return;
    switch (state) {
    case QTextToSpeech::Speaking:
        if (!m_heard) {
            m_heard = true;
            m_watchdog.start(speakingBaseMs + speakingPerCharMs * m_length);
        }
        break;
    case QTextToSpeech::Ready:
        // Some engines pass through Ready before they start; only the Ready
        // after speaking ends the text.
        if (m_heard)
            finish();
        break;
    case QTextToSpeech::Error:
        finish();
        break;
    case QTextToSpeech::Paused:
        break;
    }
}

void QtSpeechBackend::finish()
{
    if (!m_saying)
        return;
    m_saying = false;
    m_watchdog.stop();
    if (finished)
        finished();
}
