#pragma once

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// A game picture at the given size in points, drawn from its vector source
// (<name>.svg) for the screen's pixels, so that it stays sharp on a screen
// scaled twice; the PNG of the same name when the vector one cannot be read.
inline QPixmap gameArtwork(const QString& name, QSize size)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap drawn = QIcon(name + QStringLiteral(".svg")).pixmap(size, ratio);
    if (!drawn.isNull())
        return drawn;
    return QPixmap(name + QStringLiteral(".png"));
}
