#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QString>

// Shows text in a label at the largest pixel size from largest down to
// smallest at which it fits the label, wrapped with the given alignment (at
// smallest when nothing fits): a long meaning or example still reads whole.
// False when even the smallest size does not fit.
inline bool setFittedText(QLabel* label, QFont font, const QString& text, Qt::Alignment alignment, int largest,
                          int smallest)
{
    constexpr int unboundedHeight = 10000;
    const auto fits = [&](int pixels) {
        font.setPixelSize(pixels);
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, label->width(), unboundedHeight),
                                                             Qt::TextWordWrap | alignment, text);
        return needed.height() <= label->height() && needed.width() <= label->width();
    };
    int pixels = largest;
    while (pixels > smallest && !fits(pixels))
        --pixels;
    const bool fitted = fits(pixels);
    font.setPixelSize(pixels);
    label->setFont(font);
    label->setText(text);
    return fitted;
}
