#include "app/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

FirstPaint::FirstPaint(QWidget* window, std::function<void()> painted)
    : QObject(window)
    , m_window(window)
    , m_painted(std::move(painted))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (m_seen || event->type() != QEvent::Paint || !watched->isWidgetType())
        return false;
    if (!m_window || static_cast<QWidget*>(watched)->window() != m_window)
        return false;
    m_seen = true;
    QCoreApplication::instance()->removeEventFilter(this);
    // The frame reaches the screen at the end of the paint that is running
    // now; the call comes after it.
    QTimer::singleShot(0, this, [this] { m_painted(); });
    return false;
}
