#pragma once

#include "games/GameFonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QString>

// Shows text in a label at the largest size from largest down to smallest
// (in points next to a 10-point desktop font, following the desktop font; see
// GameFonts.h) at which it fits the label, wrapped with the given alignment
// (at smallest when nothing fits): a long meaning or example still reads
// whole. False when even the smallest size does not fit.
inline bool setFittedText(QLabel* label, QFont font, const QString& text, Qt::Alignment alignment, double largest,
                          double smallest)
{
    constexpr int unboundedHeight = 10000;
    constexpr double step = 0.5;
    const auto fits = [&](double pointsAtTen) {
        font.setPointSizeF(gamefonts::points(pointsAtTen));
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, label->width(), unboundedHeight),
                                                             Qt::TextWordWrap | alignment, text);
        return needed.height() <= label->height() && needed.width() <= label->width();
    };
    double size = largest;
    while (size > smallest && !fits(size))
        size -= step;
    const bool fitted = fits(size);
    font.setPointSizeF(gamefonts::points(size));
    label->setFont(font);
    label->setText(text);
    return fitted;
}
