/*
 * Keeps the wait pointer on Qt's override-cursor stack for as long as a BusyPointer lives, and
 * lets tell lift it for a message.
 */
#include "games/vozizavev/BusyPointer.h"

#include <QApplication>
#include <QCursor>

BusyPointer::BusyPointer()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer()
{
    QApplication::restoreOverrideCursor();
}

void BusyPointer::tell(const QString& text, PromptIcon icon, QWidget* parent)
{
    int busyLevels = 0;
    // Only wait pointers on top are lifted, and the count puts back exactly as many levels
    // afterwards.
    while (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor) {
        QApplication::restoreOverrideCursor();
        ++busyLevels;
    }
    showMessage(text, icon, PromptButtons::Ok, parent);
    for (; busyLevels > 0; --busyLevels)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}
