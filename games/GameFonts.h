#pragma once

#include "app/core/Mnemonics.h"

#include <QApplication>
#include <algorithm>
#include <initializer_list>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QSize>
#include <QStringList>
#include <QWidget>

// Text sizes in the game windows are given in points as they look next to a
// desktop font of 10 points, and grow and shrink with the learner's desktop
// font. Where a window gives a text a fixed place, the size is brought down
// until the text fits it, so a large desktop font never cuts a text off.
namespace gamefonts {

inline constexpr double designDesktopPoints = 10;
// Below this a text is no longer worth shrinking: it would not read.
inline constexpr double smallestPoints = 6;

// The size in points for a text meant to be pointsAtTen next to a 10-point
// desktop font.
inline double points(double pointsAtTen)
{
    const QFont desktop = QApplication::font();
    const double desktopPoints = desktop.pointSizeF() > 0 ? desktop.pointSizeF() : QFontInfo(desktop).pointSizeF();
    return pointsAtTen * desktopPoints / designDesktopPoints;
}

// font at pointsAtTen (following the desktop), made smaller until every
// text fits room on one line.
inline QFont fitted(QFont font, double pointsAtTen, const QStringList& texts, QSize room)
{
    double size = points(pointsAtTen);
    for (;; size -= 0.5) {
        font.setPointSizeF(std::max(size, smallestPoints));
        const QFontMetricsF metrics(font);
        bool fits = metrics.height() <= room.height();
        for (const QString& text : texts)
            fits = fits && metrics.horizontalAdvance(withoutMnemonic(text)) <= room.width();
        if (fits || size <= smallestPoints)
            return font;
    }
}

// Gives widget such a font for the texts it shows, within its own size less
// the given room for frames, padding and an icon.
inline void fit(QWidget* widget, double pointsAtTen, bool bold, const QStringList& texts, QSize takenAround = {})
{
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(fitted(font, pointsAtTen, texts, widget->size() - takenAround));
}

// As fit, with one size for all the widgets (each with its own text): the
// largest at which every one of them fits, so a row of buttons looks alike.
template <typename Widget>
inline void fitAlike(std::initializer_list<Widget*> widgets, double pointsAtTen, bool bold, QSize takenAround = {})
{
    double size = points(pointsAtTen);
    for (Widget* widget : widgets) {
        QFont font = widget->font();
        font.setBold(bold);
        size = std::min(size, fitted(font, pointsAtTen, {widget->text()}, widget->size() - takenAround).pointSizeF());
    }
    for (Widget* widget : widgets) {
        QFont font = widget->font();
        font.setBold(bold);
        font.setPointSizeF(size);
        widget->setFont(font);
    }
}

} // namespace gamefonts
