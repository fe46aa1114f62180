/*
 * Produces the picture for a box of a given size: a file from disk or resources, else the shipped
 * default, else a landscape painted in code. Every loaded result is stretched to exactly that
 * size, ignoring aspect ratio, and a failed load gives a null image so callers can fall back.
 */
#include "games/picblank/PicBlankPicture.h"

#include "app/core/ProgramFolder.h"

#include <QDir>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Where the program keeps its shipped default picture: compiled into the
// program, or beside it in the program folder.
const QString compiledDefault = QStringLiteral(":/images/picblank-default.png");
const QString folderDefault = QStringLiteral("images/picblank-default.png");

// A null image or one already decoded to size comes back untouched, so no second scaling is paid.
QImage stretched(const QImage& image, QSize size)
{
    if (image.isNull() || image.size() == size)
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage loadPicBlankPicture(const QString& path, QSize size)
{
    if (path.isEmpty())
        return QImage();
    // A bare file name is looked for in the program folder, not in whatever
    // folder the program happened to be started from.
    const QString fullPath = QDir::isRelativePath(path) && !path.startsWith(QLatin1Char(':'))
        ? programPath(path) : path;
    // A path starting with ':' is a Qt resource path and, like an absolute path, is read as given.
    QImageReader reader(fullPath);
    // Applies the file's orientation tag, such as a photo's rotation.
    reader.setAutoTransform(true);
    // Decoding straight to the box's size keeps a large photograph quick to
    // load (JPEG decodes at the smaller size) and small in memory.
    if (reader.canRead() && reader.size().isValid())
        reader.setScaledSize(size);
    // A file that cannot be decoded yields a null image, which stretched passes on; one whose size
    // is unknown is decoded full size and scaled here.
    return stretched(reader.read(), size);
}

QImage defaultPicBlankPicture(QSize size)
{
    // The compiled resource is tried first, then the copy in the program folder.
    for (const QString& path : {compiledDefault, programPath(folderDefault)}) {
        const QImage picture = loadPicBlankPicture(path, size);
        if (!picture.isNull())
            return picture;
    }
    // Needs no file, so a picture appears even when no default is found.
    return drawnPicBlankPicture(size);
}

QImage drawnPicBlankPicture(QSize size)
{
    // RGB32 has no alpha; the sky fill below paints every pixel before anything else.
    QImage image(size, QImage::Format_RGB32);
    // Shapes are placed as fractions of width and height, so the scene keeps its layout at any
    // size: in a 400 by 300 box the sun sits at (304, 66) with radius 48.
    const qreal w = size.width();
    const qreal h = size.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    QLinearGradient sky(0, 0, 0, h * 0.7);
    sky.setColorAt(0, QColor(0x4a, 0x90, 0xd9));
    sky.setColorAt(1, QColor(0xcf, 0xe8, 0xf7));
    p.fillRect(image.rect(), sky);

    // The sun fades to transparent at its rim so it blends into the sky.
    QRadialGradient sun(w * 0.76, h * 0.22, h * 0.16);
    sun.setColorAt(0, QColor(0xff, 0xf3, 0xa0));
    sun.setColorAt(0.6, QColor(0xff, 0xd2, 0x3f));
    sun.setColorAt(1, QColor(0xff, 0xd2, 0x3f, 0));
    p.setBrush(sun);
    p.drawEllipse(QPointF(w * 0.76, h * 0.22), h * 0.16, h * 0.16);

    p.setBrush(Qt::white);
    for (const QPointF& c : {QPointF(w * 0.22, h * 0.2), QPointF(w * 0.42, h * 0.12)}) {
        p.drawEllipse(c, w * 0.08, h * 0.045);
        p.drawEllipse(c + QPointF(w * 0.06, -h * 0.02), w * 0.06, h * 0.05);
        p.drawEllipse(c + QPointF(-w * 0.06, h * 0.005), w * 0.05, h * 0.035);
    }

    // Each hill is its top curve closed down to the bottom corners; the near hill is drawn second
    // so it overlaps the far one.
    QPainterPath farHill;
    farHill.moveTo(0, h * 0.62);
    farHill.cubicTo(w * 0.25, h * 0.45, w * 0.5, h * 0.52, w * 0.7, h * 0.58);
    farHill.cubicTo(w * 0.85, h * 0.62, w * 0.95, h * 0.5, w, h * 0.52);
    farHill.lineTo(w, h);
    farHill.lineTo(0, h);
    p.setBrush(QColor(0x6f, 0xae, 0x4f));
    p.drawPath(farHill);

    QPainterPath nearHill;
    nearHill.moveTo(0, h * 0.8);
    nearHill.cubicTo(w * 0.3, h * 0.66, w * 0.6, h * 0.74, w, h * 0.7);
    nearHill.lineTo(w, h);
    nearHill.lineTo(0, h);
    QLinearGradient grass(0, h * 0.66, 0, h);
    grass.setColorAt(0, QColor(0x4c, 0x9a, 0x2f));
    grass.setColorAt(1, QColor(0x2f, 0x6b, 0x1d));
    p.setBrush(grass);
    p.drawPath(nearHill);

    // A house with a red roof and a tree beside it.
    const QRectF wall(w * 0.18, h * 0.58, w * 0.22, h * 0.17);
    p.setBrush(QColor(0xf4, 0xe3, 0xc1));
    p.drawRect(wall);
    QPolygonF roof;
    roof << QPointF(wall.left() - w * 0.02, wall.top()) << QPointF(wall.center().x(), wall.top() - h * 0.11)
         << QPointF(wall.right() + w * 0.02, wall.top());
    p.setBrush(QColor(0xc0, 0x39, 0x2b));
    p.drawPolygon(roof);
    p.setBrush(QColor(0x7a, 0x4a, 0x26));
    p.drawRect(QRectF(wall.left() + wall.width() * 0.42, wall.top() + wall.height() * 0.4, wall.width() * 0.18,
                      wall.height() * 0.6));
    p.setBrush(QColor(0x8e, 0xc9, 0xf0));
    p.drawRect(QRectF(wall.left() + wall.width() * 0.12, wall.top() + wall.height() * 0.25, wall.width() * 0.2,
                      wall.height() * 0.3));
    p.drawRect(QRectF(wall.left() + wall.width() * 0.7, wall.top() + wall.height() * 0.25, wall.width() * 0.2,
                      wall.height() * 0.3));

    // The trunk goes first so the leaf ellipses overlap its top.
    p.setBrush(QColor(0x6b, 0x44, 0x23));
    p.drawRect(QRectF(w * 0.62, h * 0.55, w * 0.035, h * 0.18));
    p.setBrush(QColor(0x2e, 0x7d, 0x32));
    p.drawEllipse(QPointF(w * 0.637, h * 0.5), w * 0.09, h * 0.1);
    p.setBrush(QColor(0x38, 0x8e, 0x3c));
    p.drawEllipse(QPointF(w * 0.61, h * 0.46), w * 0.06, h * 0.07);
    return image;
}
