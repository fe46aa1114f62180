#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QString>

// Shows text in a label at the largest pixel size from largest down to
// smallest at which it fits the label, wrapped with the given alignment (at
// smallest when nothing fits): a long meaning or example still reads whole.
inline void setFittedText(QLabel* label, QFont font, const QString& text, Qt::Alignment alignment, int largest,
                          int smallest)
{
    constexpr int unboundedHeight = 10000;
    int pixels = largest;
    for (; pixels > smallest; --pixels) {
        font.setPixelSize(pixels);
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, label->width(), unboundedHeight),
                                                             Qt::TextWordWrap | alignment, text);
        if (needed.height() <= label->height() && needed.width() <= label->width())
            break;
    }
    font.setPixelSize(pixels);
    label->setFont(font);
    label->setText(text);
}
