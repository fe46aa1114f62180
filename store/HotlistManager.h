#pragma once

#include <QString>

// The hotlist in mainProgram().hotlist: every word on it, from all topics,
// sorted by name.

// Reloads the hotlist; true when at least one word is on it.
bool loadHotlist();
void makeHotlistTitles();
void qualifyHotlistTitle(int index);
// True when the hotlist is limited and holds HotlistMax words or more.
bool hotlistIsFull();
// Index of the entry with that number, -1 when the shown list has none.
int findHotlistIndex(int wordNumber);
QString hotlistWordTopic(int index);
// Whether hotlist[index] belongs to the current topic (case counts).
bool hotlistWordInCurrentTopic(int index);
// Opens the shared row on the number and hotlist flag of words[index].
bool openWordHotlistField(int index);
// Stores flag (1 or 0) as the hotlist flag of words[index]; false when its row
// is gone or the database refused (reported).
bool updateHotlistFlag(int index, int flag);
// The storing step: row, words[index].HotList, then the hotlist reloaded.
bool save_n_updateHotlistWord(int index, int flag);
