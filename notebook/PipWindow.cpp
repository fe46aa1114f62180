#include "notebook/PipWindow.h"

#include "app/core/MainProgram.h"

#include <QCloseEvent>

PipWindow::PipWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("PipWindow"));
    setWindowTitle(QStringLiteral("Glossaroo Rado Vocabulary Notebook"));
    resize(760, 560);
}

void PipWindow::closeEvent(QCloseEvent* event)
{
    if (!menuExit())
        event->ignore();
}
