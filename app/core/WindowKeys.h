#pragma once

#include <functional>

class QWidget;

// Keys every window of the program shares.

// Escape closes the window; with ctrlW, Ctrl+W does too (game windows).
// Closing goes through the window's own close, so a game in play ends as it
// does when its close box is pressed.
void addCloseKeys(QWidget* window, bool ctrlW);

// Ctrl+Q in any window of the program, dialogs and message boxes included,
// runs quit (the program's exit, which asks about unsaved work first).
// Installing again replaces quit; an empty quit removes the key.
void installQuitKey(std::function<void()> quit);
