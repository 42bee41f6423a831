#include "desktop/kit/text_label.h"

#include "desktop/kit/fitted_text.h"

#include <QPainter>
#include <algorithm>

namespace desktop {

TextLabel::TextLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setAutoFillBackground(true);
}

int TextLabel::flags() const {
    // The caption comes broken into its lines already: drawn as they are, never broken again.
    return static_cast<int>(alignment());
}

double TextLabel::lift() const {
    if (text().contains(QLatin1Char('\n'))) {
        return 0;
    }
    const QFontMetricsF metrics(font());
    const QRectF ink = metrics.tightBoundingRect(text());
    const double blankAbove = std::max(0.0, metrics.ascent() + ink.top());
    const double overflow = metrics.ascent() + ink.bottom() - contentsRect().height();
    return std::clamp(overflow, 0.0, blankAbove);
}

double TextLabel::textStretch() const {
    const QSizeF raised = QSizeF(contentsRect().size()) + QSizeF(0, lift());
    return neededStretch(QFontMetricsF(font()), text(), raised, flags());
}

void TextLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const double raisedBy = lift();
    painter.translate(0, -raisedBy);
    drawFittedText(painter, QRectF(contentsRect()).adjusted(0, 0, 0, raisedBy), flags(), text());
}

} // namespace desktop
