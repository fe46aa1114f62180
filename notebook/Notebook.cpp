#include "notebook/Notebook.h"

#include "notebook/AddWordWizard.h"
#include "notebook/PipWindow.h"

#include <QPointer>

namespace {
QPointer<PipWindow> window;
QPointer<AddWordWizard> wizard;
std::function<void()> helpOpener;
}

void showNotebookWindow()
{
    if (!window)
        window = new PipWindow;
    window->show();
    window->raise();
    window->activateWindow();
}

QWidget* notebookWindow()
{
    return window;
}

void showAddWordWizard()
{
    if (!wizard)
        wizard = new AddWordWizard;
    wizard->show();
    wizard->raise();
    wizard->activateWindow();
}

QWidget* addWordWizardWindow()
{
    return wizard && wizard->isVisible() ? wizard.data() : nullptr;
}

void setHelpOpener(std::function<void()> opener)
{
    helpOpener = std::move(opener);
}

void openHelp()
{
    if (helpOpener)
        helpOpener();
}
