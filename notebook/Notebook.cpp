#include "notebook/Notebook.h"

#include "notebook/PipWindow.h"

#include <QPointer>

namespace {
QPointer<PipWindow> window;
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
}
