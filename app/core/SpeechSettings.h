#pragma once

#include "app/core/Settings.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <optional>

// Which English the learner wants to hear.
enum class Accent { British, American, Any };

// One voice an engine offers.
struct SpeechVoice
{
    QString name;
    QLocale locale;
    bool operator==(const SpeechVoice&) const = default;
};

// The learner's speech choices, kept in section "Speech" of the settings file.
struct SpeechSettings
{
    Accent accent = Accent::British;
    QString voice;                   // "" lets the program pick one for the accent
    int rate = 0;                    // minRate (slowest) to maxRate (fastest)

    static constexpr int minRate = int(setting::slowestRate);
    static constexpr int maxRate = int(setting::fastestRate);

    // The engine's speaking rate, -1.0 to 1.0.
    double engineRate() const { return rate / double(maxRate); }

    static SpeechSettings load();
    // Writes the settings and makes them current().
    void save() const;
    // Puts the settings in a batch (the options' OK) and makes them current().
    void save(SettingsBatch& batch) const;
    // The settings in use this run: read from the settings file once (again
    // when the program folder changes), then kept.
    static SpeechSettings current();

    bool operator==(const SpeechSettings&) const = default;
};

// "British", "American", "Any": the form kept in the settings file.
QString accentKey(Accent accent);
Accent accentFromKey(const QString& key);
// "British English", "American English", "Any English voice": shown to the learner.
QString accentTitle(Accent accent);
// The language the engine is asked for: en_GB, en_US; for Any, en_GB.
QLocale accentLocale(Accent accent);

// The English voices of an engine that suit the accent, in the engine's
// order. Where none has the accent, every English voice.
QList<SpeechVoice> voicesForAccent(const QList<SpeechVoice>& voices, Accent accent);

// The voice to speak with: the learner's named voice when it suits the
// accent, else the first voice that suits it, else nothing (no English voice).
std::optional<SpeechVoice> chooseVoice(const QList<SpeechVoice>& voices, const SpeechSettings& settings);

// Tells the windows that show IPA that the learner chose another accent.
class SpeechSettingsNotifier : public QObject
{
    Q_OBJECT
public:
    static SpeechSettingsNotifier& get();

Q_SIGNALS:
    void changed();
};
