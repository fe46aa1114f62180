#pragma once

#include "app/core/SpeechBackend.h"

#include <QTextToSpeech>
#include <QTimer>

// Qt TextToSpeech with one of its engines. Qt's say() cuts off whatever is
// being said, so this reports the end of each text for the speaking queue.
class QtSpeechBackend : public SpeechBackend
{
public:
    // Connects to the engine: with speech-dispatcher that waits for the
    // service, which is why it is only ever made on the speaking thread.
    explicit QtSpeechBackend(const QString& engine);
    ~QtSpeechBackend() override;

    QString engineName() const override;
    QString problem() const override;
    QList<SpeechVoice> voices() override;
    void setLocale(const QLocale& locale) override;
    bool setVoice(const SpeechVoice& voice) override;
    void setRate(double rate) override;
    void say(const QString& text) override;
    void stop() override;

    // The backend for engine, or one that tells why it cannot speak when Qt
    // has no such engine installed.
    static std::unique_ptr<SpeechBackend> create(const QString& engine);

private:
    void stateChanged(QTextToSpeech::State state);
    void finish();

    QString m_engine;
    QTextToSpeech* m_tts = nullptr;
    bool m_saying = false;
    bool m_heard = false; // the engine has started the current text
    int m_length = 0;     // characters in the current text
    QTimer m_watchdog;
};
