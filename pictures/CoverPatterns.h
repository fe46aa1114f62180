#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QVector>
#include <optional>

class RandomSource;

// Cover pattern codes, as stored in the PicBlank setting Pattern and listed in
// the options dialog. The jigsaw is not drawn by drawCoverPattern: PicBlank
// lays its own pieces.
enum CoverPattern : int {
    coverDots = 0,
    coverSquares = 1,
    coverCircles = 2,
    coverJigsaw = 3,
};

// A colour as the settings file holds it (0x00BBGGRR, red in the low byte).
QColor colourFromSetting(int colour);

// A drawing surface that keeps what is drawn on it, so a window can repaint it
// as often as it likes: an image plus the fill and fore colours and fill style
// the last batch set. Positions and sizes are in the surface's own units;
// unitsPerPixel of them make one pixel of the image. PicBlank's picture box
// measures in twips (15 to the pixel), so its shapes are a few pixels across
// and a batch holds thousands of them.
class CoverSurface
{
public:
    static constexpr int twipsPerPixel = 15;

    CoverSurface() = default;
    explicit CoverSurface(QSize pixelSize, int unitsPerPixel = twipsPerPixel);

    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }
    // Replaces the picture; shapes drawn earlier are gone with the old one.
    void setImage(const QImage& picture);
    // Removes the picture and fills the whole surface with one colour.
    void fill(int colour);

    // The share of the picture's pixels hidden under shapes so far, 0 to 1.
    // Counted while the shapes are painted, so a cover colour that also
    // appears in the picture does not count as covered.
    double coveredShare() const;
    // Marks pixels as hidden; returns how many of them were showing before.
    int markCovered(const QRect& pixels);
    // How many pixels of a rectangle still show the picture.
    int showingPixels(const QRect& pixels) const;
    // Counts pixels hidden by a shape painted on the mask directly.
    void addCovered(int pixels) { m_covered += pixels; }
    // The mask of hidden pixels: 255 where a shape covers the picture.
    const QImage& coverMask() const { return m_mask; }
    QImage& coverMask() { return m_mask; }

    int unitsPerPixel() const { return m_unitsPerPixel; }
    // Where the surface sits in its window, in its own units.
    int left() const { return m_left; }
    int top() const { return m_top; }
    void setPosition(int left, int top);
    // The image's size in the surface's own units.
    int width() const { return m_image.width() * m_unitsPerPixel; }
    int height() const { return m_image.height() * m_unitsPerPixel; }

    int fillColour() const { return m_fillColour; }
    int foreColour() const { return m_foreColour; }
    bool solidFill() const { return m_solidFill; }
    void setFillColour(int colour) { m_fillColour = colour; }
    void setForeColour(int colour) { m_foreColour = colour; }
    void setSolidFill(bool solid) { m_solidFill = solid; }

private:
    QImage m_image;
    int m_unitsPerPixel = twipsPerPixel;
    int m_left = 0;
    int m_top = 0;
    QImage m_mask;
    qint64 m_covered = 0;
    int m_fillColour = 0;
    int m_foreColour = 0;
    bool m_solidFill = false;
};

// One shape of a batch, in the surface's units. A circle is centred on (x, y);
// a box runs from (x, y) to (x + width, y + height).
struct CoverShape
{
    enum Kind { Circle, Box };
    Kind kind = Circle;
    int x = 0;
    int y = 0;
    int radius = 0;
    int width = 0;
    int height = 0;

    bool operator==(const CoverShape&) const = default;
};

// The shapes of one batch over a width x height area: width x height / area
// per shape of them (3000 for dots, 6000 for squares, 20000 for circles),
// each on a point of a 20-unit grid that covers the area. The random numbers
// are drawn in a fixed order: x, y, then the shape's own sizes. Nothing for a
// pattern that has no drawn shapes (the jigsaw, an unknown code).
std::optional<QVector<CoverShape>> planCoverPattern(int pattern, int width, int height, RandomSource& random);

// Draws shapes in one colour on the surface; shapes reaching past its edges
// are clipped.
void paintCoverShapes(CoverSurface& surface, const QVector<CoverShape>& shapes, int colour);

// Draws one more batch of a cover pattern on top of whatever the surface
// already shows. left, top, width and height are in the surface's units; -1
// takes the surface's own value. The batch always starts at the surface's
// origin, so left and top only matter to callers that read them back. The
// surface's fill and fore colours become colour and its fill style solid,
// even when the area is too small for a single shape. Returns the number of
// shapes drawn; a pattern that cannot be drawn, or a surface without a
// picture, or an area of negative size (other than -1), is reported as an
// error and draws nothing (-1).
int drawCoverPattern(CoverSurface& surface, int pattern, int colour, int left, int top, int width, int height,
                     RandomSource& random);

// The jigsaw has six pieces, each hiding about a sixth of the picture, and
// the drawn covers keep pace with it: after wrong guess n each cover hides
// about n sixths of the picture. A drawn cover stops short of the whole
// picture, so a learner on a long word still gets a glimpse until the loss.
inline constexpr int coverSteps = 6;
inline constexpr double largestDrawnShare = 0.95;
// The share of the picture a drawn cover hides after wrong guess number
// wrongGuess (1 for the first); 0 before the first.
double coverShareAfter(int wrongGuess);

// Draws shapes of a pattern, in the pattern's own look and random order,
// until the surface's covered share reaches share (or a generous bound on the
// number of shapes is met, so no picture can keep it drawing for ever).
// Returns the number of shapes drawn, or -1 for a pattern that has no drawn
// shapes or a surface without a picture (reported as an error).
int coverToShare(CoverSurface& surface, int pattern, int colour, double share, RandomSource& random);
