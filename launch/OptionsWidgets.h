#pragma once

#include <QColor>
#include <QLatin1String>
#include <QString>

class QLabel;
class QWidget;

// Small helpers the options dialog's pages share.
namespace options {

// The widget with its object name set (tests and screenshots find the
// controls by name).
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* makeLabel(const QString& text, QWidget* parent, const char* name = nullptr);

// A colour as the settings file holds it: blue * 65536 + green * 256 + red.
int colourValue(const QColor& colour);
// A settings colour as a style sheet colour.
QString cssColour(int colour);

bool digitsOnly(const QString& text);

} // namespace options
