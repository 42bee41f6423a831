#include "desktop/kit/caption_button.h"

#include "core/panels/caption_lines.h"
#include "desktop/kit/fitted_text.h"

#include <QKeyEvent>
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
        return rect().adjusted(panels::buttonCaptionInset, 0, -panels::buttonCaptionInset, 0);
    }
    return padded;
}

double CaptionButton::captionStretch() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return neededStretch(QFontMetricsF(font()), text(), captionArea(option).size(), captionFlags);
}

namespace {

// A black ring 2 px wide over the button's edge: far above 3:1 against the light button face
// around it, and seen from the moment a window opens, not only after Tab.
void drawFocusMark(QPainter& painter, const QRect& ring) {
    constexpr int width = 2;
    const QColor black(0, 0, 0);
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), width), black);
    painter.fillRect(QRect(ring.left(), ring.bottom() - width + 1, ring.width(), width), black);
    painter.fillRect(QRect(ring.left(), ring.top(), width, ring.height()), black);
    painter.fillRect(QRect(ring.right() - width + 1, ring.top(), width, ring.height()), black);
}

// Enter presses the button it reaches, as Space does; a key held down presses once.
class EnterPresses final : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
            return false;
        }
        if (!key->isAutoRepeat()) {
            static_cast<QPushButton*>(watched)->animateClick();
        }
        return true;
    }
};

} // namespace

void enterPressesFocusedButton(QWidget& window) {
    auto* filter = new EnterPresses(&window);
    for (CaptionButton* button : window.findChildren<CaptionButton*>()) {
        button->installEventFilter(filter);
    }
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect area = captionArea(option);
    option.text.clear();
    // The style's own focus mark is a faint 1-px line, drawn only after Tab: ours is drawn instead.
    const bool focused = option.state & QStyle::State_HasFocus;
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButton, option); // bevel, no text
    if (focused) {
        drawFocusMark(painter, rect());
    }

    if (isDown()) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    drawFittedText(painter, area, captionFlags, text());
}

} // namespace desktop
