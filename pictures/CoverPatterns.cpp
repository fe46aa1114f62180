#include "pictures/CoverPatterns.h"

#include "app/core/FatalError.h"
#include "store/RandomSource.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Every shape starts on a point of a grid this many units apart.
constexpr int gridSpacing = 20;

constexpr int dotRadius = 10;
constexpr int smallestBox = 20;
constexpr int largestBox = 100;
constexpr int smallestCircle = 10;
constexpr int largestCircle = 20;

// The area one shape stands for: a batch holds area / this many shapes.
std::optional<int> areaPerShape(int pattern)
{
    switch (pattern) {
    case coverDots:
        return 3000;
    case coverSquares:
        return 6000;
    case coverCircles:
        return 20000;
    default:
        return std::nullopt;
    }
}

// numerator / denominator to the nearest whole number, halves to the even
// neighbour; never below 0.
qint64 roundHalfEven(qint64 numerator, qint64 denominator)
{
    if (numerator <= 0 || denominator <= 0)
        return 0;
    qint64 quotient = numerator / denominator;
    const qint64 twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

// A position in surface units to the nearest pixel.
int toPixel(int units, int unitsPerPixel)
{
    return static_cast<int>(std::floor((units + unitsPerPixel / 2.0) / unitsPerPixel));
}

// The pixels a shape covers: at least one pixel each way, however small.
QRect pixelRect(int left, int top, int right, int bottom, int unitsPerPixel)
{
    const int x = toPixel(left, unitsPerPixel);
    const int y = toPixel(top, unitsPerPixel);
    const int w = std::max(1, toPixel(right, unitsPerPixel) - x);
    const int h = std::max(1, toPixel(bottom, unitsPerPixel) - y);
    return QRect(x, y, w, h);
}

// Below this size a circle is a square of pixels anyway, and filling the
// square is much quicker than tracing an ellipse.
constexpr int tinyCircle = 2;

} // namespace

QColor colourFromSetting(int colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

CoverSurface::CoverSurface(QSize pixelSize, int unitsPerPixel)
    : m_image(pixelSize, QImage::Format_RGB32)
    , m_unitsPerPixel(std::max(1, unitsPerPixel))
    , m_mask(pixelSize, QImage::Format_Grayscale8)
{
    m_image.fill(Qt::white);
    m_mask.fill(0);
}

void CoverSurface::setImage(const QImage& picture)
{
    m_image = picture.convertToFormat(QImage::Format_RGB32);
    // The surface gets its own pixels now, while a word is set up, rather
    // than in the middle of the first batch drawn on it.
    m_image.detach();
    m_mask = QImage(m_image.size(), QImage::Format_Grayscale8);
    m_mask.fill(0);
    m_covered = 0;
}

void CoverSurface::fill(int colour)
{
    m_image.fill(colourFromSetting(colour));
    m_mask.fill(255);
    m_covered = qint64(m_mask.width()) * m_mask.height();
}

double CoverSurface::coveredShare() const
{
    const qint64 total = qint64(m_mask.width()) * m_mask.height();
    return total > 0 ? double(m_covered) / double(total) : 0.0;
}

int CoverSurface::showingPixels(const QRect& pixels) const
{
    const QRect r = pixels.intersected(m_mask.rect());
    int showing = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const uchar* line = m_mask.constScanLine(y);
        for (int x = r.left(); x <= r.right(); ++x)
            showing += line[x] == 0;
    }
    return showing;
}

int CoverSurface::markCovered(const QRect& pixels)
{
    const QRect r = pixels.intersected(m_mask.rect());
    int newlyCovered = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        uchar* line = m_mask.scanLine(y);
        for (int x = r.left(); x <= r.right(); ++x) {
            newlyCovered += line[x] == 0;
            line[x] = 255;
        }
    }
    m_covered += newlyCovered;
    return newlyCovered;
}

void CoverSurface::setPosition(int left, int top)
{
    m_left = left;
    m_top = top;
}

namespace {

// Draws the random numbers of one shape over a width x height area, in the
// fixed order x, y, then the shape's own sizes. The caller has checked the
// pattern.
CoverShape nextCoverShape(int pattern, int width, int height, RandomSource& random)
{
    const int lastColumn = static_cast<int>(roundHalfEven(std::max(0, width), gridSpacing));
    const int lastRow = static_cast<int>(roundHalfEven(std::max(0, height), gridSpacing));
    CoverShape shape;
    shape.x = random.between(0, lastColumn) * gridSpacing;
    shape.y = random.between(0, lastRow) * gridSpacing;
    switch (pattern) {
    case coverDots:
        shape.kind = CoverShape::Circle;
        shape.radius = dotRadius;
        break;
    case coverSquares:
        shape.kind = CoverShape::Box;
        shape.width = random.between(smallestBox, largestBox);
        shape.height = random.between(smallestBox, largestBox);
        break;
    default:
        shape.kind = CoverShape::Circle;
        shape.radius = random.between(smallestCircle, largestCircle);
        break;
    }
    return shape;
}

// Draws the random numbers of one batch and hands each shape to use(), in the
// order the shapes are drawn. The caller has checked the pattern.
template <typename Use>
void generateCoverShapes(int pattern, int width, int height, RandomSource& random, Use&& use)
{
    // An area of negative size holds no shapes.
    width = std::max(0, width);
    height = std::max(0, height);
    const qint64 count = roundHalfEven(qint64(width) * height, *areaPerShape(pattern));
    for (qint64 i = 0; i < count; ++i)
        use(nextCoverShape(pattern, width, height, random));
}

// Paints shapes one by one on a surface, and marks the pixels they hide in
// the surface's cover mask.
class ShapePainter
{
public:
    ShapePainter(CoverSurface& surface, int colour)
        : m_surface(surface)
        , m_painter(&surface.image())
        , m_maskPainter(&surface.coverMask())
        , m_fill(colourFromSetting(colour))
        , m_unit(surface.unitsPerPixel())
    {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(m_fill);
        m_maskPainter.setPen(Qt::NoPen);
        m_maskPainter.setBrush(Qt::white);
    }

