/*
 * Keeps the single notebook window and the single Add Word Wizard in module-level guarded
 * pointers, so each is created on its first show and shown again after that. When the wizard is
 * first made it is moved clear of the notebook's toolbars. The help opener is a callback stored
 * here until the program sets it.
 */
#include "notebook/Notebook.h"

#include "notebook/AddWordWizard.h"
#include "notebook/PipWindow.h"
#include "notebook/WizardPlacement.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QToolBar>

namespace {
// QPointer becomes null when its window is destroyed, so the next show creates a fresh one.
QPointer<PipWindow> window;
QPointer<AddWordWizard> wizard;
std::function<void()> helpOpener;
}

namespace {

// Opens the wizard clear of the notebook's toolbars.
void placeBesideNotebook(QWidget* dialog)
{
    // Without the stored notebook, any visible PipWindow among the top-level widgets is used; if
    // several are visible, the last one found is used.
    PipWindow* notebook = window;
    if (!notebook) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<PipWindow*>(top); found && found->isVisible())
                notebook = found;
        }
    }
    if (!notebook || !notebook->isVisible())
        return;
    QRect toolbars;
    for (const QToolBar* bar : notebook->findChildren<QToolBar*>()) {
        // Only the notebook's own visible toolbars count, not those inside the Detail tab or those
        // in other windows.
        if (bar->isVisible() && bar->window() == notebook && !bar->parentWidget()->inherits("DetailTab"))
            toolbars |= QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    }
    // With no visible toolbar the wizard keeps the position it already has.
    if (toolbars.isNull())
        return;
    // Frame sizes are only known once a window is shown; the notebook's own
    // frame is a fair guess for the wizard's.
    const QSize frame = notebook->frameGeometry().size() - notebook->size();
    const QScreen* screen = notebook->screen();
    // The size used is the larger of the wizard's size hint and current size, plus the notebook's
    // frame as an estimate.
    const QPoint place = wizardPlace(dialog->pos(), dialog->sizeHint().expandedTo(dialog->size()) + frame,
                                     notebook->frameGeometry(), toolbars, screen->availableGeometry());
    dialog->move(place);
}

} // namespace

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
    if (!wizard) {
        wizard = new AddWordWizard;
        // Placement happens only when the wizard is created; showing it again keeps wherever it
        // was.
        placeBesideNotebook(wizard);
    }
    wizard->show();
    wizard->raise();
    wizard->activateWindow();
}

QWidget* addWordWizardWindow()
{
    // A wizard that exists but is hidden counts as closed and gives nullptr.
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
