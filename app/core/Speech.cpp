/*
 * Passes speak() to the installed replacement engine when there is one, otherwise to the desktop
 * speech service, if any.
 */
#include "app/core/Speech.h"

#include "app/core/SpeechService.h"

namespace {

SpeechEngine* installed = nullptr;

} // namespace

void speak(const QString& text)
{
    if (installed) {
        installed->say(text);
        return;
    }
    if (SpeechService* desktop = SpeechService::desktop())
        desktop->say(text);
}

void setSpeechEngine(SpeechEngine* engine)
{
    installed = engine;
}
