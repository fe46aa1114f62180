#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// Calls back once a window has drawn its first frame: after the first paint
// of the window or of any widget in it, once that paint has been handed to
// the screen. Used to measure how long the learner waits for a window.
class FirstPaint : public QObject
{
    Q_OBJECT
public:
    FirstPaint(QWidget* window, std::function<void()> painted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_painted;
    bool m_seen = false;
};
