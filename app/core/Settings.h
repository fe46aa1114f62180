#pragma once

#include "app/core/iniFileAccess.h"

#include <QList>
#include <QString>
#include <limits>
#include <optional>
#include <span>

// The forms a value takes in the settings file.
enum class SettingForm
{
    Flag01, // "0" or "1"; any whole number reads, non-zero is set
    FlagTF, // "True" or "False"; a whole number also reads, non-zero is true
    Number, // a whole number, written in decimal
    Colour, // a whole number 0x00BBGGRR (red in the low byte)
    Real,   // a decimal number (window positions in twips)
    Text,   // free text
};

// What a number outside the setting's range gives.
enum class OutOfRange
{
    Hold,       // the nearest end of the range
    UseDefault, // the default, as if the value were unreadable
};

// One entry of the settings file. Every setting the program keeps is
// declared once in the namespace below, with the default a read writes back
// into the file when the key is missing or empty (an empty default is never
// written by a read).
struct Setting
{
    const char* section;
    const char* key;
    SettingForm form;
    const char* defaultText;
    qint64 low = std::numeric_limits<int>::min();
    qint64 high = std::numeric_limits<int>::max();
    OutOfRange outOfRange = OutOfRange::Hold;
    // How a new line spells the key when a write (not a read) creates it;
    // names match without regard to case, so an existing line keeps its own.
    const char* writtenKey = nullptr;
};

