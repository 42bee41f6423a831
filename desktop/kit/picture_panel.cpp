#include "desktop/kit/picture_panel.h"

#include "desktop/kit/card_pictures.h"
#include "desktop/kit/fitted_text.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

namespace desktop {

namespace {

QString qt(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The sunken two-line border of a Windows panel, in whole-pixel fills: the outer line dark at the
// top and left and light at the bottom and right, the inner line the shadow and the midlight.
void drawSunkenBorder(QPainter& painter, const QRect& box, const QPalette& palette) {
    const int x = box.x();
    const int y = box.y();
    const int w = box.width();
    const int h = box.height();
    auto line = [&painter](int left, int top, int width, int height, const QColor& colour) {
        painter.fillRect(left, top, width, height, colour);
    };
    line(x, y, w - 1, 1, palette.dark().color()); // outer top and left
    line(x, y, 1, h - 1, palette.dark().color());
    line(x, y + h - 1, w, 1, palette.light().color()); // outer bottom and right
    line(x + w - 1, y, 1, h, palette.light().color());
    line(x + 1, y + 1, w - 3, 1, palette.shadow().color()); // inner top and left
    line(x + 1, y + 1, 1, h - 3, palette.shadow().color());
    line(x + 1, y + h - 2, w - 2, 1, palette.midlight().color()); // inner bottom and right
    line(x + w - 2, y + 1, 1, h - 2, palette.midlight().color());
}

} // namespace

PicturePanel::PicturePanel(const panels::Panel& model, QWidget* parent)
    : QWidget(parent), row_(model.row()), background_(QColor::fromRgb(model.background())),
      model_(&model), announcedRevision_(model.spokenRevision()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PicturePanel::detach() {
    model_ = nullptr;
}

std::vector<PicturePanel::ShownLine> PicturePanel::lines() const {
    std::vector<ShownLine> shownLines;
    for (const panels::PrintedLine& line : shown().lines) {
        shownLines.push_back({qt(line.text), QColor::fromRgb(line.colour), line.top, line.stretch});
    }
    return shownLines;
}

QStringList PicturePanel::texts() const {
    QStringList result;
    for (const panels::PrintedLine& line : shown().lines) {
        result << qt(line.text);
    }
    return result;
}

QColor PicturePanel::background() const {
    return background_;
}

QColor PicturePanel::textColour() const {
    return model_ ? QColor::fromRgb(model_->textColour()) : QColor(Qt::black);
}

QRect PicturePanel::innerRect() const {
    const layout::Rect inner = panels::innerRectOf(row_);
    return {inner.x, inner.y, inner.width, inner.height};
}

bool PicturePanel::showsWhole(const ShownLine& line) const {
    const QFontMetricsF metrics(font());
    const double inkBottom =
        line.top + metrics.ascent() + metrics.tightBoundingRect(line.text).bottom();
    return line.stretch >= panels::narrowestStretch &&
           inkBottom <= innerRect().height() + inkRoundingAllowance;
}

QString PicturePanel::spokenText() const {
    return model_ ? qt(model_->spokenText()) : QString();
}

void PicturePanel::refresh() {
    if (!model_) {
        return;
    }
    // A handler often clears a panel and prints the same again: nothing to draw then.
    if (shown() != drawn_) {
        update(innerRect()); // the border never changes
    }
    if (model_->spokenRevision() != announcedRevision_) {
        announcedRevision_ = model_->spokenRevision();
        emit spokenTextChanged();
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void PicturePanel::paintEvent(QPaintEvent* event) {
    drawn_ = shown();
    QPainter painter(this);
    const QRect inner = innerRect();
    if (border() == layout::Border::Sunken && !inner.contains(event->rect())) {
        drawSunkenBorder(painter, rect(), palette());
    }
    painter.fillRect(inner, background());
    if (const cards::Card* card = picture()) {
        paintCard(painter, *card, inner.topLeft(), background(), inner.size());
    }
    painter.setClipRect(inner);
    painter.setFont(font());
    const int ascent = fontMetrics().ascent();
    for (const panels::PrintedLine& line : drawn_.lines) {
        painter.setPen(QColor::fromRgb(line.colour));
        painter.save();
        painter.translate(inner.left(), inner.top() + line.top + ascent);
        painter.scale(panels::drawnStretch(line.stretch), 1.0);
        painter.drawText(0, 0, qt(line.text));
        painter.restore();
    }
}

} // namespace desktop
