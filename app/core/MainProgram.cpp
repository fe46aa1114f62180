#include "app/core/MainProgram.h"

#include "app/core/iniFileAccess.h"

#include <QApplication>
#include <QWidget>
#include <cmath>
#include <limits>

namespace {

MainProgram*& instance()
{
    static MainProgram* state = new MainProgram;
    return state;
}

// Text to a whole number as the settings loader accepts it: a number with
// blanks around, rounded to the nearest whole number (halves to even, as the
// options dialog rounds what it is given); anything else does not convert.
std::optional<int> toInteger(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < std::numeric_limits<int>::min()
        || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(std::nearbyint(value));
}

void readInt(const char* section, const char* key, const char* defaultValue, int& target)
{
    if (const auto value = toInteger(readSetting(QLatin1String(section), QLatin1String(key),
                                                 QLatin1String(defaultValue))))
        target = *value;
}

} // namespace

MainProgram& MainProgram::get()
{
    return *instance();
}

void MainProgram::reset()
{
    delete instance();
    instance() = new MainProgram;
}

int wordSourceCode(const QString& topicFlag, int randomFlag)
{
    const QString t = topicFlag.trimmed();
    bool numeric = false;
    const double asNumber = t.toDouble(&numeric);
    const bool topic = numeric ? asNumber != 0 : t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    if (topic)
        return 1;
    return randomFlag != 0 ? 2 : 0;
}

void loadDefaults()
{
    MainProgram& mp = mainProgram();
    readInt("Defaults", "OpenHelpAtStartup", "1", mp.openHelpAtStartup);
    readInt("Defaults", "AllowDeleteWordsTopics", "0", mp.allowDeleteWordsTopics);
    readInt("Defaults", "AllowAddRemoveHotlist", "0", mp.allowAddRemoveHotlist);
    readInt("Defaults", "LimitHotlist", "0", mp.limitHotlist);
    readInt("Defaults", "HotlistMax", "30", mp.hotlistMax);
    readInt("Defaults", "DefaultTopic", "0", mp.currentTopic);
    mp.defaultGame = readSetting(QStringLiteral("Games"), QStringLiteral("DefaultGame"), QStringLiteral("Memory"));
    readInt("Games", "ShowStartDialog", "0", mp.showStartDialog);
    const QString useTopic = readSetting(QStringLiteral("Games"), QStringLiteral("UseTopic"), QStringLiteral("0"));
    int useRandom = 0;
    readInt("Games", "UseRandom", "0", useRandom);
    mp.wordSource = wordSourceCode(useTopic, useRandom);
}

bool menuExit()
{
    MainProgram& mp = mainProgram();
    if (mp.wordUnlocked && mp.confirmLeaveEdit && mp.confirmLeaveEdit())
        return false;
    if (mp.endProcess)
        mp.endProcess();
    else
        QCoreApplication::exit(0);
    return true;
}

bool isFormLoaded(const QString& windowName)
{
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget* w : windows) {
        if (w->objectName() == windowName)
            return true;
    }
    return false;
}
