#include "desktop/kit/picture_panel.h"

#include "desktop/kit/card_pictures.h"
#include "desktop/kit/fitted_text.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>
#include <QtWidgets/qdrawutil.h>

namespace desktop {

namespace {
QString qt(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
} // namespace

PicturePanel::PicturePanel(panels::Panel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    model_.setObserver(this);
}

PicturePanel::~PicturePanel() {
    model_.setObserver(nullptr);
}

std::vector<PicturePanel::ShownLine> PicturePanel::lines() const {
    std::vector<ShownLine> shownLines;
    for (const panels::PrintedLine& line : model_.lines()) {
        shownLines.push_back({qt(line.text), QColor::fromRgb(line.colour), line.top, line.stretch});
    }
    return shownLines;
}

QStringList PicturePanel::texts() const {
    QStringList result;
    for (const panels::PrintedLine& line : model_.lines()) {
        result << qt(line.text);
    }
    return result;
}

QColor PicturePanel::background() const {
    return QColor::fromRgb(model_.background());
}

QColor PicturePanel::textColour() const {
    return QColor::fromRgb(model_.textColour());
}

QRect PicturePanel::innerRect() const {
    const layout::Rect inner = model_.innerRect();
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
    return qt(model_.spokenText());
}

void PicturePanel::shownChanged() {
    // A handler often clears a panel and prints the same again: look once it has run.
    if (checkPending_) {
        return;
    }
    checkPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            checkPending_ = false;
            if (shown() != drawn_) {
                update();
            }
        },
        Qt::QueuedConnection);
}

void PicturePanel::spokenChanged() {
    emit spokenTextChanged();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void PicturePanel::paintEvent(QPaintEvent*) {
    drawn_ = shown();
    QPainter painter(this);
    if (border() == layout::Border::Sunken) {
        qDrawWinPanel(&painter, rect(), palette(), true);
    }
    const QRect inner = innerRect();
    painter.fillRect(inner, background());
    painter.setClipRect(inner);
    if (const cards::Card* card = picture()) {
        paintCard(painter, *card, inner.topLeft(), background());
    }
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
