/*
 * Holds the one program-wide state, which is made on first use and replaced by reset. It is filled
 * from the general settings, and the file also provides the exit command and a lookup of top-level
 * windows by object name.
 */
#include "app/core/MainProgram.h"

#include "app/core/ProgramExit.h"
#include "app/core/Settings.h"

#include <QApplication>
#include <QWidget>

namespace {

MainProgram*& instance()
{
    // Returning the pointer by reference lets reset delete the state and put a fresh one in its
    // place.
    static MainProgram* state = new MainProgram;
    return state;
}

// A value that does not convert leaves its variable as it was.
void readInt(const Setting& s, int& target)
{
    if (const auto value = readNumberIfValid(s))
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
    // A number is true when it is non-zero, so "-1" picks the topic. Any other text is true only
    // for "True" in any case, so empty text is false. For example, "0" with a random flag of 5
    // gives 2.
    const bool topic = numeric ? asNumber != 0 : t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    if (topic)
        return 1;
    return randomFlag != 0 ? 2 : 0;
}

void loadDefaults()
{
    MainProgram& mp = mainProgram();
    readInt(setting::openHelpAtStartup, mp.openHelpAtStartup);
    readInt(setting::allowDeleteWordsTopics, mp.allowDeleteWordsTopics);
    readInt(setting::allowAddRemoveHotlist, mp.allowAddRemoveHotlist);
    readInt(setting::limitHotlist, mp.limitHotlist);
    readInt(setting::hotlistMax, mp.hotlistMax);
    readInt(setting::defaultTopic, mp.currentTopic);
    mp.defaultGame = readText(setting::defaultGame);
    readInt(setting::showStartDialog, mp.showStartDialog);
    const bool useTopic = readFlag(setting::useTopic);
    int useRandom = 0;
    readInt(setting::useRandom, useRandom);
    mp.wordSource = wordSourceCode(flagText(setting::useTopic, useTopic), useRandom);
    // UseDue overrides the topic and random choice.
    if (readFlag(setting::useDue))
        mp.wordSource = dueWordSource;
}

bool menuExit()
{
    return ProgramExit::instance().exit();
}

bool isFormLoaded(const QString& windowName)
{
    // topLevelWidgets also lists hidden windows, so a loaded but hidden window counts.
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget* w : windows) {
        if (w->objectName() == windowName)
            return true;
    }
    return false;
}
