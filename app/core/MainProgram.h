#pragma once

#include "store/HotlistStruct.h"
#include "store/TopicStruct.h"
#include "store/WordStruct.h"

#include <QString>
#include <QVector>
#include <functional>

// The program-wide state every window and manager reads and writes, under the
// names the whole program uses. One object for the run; tests start each case
// with a fresh one (MainProgram::reset()).
class MainProgram
{
public:
    static MainProgram& get();
    // A fresh state as at the start of a run (hooks included).
    static void reset();

    // Word database
    QString dbFileName = QStringLiteral("GlossarooWords.glw");
    bool databaseOpened = false;
    QString imageFolder; // absolute, ends with '/'

    // Topics, words, hotlist, where the game words come from (each game
    // window gets its own list from the launcher)
    QVector<TopicStruct> topics;
    bool haveTopics = false;
    int currentTopic = 0;
    QVector<WordStruct> words;
    int currentWord = -1;
    WordStruct newWord;
    QVector<HotlistStruct> hotlist;
    int hotlistCount = 0;
    int wordSource = 0; // 0 hotlist, 1 current topic, 2 all topics

    // Copies of the general settings
    int allowDeleteWordsTopics = 0;
    int allowAddRemoveHotlist = 0;
    int limitHotlist = 0;
    int hotlistMax = 0;
    QString defaultGame;
    int showStartDialog = 0;
    int openHelpAtStartup = 0;

    bool firstDismiss = false;
    bool wordUnlocked = false;

    // Notebook window flags
    int pipWindowState = 0;
    bool notebookNeedsRefresh = true;
    bool topicsChanged = true;
    bool creatingNewWord = false;
    int editedWordNumber = 0;
    bool wordListStale = false;
    bool topicComboStale = false;
    bool wordChanged = false;

    // Options dialog
    QString optionsCaller;
    QString importFileName;

    // Asked by the exit command while a word is unlocked: true when the
    // learner chose to stay (Cancel, or a save that failed). The notebook
    // window installs it.
    std::function<bool()> confirmLeaveEdit;
    // Ends the program; tests replace it to see that the program would end.
    std::function<void()> endProcess;
};

inline MainProgram& mainProgram()
{
    return MainProgram::get();
}

// The word source code: 1 when the topic flag is true ("1", "-1", any
// non-zero number; empty counts as false), else 2 when the random flag is not
// 0, else 0 (the hotlist).
int wordSourceCode(const QString& topicFlag, int randomFlag);

// Reads the general settings into the shared state; a value that does not
// convert is skipped and leaves its variable as it was.
void loadDefaults();

// The exit command: asks about an unlocked word first and returns false when
// the learner stays; otherwise ends the program.
bool menuExit();

// True when one of the program's top-level windows has that object name.
bool isFormLoaded(const QString& windowName);
