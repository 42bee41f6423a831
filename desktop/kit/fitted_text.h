#pragma once

#include "core/panels/text_measure.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QString>

class QPainter;

// Captions that would be cut at the edge of their control are condensed horizontally, just enough
// to fit, down to the floor the panels keep to (panels::narrowestStretch); only past it are they
// cut.
namespace desktop {

// Tight ink boxes come in whole pixels rounded outward: an ink edge that passes a control's
// bottom edge by less than this is the rounding, not a cut glyph.
inline constexpr double inkRoundingAllowance = 1.0;

// The horizontal scale at which text, in the lines it comes in, laid out in a box with Qt's
// alignment flags is no wider than the box: 1 where it fits as it is, below the floor where even
// the floor does not fit.
double neededStretch(const QFontMetricsF& metrics, const QString& text, const QSizeF& box,
                     int flags);

// Draws text in the box with the flags, condensed as neededStretch says (at least to the floor).
void drawFittedText(QPainter& painter, const QRectF& box, int flags, const QString& text);

} // namespace desktop
