#include "desktop/kit/fitted_text.h"

#include "core/panels/caption_lines.h"

#include <QPainter>

namespace desktop {

double neededStretch(const QFontMetricsF& metrics, const QString& text, const QSizeF& box,
                     int flags) {
    // The lines are the caption's own, never broken again (a box far wider than any line), so
    // only the widest one counts.
    const QRectF unbounded(0, 0, 100000.0, box.height());
    const double widest = metrics.boundingRect(unbounded, flags, text).width();
    return panels::captionStretch(widest, box.width());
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
