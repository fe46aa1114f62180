#include "app/core/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance of a colour on screen, 0 for black to 1 for white.
double luminance(const QColor& c)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableColour(const QColor& wanted, const QColor& background, double least)
{
    if (contrastRatio(wanted, background) >= least)
        return wanted;
    const bool darkBackground = luminance(background) < 0.18;
    // Lightness in small steps towards white or black, keeping hue and
    // saturation, until the text reads.
    const QColor hsl = wanted.toHsl();
    constexpr int steps = 40;
    for (int i = 1; i <= steps; ++i) {
        const double l = hsl.lightnessF() + (darkBackground ? 1 - hsl.lightnessF() : -hsl.lightnessF()) * i / steps;
        const QColor shade = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), l, hsl.alphaF());
        if (contrastRatio(shade, background) >= least)
            return shade.toRgb();
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}
