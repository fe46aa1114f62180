#pragma once

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSize>
#include <QString>

// Words written on a game's artwork (the line beside its name), drawn in the
// interface's language: the vector source is drawn with each one replaced by
// its translation. (The PNG beside it holds the English words.)
inline constexpr const char* artworkWords[] = {
    QT_TRANSLATE_NOOP("GameArtwork", "Click on a box in each column to match the pairs"),
    QT_TRANSLATE_NOOP("GameArtwork", "Type the word that is missing from the sentence"),
};

// The vector source with its words translated, or an empty array when it
// has none the interface shows differently.
inline QByteArray translatedArtwork(const QString& svgPath)
{
    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    bool translated = false;
    for (const char* words : artworkWords) {
        const QString shown = QCoreApplication::translate("GameArtwork", words);
        const QByteArray english = '>' + QByteArray(words) + '<';
        if (shown == QLatin1String(words) || !svg.contains(english))
            continue;
        svg.replace(english, '>' + shown.toHtmlEscaped().toUtf8() + '<');
        translated = true;
    }
    return translated ? svg : QByteArray();
}

// A game picture at the given size in points, drawn from its vector source
// (<name>.svg) for the screen's pixels, so that it stays sharp on a screen
// scaled twice; the PNG of the same name when the vector one cannot be read.
inline QPixmap gameArtwork(const QString& name, QSize size)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QByteArray translated = translatedArtwork(name + QStringLiteral(".svg"));
    if (!translated.isEmpty()) {
        QBuffer source(&translated);
        source.open(QIODevice::ReadOnly);
        QImageReader reader(&source, "svg");
        // As an icon is drawn: the picture's own shape, fitted into size.
        reader.setScaledSize(reader.size().scaled(size, Qt::KeepAspectRatio) * ratio);
        QPixmap drawn = QPixmap::fromImage(reader.read());
        if (!drawn.isNull()) {
            drawn.setDevicePixelRatio(ratio);
            return drawn;
        }
    }
    QPixmap drawn = QIcon(name + QStringLiteral(".svg")).pixmap(size, ratio);
    if (!drawn.isNull())
        return drawn;
    return QPixmap(name + QStringLiteral(".png"));
}

// A game picture at the given size in points: its PNG where that is drawn
// pixel for pixel (its own size on a screen that is not scaled), otherwise as
// gameArtwork draws it, so a window made larger shows it sharp.
inline QPixmap gameArtworkAt(const QString& name, QSize size)
{
    const QPixmap own(name + QStringLiteral(".png"));
    if (own.size() == size && (!qApp || qApp->devicePixelRatio() == 1.0))
        return own;
    return gameArtwork(name, size);
}
