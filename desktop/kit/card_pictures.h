#pragma once

#include "core/cards/card.h"

#include <QColor>
#include <QSize>
#include <QString>

class QPainter;
class QPoint;

namespace desktop {

inline constexpr QSize cardSize{cards::Card::width, cards::Card::height};

// The compiled-in SVG of the card's face.
QString cardResource(const cards::Card& card);

// Draws the face at its own size, its top-left at topLeft, over the background colour of the
// place it lies on, cut to the visible size from its top-left. Each face is rendered from its
// vectors once for a pixel ratio and a background and then kept, so showing a card again costs
// only a copy; it stays crisp at any pixel ratio.
void paintCard(QPainter& painter, const cards::Card& card, QPoint topLeft, const QColor& background,
               QSize visible = cardSize);

} // namespace desktop
