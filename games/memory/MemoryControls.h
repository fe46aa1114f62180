#pragma once

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>

// Small helpers the Memory window's pieces share.

// A label that only shows: clicks and the pointer go through it to the tile
// face or window below.
inline QLabel* passiveLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Sets the colour a widget's background is filled with, in every colour
// group alike, so a disabled control keeps it.
inline void setWindowColour(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
}

// A colour as a style sheet writes it.
inline QString cssColour(const QColor& c)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}