namespace setting {

inline constexpr qint64 largestColour = 0xFFFFFF;
inline constexpr qint64 fewestLetters = 10;
inline constexpr qint64 mostLetters = 20;
// The VoziZavev draw table holds 20 words.
inline constexpr qint64 mostHiddenWords = 20;

// [Defaults]: the notebook's general options. OpenHelpAtStartup counts only
// for the value 1, so it is kept as the number it is.
inline constexpr Setting openHelpAtStartup{"Defaults", "OpenHelpAtStartup", SettingForm::Number, "1"};
inline constexpr Setting allowDeleteWordsTopics{"Defaults", "AllowDeleteWordsTopics", SettingForm::Flag01, "0"};
inline constexpr Setting allowAddRemoveHotlist{"Defaults", "AllowAddRemoveHotlist", SettingForm::Flag01, "0"};
inline constexpr Setting limitHotlist{"Defaults", "LimitHotlist", SettingForm::Flag01, "0"};
inline constexpr Setting hotlistMax{"Defaults", "HotlistMax", SettingForm::Number, "30"};
inline constexpr Setting defaultTopic{"Defaults", "DefaultTopic", SettingForm::Number, "0"};

// [Games]: the default game and where game words come from.
inline constexpr Setting defaultGame{"Games", "DefaultGame", SettingForm::Text, "Memory"};
inline constexpr Setting showStartDialog{"Games", "ShowStartDialog", SettingForm::Flag01, "0",
                                         std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                         OutOfRange::Hold, "showStartDialog"};
inline constexpr Setting useHostList{"Games", "UseHostList", SettingForm::Flag01, "0"};
// Start-up, the game start dialog and the options all take the current topic
// when nothing is stored yet.
inline constexpr Setting useTopic{"Games", "UseTopic", SettingForm::Flag01, "1"};
inline constexpr Setting useRandom{"Games", "UseRandom", SettingForm::Flag01, "0"};
// The words due for review. Start-up does not write it, so a settings file
// from before the learning record stays as it was until the options' OK.
inline constexpr Setting useDue{"Games", "UseDue", SettingForm::Flag01, "0"};

// [Review]: the chance of still knowing a word when it comes due, in percent.
inline constexpr Setting desiredRetention{"Review", "DesiredRetention", SettingForm::Number, "90", 70, 99};

// [windowLocations]: left and top edges in twips.
inline constexpr Setting pipWindowX{"windowLocations", "pipWindowX", SettingForm::Real, "320"};
inline constexpr Setting pipWindowY{"windowLocations", "pipWindowY", SettingForm::Real, "240"};
inline constexpr Setting addWordWizardX{"windowLocations", "addWordWizardX", SettingForm::Real, "320"};
inline constexpr Setting addWordWizardY{"windowLocations", "addWordWizardY", SettingForm::Real, "240"};

// [VoziZavevDefaults]. The game and the options start a fresh folder with
// the same 7 words; a larger MaxWords plays with the draw table's 20.
inline constexpr Setting maxWords{"VoziZavevDefaults", "MaxWords", SettingForm::Number, "7", 0, mostHiddenWords};
inline constexpr Setting directionUp{"VoziZavevDefaults", "Up", SettingForm::Flag01, "1"};
inline constexpr Setting directionUpRight{"VoziZavevDefaults", "UpRight", SettingForm::Flag01, "1"};
inline constexpr Setting directionRight{"VoziZavevDefaults", "Right", SettingForm::Flag01, "1"};
inline constexpr Setting directionDownRight{"VoziZavevDefaults", "DownRight", SettingForm::Flag01, "1"};
inline constexpr Setting directionDown{"VoziZavevDefaults", "Down", SettingForm::Flag01, "1"};
inline constexpr Setting directionDownLeft{"VoziZavevDefaults", "DownLeft", SettingForm::Flag01, "1"};
inline constexpr Setting directionLeft{"VoziZavevDefaults", "Left", SettingForm::Flag01, "1"};
inline constexpr Setting directionUpLeft{"VoziZavevDefaults", "UpLeft", SettingForm::Flag01, "1"};
inline constexpr Setting listWord{"VoziZavevDefaults", "ListWord", SettingForm::FlagTF, "True"};
inline constexpr Setting listMeaning{"VoziZavevDefaults", "ListMeaning", SettingForm::FlagTF, "False"};
inline constexpr Setting listExample{"VoziZavevDefaults", "ListExample", SettingForm::FlagTF, "False"};
inline constexpr Setting startTimed{"VoziZavevDefaults", "StartTimed", SettingForm::Flag01, "0"};
// The grid size has two first-time defaults on purpose: the options dialog
// offers a 10 by 10 grid, while a game opened before the options were ever
// shown plays 15 by 15. Both are held to the 10 to 20 letters the options
// allow.
inline constexpr Setting lettersAcross{"VoziZavevDefaults", "LettersAcross", SettingForm::Number, "10",
                                       fewestLetters, mostLetters};
inline constexpr Setting lettersDown{"VoziZavevDefaults", "LettersDown", SettingForm::Number, "10",
                                     fewestLetters, mostLetters};
inline constexpr Setting gameLettersAcross{"VoziZavevDefaults", "LettersAcross", SettingForm::Number, "15",
                                           fewestLetters, mostLetters};
inline constexpr Setting gameLettersDown{"VoziZavevDefaults", "LettersDown", SettingForm::Number, "15",
                                         fewestLetters, mostLetters};

// [MemoryDefaults]. A colour outside 0..0xFFFFFF or a match kind outside the
// list gives the default.
inline constexpr Setting hiddenTileFace{"MemoryDefaults", "HiddenTileFace", SettingForm::Colour, "0",
                                        0, largestColour, OutOfRange::UseDefault};
inline constexpr Setting revealedTileFace{"MemoryDefaults", "RevealedTileFace", SettingForm::Colour, "16777215",
                                          0, largestColour, OutOfRange::UseDefault};
inline constexpr Setting badMatchTileFace{"MemoryDefaults", "BadMatchTileFace", SettingForm::Colour, "255",
                                          0, largestColour, OutOfRange::UseDefault};
inline constexpr Setting correctMatchTileFace{"MemoryDefaults", "CorrectMatchTileFace", SettingForm::Colour,
                                              "16711680", 0, largestColour, OutOfRange::UseDefault};
inline constexpr Setting tileHighlight{"MemoryDefaults", "TileHighlight", SettingForm::Colour, "65535",
                                       0, largestColour, OutOfRange::UseDefault};
inline constexpr Setting tileText{"MemoryDefaults", "Text", SettingForm::Colour, "0",
                                  0, largestColour, OutOfRange::UseDefault};
inline constexpr Setting boldText{"MemoryDefaults", "BoldText", SettingForm::Flag01, "0"};
inline constexpr Setting matchType{"MemoryDefaults", "MatchType", SettingForm::Number, "0",
                                   0, 4, OutOfRange::UseDefault};

// [PicBlankDefaults]. Pattern: 0 dots, 1 squares, 2 circles, 3 jigsaw.
inline constexpr Setting picBlankPicture{"PicBlankDefaults", "Pic", SettingForm::Text, ""};
inline constexpr Setting picBlankPattern{"PicBlankDefaults", "Pattern", SettingForm::Number, "1",
                                         0, 3, OutOfRange::UseDefault};
inline constexpr Setting picBlankColour{"PicBlankDefaults", "Colour", SettingForm::Colour, "16777215",
                                        0, largestColour, OutOfRange::UseDefault};

// [FillBlankDefaults]. A round without time left could never run out.
inline constexpr Setting fillBlankTimed{"FillBlankDefaults", "TimedGame", SettingForm::Flag01, "1"};
inline constexpr Setting fillBlankTime{"FillBlankDefaults", "Time", SettingForm::Number, "10",
                                       1, std::numeric_limits<int>::max(), OutOfRange::UseDefault};
inline constexpr Setting gamesWon{"FillBlankDefaults", "GamesWon", SettingForm::Number, "0"};
inline constexpr Setting gamesLost{"FillBlankDefaults", "GamesLost", SettingForm::Number, "0"};

// [Speech]: the English the program speaks whatever the desktop's language.
// Accent is "British", "American" or "Any"; Voice "" lets the program pick the
// first voice for the accent; Rate runs from slowest to fastest.
inline constexpr qint64 slowestRate = -10;
inline constexpr qint64 fastestRate = 10;
inline constexpr Setting speechAccent{"Speech", "Accent", SettingForm::Text, "British"};
inline constexpr Setting speechVoice{"Speech", "Voice", SettingForm::Text, ""};
inline constexpr Setting speechRate{"Speech", "Rate", SettingForm::Number, "0", slowestRate, fastestRate};

// Every setting above, in file order of first use (a key with two
// first-time defaults appears once per default).
std::span<const Setting* const> all();

} // namespace setting

