#pragma once

#include <QString>

class QWidget;

// Opens the program's help pages (help/index.html in the program folder, or
// help/<language>/index.html when the interface is translated and its pages
// exist) in the help window.
void showHelp();

// Ctrl+Q from any window quits as closing the notebook does: the unlocked
// word is asked about, the notebook's place is kept, then the program ends.
// Before the notebook was first shown, the program's exit runs alone.
void installProgramQuitKey();

// Declares the notebook data-file type (*.glw) with its name and icon in the
// user's shared MIME database; writes nothing when the entries are current.
// Returns true when something was (re)written.
bool registerFileType();

// Where registerFileType writes: $XDG_DATA_HOME or ~/.local/share.
QString userDataHome();

// Keeps a text field's built-in context menu from opening on right-click;
// left clicks, typing and selection are unchanged.
void hookTextBoxMenu(QWidget* textBox);
// Gives the text field its normal context menu back.
void unhookTextBoxMenu(QWidget* textBox);

// Posts (does not send) a left-button press to a widget at x, y.
void postClick(QWidget* window, int x, int y);
