#pragma once

#include <functional>

class QWidget;

// Entry points the rest of the program uses to reach the notebook windows.

// Shows the notebook window (creating it the first time), not modal.
void showNotebookWindow();
// The notebook window, or nullptr before it was first shown.
QWidget* notebookWindow();
// Shows the Add Word Wizard, not modal.
void showAddWordWizard();
// The Add Word Wizard while it is open, otherwise nullptr.
QWidget* addWordWizardWindow();

// How the notebook's help button and F1 open the help pages; the program
// sets it at start. Without one the help button does nothing.
void setHelpOpener(std::function<void()> opener);
void openHelp();
