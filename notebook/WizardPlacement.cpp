/*
 * Picks the wizard's top-left corner. The remembered spot is clamped onto the screen; if it then
 * overlaps the toolbars, the wizard goes beside the notebook at its top, right side first, else
 * below the toolbars.
 */
#include "notebook/WizardPlacement.h"

#include <algorithm>

namespace {

// Room between the notebook and the wizard.
constexpr int gap = 8;

QPoint keptOnScreen(QPoint place, QSize size, const QRect& screen)
{
    // QRect::right() is left + width - 1, hence the + 1. For example, with a screen from x 0 to
    // 1919 and a width of 400, x is held to 0..1520. A wizard wider than the screen is pinned to
    // its left edge.
    const int x = std::clamp(place.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
    const int y = std::clamp(place.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return QPoint(x, y);
}

} // namespace

QPoint wizardPlace(QPoint remembered, QSize wizard, const QRect& notebook, const QRect& toolbars, const QRect& screen)
{
    const QPoint kept = keptOnScreen(remembered, wizard, screen);
    if (!QRect(kept, wizard).intersects(toolbars))
        return kept;

    const int top = std::max(screen.top(), notebook.top());
    const QRect right(QPoint(notebook.right() + 1 + gap, top), wizard);
    if (screen.contains(right))
        return right.topLeft();
    const QRect left(QPoint(notebook.left() - gap - wizard.width(), top), wizard);
    if (screen.contains(left))
        return left.topLeft();
    return keptOnScreen(QPoint(kept.x(), toolbars.bottom() + 1 + gap), wizard, screen);
}
