#pragma once

#include "app/core/SpeechBackend.h"

#include <QMutex>
#include <QStringList>
#include <QTimer>
#include <memory>

// What the fake engines were asked for, in order, from the speaking thread.
class SpeechLog
{
public:
    void add(const QString& line)
    {
        QMutexLocker lock(&m_lock);
        m_lines.append(line);
    }
    QStringList lines() const
    {
        QMutexLocker lock(&m_lock);
        return m_lines;
    }
    // Only the lines starting with prefix ("say ", "locale ").
    QStringList lines(const QString& prefix) const
    {
        QStringList found;
        for (const QString& line : lines()) {
            if (line.startsWith(prefix))
                found.append(line);
        }
        return found;
    }

private:
    mutable QMutex m_lock;
    QStringList m_lines;
};

// An engine as a test describes it: its voices, or why it cannot speak. It
// takes a few milliseconds per text and logs when a text is cut off.
class FakeBackend : public SpeechBackend
{
public:
    FakeBackend(QString name, QList<SpeechVoice> voices, QString problem, std::shared_ptr<SpeechLog> log)
        : m_name(std::move(name)), m_voices(std::move(voices)), m_problem(std::move(problem)), m_log(std::move(log))
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_log->add(QStringLiteral("end ") + m_saying);
            m_saying.clear();
            if (finished)
                finished();
        });
    }

    QString engineName() const override { return m_name; }
    QString problem() const override { return m_problem; }
    QList<SpeechVoice> voices() override { return m_voices; }
    void setLocale(const QLocale& locale) override { m_log->add(QStringLiteral("locale ") + locale.name()); }
    bool setVoice(const SpeechVoice& voice) override
    {
        m_log->add(QStringLiteral("voice ") + voice.name);
        return true;
    }
    void setRate(double rate) override { m_log->add(QStringLiteral("rate ") + QString::number(rate)); }
    void say(const QString& text) override
    {
        if (!m_saying.isEmpty())
            m_log->add(QStringLiteral("cut ") + m_saying);
        m_log->add(QStringLiteral("say ") + text);
        m_saying = text;
        m_timer.start(textMs);
    }
    void stop() override
    {
        if (!m_saying.isEmpty())
            m_log->add(QStringLiteral("stop ") + m_saying);
        m_saying.clear();
        m_timer.stop();
    }

    static constexpr int textMs = 15;

private:
    QString m_name;
    QList<SpeechVoice> m_voices;
    QString m_problem;
    std::shared_ptr<SpeechLog> m_log;
    QString m_saying;
    QTimer m_timer;
};