// The stored text, or the default when the key is missing or empty; a
// non-empty default is written into the file on such a read, so after the
// first run every key the program reads is present.
QString readText(const Setting& s);

// Text to a number as every reader takes it: blanks around are ignored; a
// decimal number is rounded to the nearest whole number (halves to even, as
// the options dialog rounds what it is given). Anything else is no number.
std::optional<qint64> settingNumber(const QString& text);

// A Number, Colour or Flag01 setting as a number within its range; nothing
// when the stored text is not a number.
std::optional<int> readNumberIfValid(const Setting& s);
// The same, with the default for a text that is not a number.
int readNumber(const Setting& s);

// The default of a Number or Colour setting.
int defaultNumber(const Setting& s);

// A Flag01 or FlagTF setting: "True"/"False" in any case, or a whole number
// that is set when it is not 0. Text that is neither gives the default.
bool readFlag(const Setting& s);
// Text to a flag by the same rule; nothing when it is neither.
std::optional<bool> settingFlag(const QString& text);

// A Real setting; the default for a text that is not a number.
double readReal(const Setting& s);
double defaultReal(const Setting& s);

// The text a value is stored as, in the setting's form.
QString flagText(const Setting& s, bool value);

// Writes one setting at once. The text is stored as it is (a text box's
// value, as typed); a flag in the setting's form.
bool writeText(const Setting& s, const QString& value);
bool writeFlag(const Setting& s, bool value);
bool writeNumber(const Setting& s, qint64 value);
bool writeReal(const Setting& s, double value);

// Settings collected and then written to the file in one go, so a dialog's
// OK replaces the file once: either every value reaches it or none does.
class SettingsBatch
{
public:
    void setText(const Setting& s, const QString& value);
    void setFlag(const Setting& s, bool value);
    void setNumber(const Setting& s, qint64 value);
    void setReal(const Setting& s, double value);

    bool isEmpty() const { return m_entries.isEmpty(); }
    // Writes every value collected, in the order given; false when the file
    // could not be written (it is then as it was).
    bool commit();

private:
    QList<IniFile::Entry> m_entries;
};
