#pragma once

#include "app/core/MainProgram.h"
#include "store/GameWordList.h"

#include <QString>
#include <optional>

// The word sources a game can draw from (mainProgram().wordSource).
inline constexpr int hotlistSource = 0;
inline constexpr int topicSource = 1;
inline constexpr int allTopicsSource = 2;
inline constexpr int dueSource = dueWordSource;

// Shown when the words due for review were asked for and none is due.
QString nothingDueText();

// The game words of a source: 0 the hotlist, 1 the current topic, 2 every
// topic, by word number (every game draws at random, so the order only
// makes a seeded game repeat itself); 3 the words due for review at the
// review clock's now, most overdue first. With none due, source 3 says so
// once (nothingDueText()) and plays the current topic instead. Empty when
// nothing matched. A database error is reported and gives no list at all.
// Only the word numbers are read now; each game reads the rows of the words
// it draws (GameWordList). While the notebook has not changed, sources 0 to
// 2 give the list they gave before, with the rows it has read, without
// reading it again.
std::optional<GameWordList> loadGameWords(int source);
