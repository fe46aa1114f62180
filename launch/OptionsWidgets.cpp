/*
 * Small shared helpers for the options pages: labels, colour conversions and a digit test.
 */
#include "launch/OptionsWidgets.h"

#include "pictures/CoverPatterns.h"

#include <QLabel>

namespace options {

QLabel* makeLabel(const QString& text, QWidget* parent, const char* name)
{
    auto* label = new QLabel(text, parent);
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

// Example: red 255, green 128, blue 0 gives 255 + 32768 = 33023.
int colourValue(const QColor& colour)
{
    return colour.red() + colour.green() * 256 + colour.blue() * 65536;
}

QString cssColour(int colour)
{
    return colourFromSetting(colour).name();
}

// An empty text passes, since no character fails.
bool digitsOnly(const QString& text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace options
