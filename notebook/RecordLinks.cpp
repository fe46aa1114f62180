/*
 * Connects the notebook window to the learning record. It adds a Progress toolbar action that
 * opens or refreshes a single progress window, and it connects the Summary tab's play button to a
 * game on the due words. It also updates the tab's due count on every record change. The progress
 * window is created on first use and deletes itself on close; the QPointer then turns null, so the
 * next request builds a new window.
 */
#include "notebook/RecordLinks.h"

#include "launch/GameLauncher.h"
#include "notebook/ProgressCharts.h"
#include "notebook/ProgressView.h"
#include "notebook/SummaryTab.h"
#include "review/ReviewRecord.h"

#include <QAction>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolBar>

namespace {

constexpr int iconSize = 48;

// Three rising bars in the progress window's colours.
QIcon progressIcon()
{
    QPixmap pixmap(iconSize, iconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Three bars, each a quarter of the icon wide with 3 pixels between them; their heights of 12,
    // 28 and 44 rise by thirds, and each ends 2 pixels above the bottom.
    const int bar = iconSize / 4;
    const QColor colours[] = {QColor(0x99, 0x99, 0x99), ProgressCharts::learningColour(), ProgressCharts::knownColour()};
    for (int i = 0; i < 3; ++i) {
        const int height = iconSize * (i + 1) / 3 - 4;
        painter.fillRect(QRect(4 + i * (bar + 3), iconSize - 2 - height, bar, height), colours[i]);
    }
    return QIcon(pixmap);
}

} // namespace

RecordLinks::RecordLinks(QWidget* window, QToolBar* toolbar, SummaryTab* summary)
    : QObject(window)
    , m_window(window)
    , m_summary(summary)
{
    m_progressAction = toolbar->addAction(progressIcon(), tr("Progress"));
    m_progressAction->setObjectName(QStringLiteral("progressButton"));
    // The toolbar's button widget gets the same object name, so it can be found by that name as
    // well.
    if (QWidget* shown = toolbar->widgetForAction(m_progressAction))
        shown->setObjectName(QStringLiteral("progressButton"));
    m_progressAction->setToolTip(tr("show your progress: words due, topics, days practised"));
    m_progressAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    // Ctrl+G works while focus is anywhere in the notebook window, not only on the toolbar.
    m_progressAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_progressAction, &QAction::triggered, this, &RecordLinks::showProgress);
    connect(m_summary->playDueButton, &QPushButton::clicked, this, [this] { startDefaultGameOnDueWords(m_window); });
    connect(&reviewEvents(), &ReviewEvents::recordChanged, this, &RecordLinks::updateDueCount);
    // Shows the current count at once, before any change arrives.
    updateDueCount();
}

void RecordLinks::showProgress()
{
    if (!m_view) {
        // The window is parented to the notebook window, and hotlistChanged is passed on from it
        // unchanged.
        m_view = new ProgressView(m_window);
        m_view->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_view, &ProgressView::hotlistChanged, this, &RecordLinks::hotlistChanged);
    } else {
        // A window that is still open is reloaded before it is raised.
        m_view->refresh();
    }
    m_view->show();
    m_view->raise();
    m_view->activateWindow();
}

void RecordLinks::updateDueCount()
{
    m_summary->setDueCount(countDueWords());
}
