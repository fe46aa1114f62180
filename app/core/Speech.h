#pragma once

#include <QString>

// Says a text aloud. Implementations return at once and never fail.
class SpeechEngine
{
public:
    virtual ~SpeechEngine() = default;
    virtual void say(const QString& text) = 0;
};

// Asks the speech engine to say text after whatever it is saying and returns
// at once; with no engine on the desktop (or with GLOSSAROO_NO_SPEECH set)
// nothing is said.
void speak(const QString& text);

// Installs a replacement engine (not owned), for example a test recorder;
// nullptr goes back to the desktop's engine.
void setSpeechEngine(SpeechEngine* engine);
