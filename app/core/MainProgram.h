#pragma once

#include "store/HotlistStruct.h"
#include "store/TopicStruct.h"
#include "store/WordStruct.h"

#include <QString>
#include <QVector>

// The program-wide state every window and manager reads and writes, under the
// names the whole program uses. One object for the run; tests start each case
// with a fresh one (MainProgram::reset()).
class MainProgram
{
public:
    static MainProgram& get();
    // A fresh state as at the start of a run.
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
    // currentWord names a word of words.
    bool haveCurrentWord() const { return currentWord >= 0 && currentWord < words.size(); }
    WordStruct newWord;
    QVector<HotlistStruct> hotlist;
    int hotlistCount = 0;
    int wordSource = 0; // 0 hotlist, 1 current topic, 2 all topics, 3 words due for review

    // Copies of the general settings
    int allowDeleteWordsTopics = 0;
    int allowAddRemoveHotlist = 0;
    int limitHotlist = 0;
    int hotlistMax = 0;
    QString defaultGame;
    int showStartDialog = 0;
    int openHelpAtStartup = 0;

    bool firstDismiss = false;

    // The notebook window's state (WindowState), as the notebook last set
    // it; the options dialog offers the export only while there are topics.
    int pipWindowState = 0;
    // Another window changed the notebook's words or topics: the notebook
    // reloads its lists when next activated.
    bool notebookNeedsRefresh = true;
    bool topicsChanged = true;

    // Options dialog
    QString optionsCaller;
    QString importFileName;
};

inline MainProgram& mainProgram()
{
    return MainProgram::get();
}

// The word source of the words due for review (the UseDue flag).
inline constexpr int dueWordSource = 3;

// The word source code: 1 when the topic flag is true ("1", "-1", any
// non-zero number; empty counts as false), else 2 when the random flag is not
// 0, else 0 (the hotlist).
int wordSourceCode(const QString& topicFlag, int randomFlag);

// Reads the general settings into the shared state; a value that does not
// convert is skipped and leaves its variable as it was.
void loadDefaults();

// The exit command (ProgramExit): asks the windows first (the notebook about
// an unlocked word) and returns false when the learner stays; otherwise ends
// the program.
bool menuExit();

// True when one of the program's top-level windows has that object name.
bool isFormLoaded(const QString& windowName);
