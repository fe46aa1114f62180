#include "app/core/Speech.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextToSpeech>

namespace {

// Qt TextToSpeech through speech-dispatcher, or Flite when that is missing.
// Created on the first word spoken, so start-up never waits for it.
class DesktopSpeech : public SpeechEngine
{
public:
    void say(const QString& text) override
    {
        if (text.trimmed().isEmpty() || qEnvironmentVariableIsSet("GLOSSAROO_NO_SPEECH"))
            return;
        if (!m_tried) {
            m_tried = true;
            const QStringList engines = QTextToSpeech::availableEngines();
            // speech-dispatcher when it answers, otherwise Flite speaking
            // through the sound system itself.
            for (const char* wanted : {"speechd", "flite"}) {
                if (!engines.contains(QLatin1String(wanted)))
                    continue;
                auto* engine = new QTextToSpeech(QLatin1String(wanted), QCoreApplication::instance());
                if (engine->state() != QTextToSpeech::Error) {
                    m_tts = engine;
                    break;
                }
                delete engine;
            }
        }
        if (m_tts && m_tts->state() != QTextToSpeech::Error)
            m_tts->say(text);
    }

private:
    bool m_tried = false;
    QTextToSpeech* m_tts = nullptr;
};

SpeechEngine* installed = nullptr;

} // namespace

void speak(const QString& text)
{
    static DesktopSpeech desktop;
    (installed ? *installed : static_cast<SpeechEngine&>(desktop)).say(text);
}

void setSpeechEngine(SpeechEngine* engine)
{
    installed = engine;
}
