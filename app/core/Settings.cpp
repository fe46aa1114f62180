/*
 * Reads and writes settings through Setting descriptors. Numbers and flags are parsed from the
 * stored text and fall back to the setting's default text. Every write goes through a
 * SettingsBatch, which commits its entries with a single setValues call.
 */
#include "app/core/Settings.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cmath>

namespace setting {

std::span<const Setting* const> all()
{
    // This is the list walked by code that needs every setting; a setting left out of it is not
    // returned by all().
    static constexpr std::array table = {
        &openHelpAtStartup, &allowDeleteWordsTopics, &allowAddRemoveHotlist, &limitHotlist, &hotlistMax,
        &defaultTopic, &defaultGame, &showStartDialog, &useHostList, &useTopic, &useRandom, &useDue,
        &pipWindowX, &pipWindowY, &addWordWizardX, &addWordWizardY,
        &maxWords, &directionUp, &directionUpRight, &directionRight, &directionDownRight, &directionDown,
        &directionDownLeft, &directionLeft, &directionUpLeft, &listWord, &listMeaning, &listExample, &startTimed,
        &lettersAcross, &lettersDown, &gameLettersAcross, &gameLettersDown,
        &hiddenTileFace, &revealedTileFace, &badMatchTileFace, &correctMatchTileFace, &tileHighlight, &tileText,
        &boldText, &matchType,
        &picBlankPicture, &picBlankPattern, &picBlankColour,
        &fillBlankTimed, &fillBlankTime, &gamesWon, &gamesLost,
        &speechAccent, &speechVoice, &speechRate,
        &desiredRetention,
    };
    return table;
}

} // namespace setting

namespace {

QString sectionOf(const Setting& s)
{
    return QLatin1String(s.section);
}

QString keyOf(const Setting& s)
{
    return QLatin1String(s.key);
}

QString writtenKeyOf(const Setting& s)
{
    // Reads always use key, while writes go to writtenKey when it is set, so a setting can be read
    // under one name and written under another.
    return QLatin1String(s.writtenKey ? s.writtenKey : s.key);
}

// A number held to, or refused outside, the setting's range.
std::optional<qint64> inRange(const Setting& s, qint64 value)
{
    // With low 1 and high 10, a value of 15 becomes 10 when clamping, or nullopt under UseDefault,
    // which readNumberIfValid turns into the default.
    if (value >= s.low && value <= s.high)
        return value;
    if (s.outOfRange == OutOfRange::UseDefault)
        return std::nullopt;
    return std::clamp(value, s.low, s.high);
}

} // namespace

QString readText(const Setting& s)
{
    return readSetting(sectionOf(s), keyOf(s), QLatin1String(s.defaultText));
}

std::optional<qint64> settingNumber(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    // Whole numbers parse exactly; "2.6" falls back to the double path and rounds to 3, and text
    // that is not a finite number gives nothing.
    const qint64 whole = t.toLongLong(&ok);
    if (ok)
        return whole;
    const double number = t.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    // Held to what a 64-bit number holds before rounding; the setting's own
    // range then applies.
    constexpr double limit = 9.0e18;
    // 9.0e18 stays below the qint64 maximum of about 9.22e18, so the cast cannot overflow.
    return static_cast<qint64>(std::nearbyint(std::clamp(number, -limit, limit)));
}

int defaultNumber(const Setting& s)
{
    return static_cast<int>(settingNumber(QLatin1String(s.defaultText)).value_or(0));
}

std::optional<int> readNumberIfValid(const Setting& s)
{
    const auto number = settingNumber(readText(s));
    if (!number)
        return std::nullopt;
    const auto held = inRange(s, *number);
    // Unparsable text gives nullopt here, but an out-of-range value under UseDefault gives the
    // default number instead.
    return held ? static_cast<int>(*held) : defaultNumber(s);
}

int readNumber(const Setting& s)
{
    return readNumberIfValid(s).value_or(defaultNumber(s));
}

std::optional<bool> settingFlag(const QString& text)
{
    const QString t = text.trimmed();
    // Checks True and False in any case first, then any number: "0" reads false, "2" reads true,
    // and "0.4" rounds to 0 and reads false.
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const auto number = settingNumber(t))
        return *number != 0;
    return std::nullopt;
}

bool readFlag(const Setting& s)
{
    if (const auto flag = settingFlag(readText(s)))
        return *flag;
    // A stored flag that cannot be read falls back to the default text, and to false when that
    // cannot be read either.
    return settingFlag(QLatin1String(s.defaultText)).value_or(false);
}

double readReal(const Setting& s)
{
    bool ok = false;
    const double value = readText(s).trimmed().toDouble(&ok);
    if (ok && std::isfinite(value))
        return value;
    return defaultReal(s);
}

double defaultReal(const Setting& s)
{
    return QString::fromLatin1(s.defaultText).toDouble();
}

QString flagText(const Setting& s, bool value)
{
    // FlagTF settings store True or False, and other settings store 1 or 0; settingFlag reads both
    // forms back.
    if (s.form == SettingForm::FlagTF)
        return value ? QStringLiteral("True") : QStringLiteral("False");
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

bool writeText(const Setting& s, const QString& value)
{
    // A single write is a batch of one, so the settings file is opened once.
    SettingsBatch batch;
    batch.setText(s, value);
    return batch.commit();
}

bool writeFlag(const Setting& s, bool value)
{
    return writeText(s, flagText(s, value));
}

bool writeNumber(const Setting& s, qint64 value)
{
    return writeText(s, QString::number(value));
}

bool writeReal(const Setting& s, double value)
{
    return writeText(s, QString::number(value));
}

void SettingsBatch::setText(const Setting& s, const QString& value)
{
    m_entries.append({sectionOf(s), writtenKeyOf(s), value});
}

void SettingsBatch::setFlag(const Setting& s, bool value)
{
    setText(s, flagText(s, value));
}

void SettingsBatch::setNumber(const Setting& s, qint64 value)
{
    setText(s, QString::number(value));
}

void SettingsBatch::setReal(const Setting& s, double value)
{
    setText(s, QString::number(value));
}

bool SettingsBatch::commit()
{
    // An empty batch succeeds without touching the file; the entries are cleared after setValues
    // whether or not it wrote.
    if (m_entries.isEmpty())
        return true;
    IniFile ini(settingsFilePath());
    const bool written = ini.setValues(m_entries);
    m_entries.clear();
    return written;
}
