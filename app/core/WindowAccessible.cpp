#include "app/core/WindowAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// True for a class of ours built straight on QWidget: Qt's own classes
// (dialogs, main windows, menus) bring interfaces of their own.
bool plainWidgetClass(const QMetaObject* mo)
{
    for (; mo; mo = mo->superClass()) {
        if (mo == &QWidget::staticMetaObject)
            return true;
        if (QLatin1String(mo->className()).startsWith(QLatin1Char('Q')))
            return false;
    }
    return false;
}

QAccessibleInterface* windowFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->isWindow() || !plainWidgetClass(object->metaObject()))
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void installWindowAccessible()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&windowFactory);
}
