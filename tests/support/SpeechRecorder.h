#pragma once

#include "app/core/Speech.h"

#include <QStringList>

// Records what the program says, in order. Installs itself for its lifetime.
class SpeechRecorder : public SpeechEngine
{
public:
    SpeechRecorder() { setSpeechEngine(this); }
    ~SpeechRecorder() override { setSpeechEngine(nullptr); }

    void say(const QString& text) override { spoken.append(text); }

    QStringList spoken;
};
