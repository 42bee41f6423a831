#include "desktop/kit/fitted_text.h"

#include <QPainter>

namespace desktop {

namespace {

// A hundredth of the width is finer than a pixel on every control of the program.
constexpr double step = 0.01;

template <class Fits> double largestFittingStretch(Fits fits) {
    using panels::narrowestStretch;
    if (fits(1.0)) {
        return 1.0;
    }
    for (double stretch = 1.0 - step; stretch >= narrowestStretch - step / 2; stretch -= step) {
        if (fits(stretch)) {
            return stretch;
        }
    }
    return narrowestStretch - step; // below the floor: the caller cuts what is left over
}

} // namespace

double neededStretch(const QFontMetricsF& metrics, const QString& text, const QSizeF& box,
                     int flags) {
    return largestFittingStretch([&](double stretch) {
        // Laid out in the box as the condensed drawing sees it: stretch times as narrow. The
        // lines are the caption's own, never broken again, so only the widest one counts:
        // narrowing never makes a line shorter.
        const QSizeF laidOut(box.width() / stretch, box.height());
        const QRectF used = metrics.boundingRect(QRectF(QPointF(0, 0), laidOut), flags, text);
        return used.width() <= laidOut.width() + 0.5;
    });
}

void drawFittedText(QPainter& painter, const QRectF& box, int flags, const QString& text) {
    const double stretch =
        panels::drawnStretch(neededStretch(QFontMetricsF(painter.font()), text, box.size(), flags));
    if (stretch == 1.0) {
        painter.drawText(box, flags, text);
        return;
    }
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(stretch, 1.0);
    painter.drawText(QRectF(0, 0, box.width() / stretch, box.height()), flags, text);
    painter.restore();
}

} // namespace desktop
