/*
 * Converts the accent between its stored, shown and locale forms, picks a voice from an engine's
 * list by accent and name, and loads and saves the Speech section. current() serves a copy cached
 * per settings file path, which save() refreshes and announces through the notifier.
 */
#include "app/core/SpeechSettings.h"

#include "app/core/iniFileAccess.h"

#include <QCoreApplication>

namespace {

struct Cached
{
    QString file;
    SpeechSettings settings;
};
Cached cached;

bool isEnglish(const SpeechVoice& voice)
{
    return voice.locale.language() == QLocale::English;
}

} // namespace

QString accentKey(Accent accent)
{
    switch (accent) {
    case Accent::American: return QStringLiteral("American");
    case Accent::Any: return QStringLiteral("Any");
    case Accent::British: break;
    }
    return QStringLiteral("British");
}

Accent accentFromKey(const QString& key)
{
    if (key.compare(QLatin1String("American"), Qt::CaseInsensitive) == 0)
        return Accent::American;
    if (key.compare(QLatin1String("Any"), Qt::CaseInsensitive) == 0)
        return Accent::Any;
    // Case is ignored; any other text, empty included, means British, e.g. "american" gives
    // American.
    return Accent::British;
}

QString accentTitle(Accent accent)
{
    switch (accent) {
    case Accent::American: return QCoreApplication::translate("SpeechSettings", "American English");
    case Accent::Any: return QCoreApplication::translate("SpeechSettings", "Any English voice");
    case Accent::British: break;
    }
    return QCoreApplication::translate("SpeechSettings", "British English");
}

QLocale accentLocale(Accent accent)
{
    return accent == Accent::American ? QLocale(QLocale::English, QLocale::UnitedStates)
                                      : QLocale(QLocale::English, QLocale::UnitedKingdom);
}

QList<SpeechVoice> voicesForAccent(const QList<SpeechVoice>& voices, Accent accent)
{
    QList<SpeechVoice> english;
    QList<SpeechVoice> suited;
    for (const SpeechVoice& voice : voices) {
        if (!isEnglish(voice))
            continue;
        english.append(voice);
        if (accent == Accent::Any || voice.locale.territory() == accentLocale(accent).territory())
            suited.append(voice);
    }
    // Example: voices en_US a, de b and en_GB c give [c] for British; without c they give [a], and
    // with no English voice the list is empty.
    return suited.isEmpty() ? english : suited;
}

std::optional<SpeechVoice> chooseVoice(const QList<SpeechVoice>& voices, const SpeechSettings& settings)
{
    const QList<SpeechVoice> suited = voicesForAccent(voices, settings.accent);
    if (suited.isEmpty())
        return std::nullopt;
    for (const SpeechVoice& voice : suited) {
        // The named voice is looked for only among the suited voices, so a name belonging to
        // another accent is passed over; an empty name never matches.
        if (!settings.voice.isEmpty() && voice.name == settings.voice)
            return voice;
    }
    return suited.first();
}

SpeechSettings SpeechSettings::load()
{
    SpeechSettings settings;
    settings.accent = accentFromKey(readText(setting::speechAccent).trimmed());
    // Stored text is trimmed; the rate is read within -10..10, and a number outside that range is
    // held at the nearer end.
    settings.voice = readText(setting::speechVoice).trimmed();
    settings.rate = readNumber(setting::speechRate);
    return settings;
}

void SpeechSettings::save() const
{
    SettingsBatch batch;
    save(batch);
    batch.commit();
}

void SpeechSettings::save(SettingsBatch& batch) const
{
    batch.setText(setting::speechAccent, accentKey(accent));
    batch.setText(setting::speechVoice, voice);
    batch.setNumber(setting::speechRate, rate);
    // The cache and the signal change as soon as the batch is filled, before commit writes the
    // file.
    cached = {settingsFilePath(), *this};
    Q_EMIT SpeechSettingsNotifier::get().changed();
}

SpeechSettingsNotifier& SpeechSettingsNotifier::get()
{
    static SpeechSettingsNotifier notifier;
    return notifier;
}

SpeechSettings SpeechSettings::current()
{
    const QString file = settingsFilePath();
    // Reloads only when settingsFilePath() differs from the cached path, so a changed program
    // folder reads its own file.
    if (cached.file != file)
        cached = {file, load()};
    return cached.settings;
}
