#include "desktop/kit/caption_button.h"

#include "desktop/kit/fitted_text.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace desktop {

CaptionButton::CaptionButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setAutoDefault(false);
    // Focus comes by Tab only: a click leaves no button for a later Space to press again.
    setFocusPolicy(Qt::TabFocus);
}

QRect CaptionButton::captionArea(const QStyleOptionButton& option) const {
    const QRect padded = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // Let a long caption use the whole face rather than just the padded content area.
    if (fontMetrics().horizontalAdvance(text()) > padded.width()) {
        return rect().adjusted(2, 0, -2, 0);
    }
    return padded;
}

double CaptionButton::captionStretch() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return neededStretch(QFontMetricsF(font()), text(), captionArea(option).size(), captionFlags);
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect area = captionArea(option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option); // bevel and focus mark, no text

    if (isDown()) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    drawFittedText(painter, area, captionFlags, text());
}

} // namespace desktop
