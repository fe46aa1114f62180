#pragma once

class QWidget;

// Entry points the rest of the program uses to reach the notebook windows.

// Shows the notebook window (creating it the first time), not modal.
void showNotebookWindow();
// The notebook window, or nullptr before it was first shown.
QWidget* notebookWindow();
// Shows the Add Word Wizard, not modal.
void showAddWordWizard();
