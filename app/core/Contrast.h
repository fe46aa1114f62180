#pragma once

#include <QColor>

// How well one colour reads on another, as the web's accessibility
// guidelines measure it: the ratio of the two relative luminances (each + 0.05),
// from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// Text of normal size wants 4.5:1; large or bold text 3:1.
inline constexpr double normalTextContrast = 4.5;
inline constexpr double largeTextContrast = 3.0;

// The colour to draw text wanted in on background: wanted itself when it
// reads well enough there; otherwise the same hue made lighter (on a dark
// background) or darker (on a light one) just enough; black or white when no
// shade of it will do. A warning red stays a red on a dark theme.
QColor readableColour(const QColor& wanted, const QColor& background, double least = normalTextContrast);
