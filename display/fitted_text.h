#pragma once

#include <QFontMetricsF>
#include <QRectF>
#include <QString>

class QPainter;

// Text that would be cut at the edge of its control is condensed horizontally, just enough to
// fit, down to a floor where the glyphs stay legible; only past that floor is it cut.
namespace display {

// The narrowest horizontal scale the program prints at.
inline constexpr double narrowestStretch = 0.6;

// Tight ink boxes come in whole pixels rounded outward: an ink edge that passes a control's
// bottom edge by less than this is the rounding, not a cut glyph.
inline constexpr double inkRoundingAllowance = 1.0;

// The horizontal scale at which one line of text, drawn from x = 0, ends its ink within width:
// 1 where it fits as it is, below narrowestStretch where even the floor does not fit.
double neededStretch(const QFontMetricsF& metrics, const QString& text, double width);

// The same for text laid out in a box with Qt's alignment and wrap flags: at the scale returned,
// the laid-out text is no wider and no taller than the box.
double neededStretch(const QFontMetricsF& metrics, const QString& text, const QSizeF& box,
                     int flags);

// The scale the program draws at: the needed one, but never below the floor.
inline double drawnStretch(double needed) {
    return needed < narrowestStretch ? narrowestStretch : needed;
}

// Draws text in the box with the flags, condensed as neededStretch says (at least to the floor).
void drawFittedText(QPainter& painter, const QRectF& box, int flags, const QString& text);

} // namespace display
