// How long one cover-pattern batch takes on the PicBlank picture box (324 x
// 321 pixels, measured in twips), against a bare QPainter loop that draws the
// same shapes with the same random draws on an image of the same size. A
// dots batch should fit in one frame at 60 Hz and stay within 1.2 times the
// bare loop.

#include "pictures/CoverPatterns.h"
#include "store/RandomSource.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The picture box size in pixels. bareLoop multiplies it by twips to work in the same units as the
// pattern code.
constexpr QSize pictureBox(324, 321);
constexpr int twips = CoverSurface::twipsPerPixel;
// An odd run count makes the median the single middle time, index 100 of 201.
constexpr int runs = 201;
// Both draws get the same colour setting, so their fills can match pixel for pixel.
constexpr int colour = 0x00FFFFFF;
constexpr double frameMs60Hz = 1000.0 / 60.0;

// A diagonal gradient over the whole box. Every run starts from this same picture, and it is not
// one flat colour.
QImage samplePicture()
{
    QImage image(pictureBox, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, pictureBox.width(), pictureBox.height());
    g.setColorAt(0, QColor(40, 120, 200));
    g.setColorAt(1, QColor(60, 160, 60));
    p.fillRect(image.rect(), g);
    return image;
}

// With the default rounding mode nearbyint sends halves to the even neighbour: 5/2 = 2.5 gives 2,
// and 7/2 = 3.5 gives 4.
int nearestHalfEven(long long numerator, long long denominator)
{
    return static_cast<int>(std::nearbyint(static_cast<double>(numerator) / static_cast<double>(denominator)));
}

// Adds half a pixel's worth of units, then floors, so a half pixel rounds up. Using floor rather
// than truncation keeps negative coordinates, from circles past the left or top edge, rounding the
// same way.
int toPixel(int units)
{
    return static_cast<int>(std::floor((units + twips / 2.0) / twips));
}

// Width and height are at least 1, so even a shape that rounds to nothing still covers one pixel.
QRect pixelRect(int left, int top, int right, int bottom)
{
    const int x = toPixel(left);
    const int y = toPixel(top);
    return QRect(x, y, std::max(1, toPixel(right) - x), std::max(1, toPixel(bottom) - y));
}

// The reference: the shortest loop that draws the batch straight onto an image.
void bareLoop(QImage& image, int pattern, RandomSource& random)
{
    const int width = image.width() * twips;
    const int height = image.height() * twips;
    // The shape count is the area in units divided by a per-pattern divisor. Dots use the smallest
    // divisor and so get the most shapes; circles get the fewest.
    const int divisor = pattern == coverDots ? 3000 : pattern == coverSquares ? 6000 : 20000;
    const int count = nearestHalfEven(static_cast<long long>(width) * height, divisor);
    // Shape corners and centres sit on a grid of multiples of 20 units, with column and row
    // indices drawn from 0 to these last values.
    const int lastColumn = nearestHalfEven(width, 20);
    const int lastRow = nearestHalfEven(height, 20);
    const QColor fill = colourFromSetting(colour);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    for (int i = 0; i < count; ++i) {
        const int x = random.between(0, lastColumn) * 20;
        const int y = random.between(0, lastRow) * 20;
        // The order of draws is x, y, then width and height for squares. Reordering them would
        // give different shapes from the same seed.
        if (pattern == coverSquares) {
            const int dx = random.between(20, 100);
            const int dy = random.between(20, 100);
            painter.fillRect(pixelRect(x, y, x + dx, y + dy), fill);
            continue;
        }
        // Dots have a fixed radius of 10 units and use no draw; circles use one more draw for
        // their radius.
        const int r = pattern == coverDots ? 10 : random.between(10, 20);
        const QRect rect = pixelRect(x - r, y - r, x + r, y + r);
        // When both sides come to at most 2 pixels, a filled rectangle is drawn in place of the
        // ellipse.
        if (rect.width() <= 2 && rect.height() <= 2)
            painter.fillRect(rect, fill);
        else
            painter.drawEllipse(rect);
    }
}

// The values are taken by value, so sorting leaves the caller's vector in run order.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each run builds a fresh surface and a fresh copy of the picture, and seeds both random sources
// with run + 1. The two draws in a run therefore share a seed, while each run uses a different
// one.
void measure(const char* name, int pattern, const QImage& picture)
{
    std::vector<double> program;
    std::vector<double> bare;
    int shapes = 0;
    bool samePixels = true;
    QElapsedTimer clock;
    // Interleaved, so that both loops see the same machine load.
    for (int run = 0; run < runs; ++run) {
        CoverSurface surface(pictureBox);
        surface.setImage(picture);
        RandomSource programRandom(run + 1);
        clock.start();
        // shapes keeps the count from the last run only.
        shapes = drawCoverPattern(surface, pattern, colour, -1, -1, -1, -1, programRandom);
        program.push_back(clock.nsecsElapsed() / 1e6);

        // A copy, so the shared picture stays unchanged for the next run's surface.
        QImage image = picture.copy();
        RandomSource bareRandom(run + 1);
        clock.start();
        bareLoop(image, pattern, bareRandom);
        bare.push_back(clock.nsecsElapsed() / 1e6);

        // Once one run's images differ, samePixels stays false for all later runs.
        samePixels = samePixels && image == surface.image();
    }
    const double programMs = median(program);
    const double bareMs = median(bare);
    std::printf("patterns.%s.shapes: %d\n", name, shapes);
    std::printf("patterns.%s.median_ms: %.3f\n", name, programMs);
    std::printf("patterns.%s.bare_median_ms: %.3f\n", name, bareMs);
    // The ratio is 0 when the bare median is 0, so there is no division by zero.
    std::printf("patterns.%s.ratio: %.2f\n", name, bareMs > 0 ? programMs / bareMs : 0.0);
    std::printf("patterns.%s.same_pixels: %d\n", name, samePixels ? 1 : 0);
    // Only dots print the 60 Hz frame budget, about 16.67 ms, to set beside their median.
    if (pattern == coverDots)
        std::printf("patterns.%s.frame_60hz_ms: %.2f\n", name, frameMs60Hz);
}

} // namespace

int main()
{
    const QImage picture = samplePicture();
    measure("dots", coverDots, picture);
    measure("squares", coverSquares, picture);
    measure("circles", coverCircles, picture);
    return 0;
}
