#pragma once

#include "app/core/SpeechSettings.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <functional>
#include <memory>

// One text-to-speech engine as the speaking thread drives it. Every call is
// made on that thread and may wait on the engine; none is ever made on the
// window thread. Tests put a recording fake here to see what the engine is
// asked for.
class SpeechBackend
{
public:
    virtual ~SpeechBackend() = default;

    // The engine's name as the learner may know it ("speech-dispatcher", "Flite").
    virtual QString engineName() const = 0;
    // Why the engine cannot speak, or "" when it can.
    virtual QString problem() const = 0;
    // Every voice the engine offers, in its own order.
    virtual QList<SpeechVoice> voices() = 0;

    virtual void setLocale(const QLocale& locale) = 0;
    // False when the engine refused the voice.
    virtual bool setVoice(const SpeechVoice& voice) = 0;
    // -1.0 (slowest) to 1.0 (fastest).
    virtual void setRate(double rate) = 0;
    // Starts saying text and calls finished once, when it is over or lost.
    virtual void say(const QString& text) = 0;
    // Stops what is being said; finished is not called for it.
    virtual void stop() = 0;

    std::function<void()> finished;
};

// Makes the backend for an engine ("speechd", "flite"); may wait as long as
// the engine does. Called on the speaking thread.
using SpeechBackendFactory = std::function<std::unique_ptr<SpeechBackend>(const QString& engine)>;
