#include "app/core/WindowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace {

const QKeySequence quitKey(Qt::CTRL | Qt::Key_Q);

// Watches every key pressed in the program. A filter on the application
// sees the key also in a modal dialog or a message box, where a shortcut of
// some other window would be blocked.
class QuitKeyFilter : public QObject
{
public:
    std::function<void()> quit;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (QKeySequence(key->keyCombination()) != quitKey)
            return false;
        // A question the quit asks (save the word?) must not be asked twice
        // by a key held down or pressed again meanwhile.
        if (!key->isAutoRepeat() && !m_quitting && quit) {
            m_quitting = true;
            const std::function<void()> run = quit;
            run();
            m_quitting = false;
        }
        return true;
    }

private:
    bool m_quitting = false;
};

QPointer<QuitKeyFilter> quitFilter;

} // namespace

void addCloseKeys(QWidget* window, bool ctrlW)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setObjectName(QStringLiteral("escapeKey"));
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    if (ctrlW) {
        auto* closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), window);
        closeKey->setObjectName(QStringLiteral("closeKey"));
        QObject::connect(closeKey, &QShortcut::activated, window, &QWidget::close);
    }
}

void installQuitKey(std::function<void()> quit)
{
    if (!quit) {
        delete quitFilter;
        return;
    }
    if (!quitFilter) {
        quitFilter = new QuitKeyFilter;
        quitFilter->setParent(qApp);
        qApp->installEventFilter(quitFilter);
    }
    quitFilter->quit = std::move(quit);
}