    void paint(const CoverShape& shape)
    {
        if (shape.kind == CoverShape::Box) {
            const QRect r = pixelRect(shape.x, shape.y, shape.x + shape.width, shape.y + shape.height, m_unit);
            m_painter.fillRect(r, m_fill);
            m_surface.markCovered(r);
            return;
        }
        const QRect r = pixelRect(shape.x - shape.radius, shape.y - shape.radius, shape.x + shape.radius,
                                  shape.y + shape.radius, m_unit);
        if (r.width() <= tinyCircle && r.height() <= tinyCircle) {
            m_painter.fillRect(r, m_fill);
            m_surface.markCovered(r);
        } else {
            m_painter.drawEllipse(r);
            markEllipse(r);
        }
    }

private:
    // The mask is painted with the same ellipse, so it holds exactly the
    // pixels the picture lost; counting the pixels still showing in r
    // before and after tells how many it lost now.
    void markEllipse(const QRect& r)
    {
        const int before = m_surface.showingPixels(r);
        m_maskPainter.drawEllipse(r);
        m_surface.addCovered(before - m_surface.showingPixels(r));
    }

    CoverSurface& m_surface;
    QPainter m_painter;
    QPainter m_maskPainter;
    QColor m_fill;
    int m_unit;
};

} // namespace

std::optional<QVector<CoverShape>> planCoverPattern(int pattern, int width, int height, RandomSource& random)
{
    if (!areaPerShape(pattern))
        return std::nullopt;
    QVector<CoverShape> shapes;
    generateCoverShapes(pattern, width, height, random, [&shapes](const CoverShape& shape) { shapes.append(shape); });
    return shapes;
}

void paintCoverShapes(CoverSurface& surface, const QVector<CoverShape>& shapes, int colour)
{
    if (surface.image().isNull() || shapes.isEmpty())
        return;
    ShapePainter painter(surface, colour);
    for (const CoverShape& shape : shapes)
        painter.paint(shape);
}

int drawCoverPattern(CoverSurface& surface, int pattern, int colour, int left, int top, int width, int height,
                     RandomSource& random)
{
    if (surface.image().isNull()) {
        reportFatalError(QCoreApplication::translate("CoverPatterns",
                "The picture to cover is missing"), 91, QStringLiteral("drawCoverPattern 1"));
        return -1;
    }
    left = left == -1 ? surface.left() : left;
    top = top == -1 ? surface.top() : top;
    width = width == -1 ? surface.width() : width;
    height = height == -1 ? surface.height() : height;
    Q_UNUSED(left)
    Q_UNUSED(top)

    if (!areaPerShape(pattern)) {
        reportFatalError(QCoreApplication::translate("CoverPatterns",
                "There is no cover pattern with the code %1").arg(pattern), 5,
                         QStringLiteral("drawCoverPattern 2"));
        return -1;
    }

    if (width < 0 || height < 0) {
        // Two negative sizes would multiply into a positive area and draw a
        // batch piled up at the origin.
        reportFatalError(QCoreApplication::translate("CoverPatterns",
                "The area to cover is %1 x %2").arg(QString::number(width), QString::number(height)), 5,
                         QStringLiteral("drawCoverPattern 3"));
        return -1;
    }

    surface.setFillColour(colour);
    surface.setForeColour(colour);
    surface.setSolidFill(true);

    // Shapes beyond the surface would be clipped anyway; keeping the area to
    // the surface keeps the batch's visible density and stops a caller's
    // oversized area from turning one batch into billions of shapes.
    width = std::min(width, surface.width());
    height = std::min(height, surface.height());

    // Each shape is painted as soon as it is drawn: a dots batch on the
    // PicBlank picture holds thousands of them, not worth keeping.
    int drawn = 0;
    ShapePainter painter(surface, colour);
    generateCoverShapes(pattern, width, height, random, [&](const CoverShape& shape) {
        painter.paint(shape);
        ++drawn;
    });
    return drawn;
}

double coverShareAfter(int wrongGuess)
{
    if (wrongGuess <= 0)
        return 0.0;
    return std::min(largestDrawnShare, double(wrongGuess) / coverSteps);
}

int coverToShare(CoverSurface& surface, int pattern, int colour, double share, RandomSource& random)
{
    if (surface.image().isNull()) {
        reportFatalError(QCoreApplication::translate("CoverPatterns",
                "The picture to cover is missing"), 91, QStringLiteral("coverToShare 1"));
        return -1;
    }
    if (!areaPerShape(pattern)) {
        reportFatalError(QCoreApplication::translate("CoverPatterns",
                "There is no cover pattern with the code %1").arg(pattern), 5,
                         QStringLiteral("coverToShare 2"));
        return -1;
    }
    surface.setFillColour(colour);
    surface.setForeColour(colour);
    surface.setSolidFill(true);

    // Every shape hides at least one pixel of a fresh area, now and then, but
    // the last few pixels of a picture can take long to hit at random: the
    // bound keeps a request for (nearly) all of it from running on.
    const qint64 pixels = qint64(surface.image().width()) * surface.image().height();
    const qint64 limit = 8 * pixels + 1000;
    int drawn = 0;
    ShapePainter painter(surface, colour);
    while (surface.coveredShare() < share && drawn < limit) {
        painter.paint(nextCoverShape(pattern, surface.width(), surface.height(), random));
        ++drawn;
    }
    return drawn;
}
