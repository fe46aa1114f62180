#pragma once

#include <QString>

// Saves a PNG of every window of starting games and adding words into folder:
// the game start dialog, each options tab, each game page in notebook mode
// and in game mode, and each step of the Add Word Wizard. The program folder
// and shared state must be set up (a notebook with topics loaded); the
// windows are shown briefly and closed again. Returns the files written.
QStringList saveLaunchShots(const QString& folder);
