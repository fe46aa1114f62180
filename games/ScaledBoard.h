#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <algorithm>

// A game window's layout is drawn for its usual size. In a larger window it
// is shown scaled by the smaller of the two stretches (never below 1) and
// centred, so nothing is distorted.
struct ScaledBoard
{
    double scale = 1.0;
    QPoint origin;

    static ScaledBoard within(QSize usual, QSize window)
    {
        ScaledBoard board;
        board.scale = std::max(1.0, std::min(double(window.width()) / usual.width(),
                                             double(window.height()) / usual.height()));
        const QSize shown(qRound(usual.width() * board.scale), qRound(usual.height() * board.scale));
        board.origin = QPoint(std::max(0, (window.width() - shown.width()) / 2),
                              std::max(0, (window.height() - shown.height()) / 2));
        return board;
    }

    // A rectangle of the usual layout as shown. Edges are scaled, not sizes,
    // so neighbours keep their gap.
    QRect map(const QRect& usual) const
    {
        const auto at = [this](int x) { return qRound(x * scale); };
        return QRect(origin + QPoint(at(usual.left()), at(usual.top())),
                     origin + QPoint(at(usual.left() + usual.width()) - 1, at(usual.top() + usual.height()) - 1));
    }
};
