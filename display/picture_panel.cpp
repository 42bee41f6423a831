/*
 * Keeps what a panel shows as printed lines plus an optional picture, paints from that record and
 * reports changes to screen readers. printLine measures and stores a line, and paintEvent later
 * replays it; update() only schedules the paint, so several prints can share one. Changes of text
 * or picture go through announceChange, which speaks for the panel itself or for the first of a
 * group read together.
 */
#include "display/picture_panel.h"

#include "display/card_pictures.h"
#include "display/colours.h"
#include "display/fitted_text.h"
#include "display/number_text.h"

#include <QAccessible>
#include <QPainter>
#include <QtWidgets/qdrawutil.h>

namespace display {

namespace {
constexpr int sunkenBorderWidth = 2;
}

PicturePanel::PicturePanel(QWidget* parent) : QWidget(parent) {
    // Qt no longer erases the widget before painting, so paintEvent must cover every pixel itself:
    // the border and the inner fill do that together.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PicturePanel::setBackground(const QColor& colour) {
    background_ = colour;
    update();
}

void PicturePanel::setBorder(Border border) {
    border_ = border;
    update();
}

void PicturePanel::clear() {
    // Noted before the lines go, so clearing a panel without text announces nothing.
    const bool hadText = !lines_.empty();
    lines_.clear();
    printTop_ = 0;
    update();
    if (hadText) {
        announceChange();
    }
}

void PicturePanel::setTextColour(const QColor& colour) {
    textColour_ = colour;
}

void PicturePanel::printLine(const QString& text) {
    // A line that starts below the inner area can never show (there is no scrolling): it only
    // moves the print position, so a panel printed on endlessly keeps no more than it shows.
    if (printTop_ < innerRect().height()) {
        // The stretch is fixed here from the present font, size and border. Set those before
        // printing, because later changes do not refit the lines already kept.
        const double stretch = neededStretch(QFontMetricsF(font()), text, innerRect().width());
        lines_.push_back({text, textColour_, printTop_, stretch});
    }
    printTop_ += lineHeight();
    update();
    announceChange();
}

void PicturePanel::printNumber(long number) {
    printLine(QString::fromStdString(numbers::numberText(number) + " "));
}

void PicturePanel::showNumber(long number) {
    clear();
    printNumber(number);
}

// Prints 3 as "+ 3" in black and -3 as "-3" in light red. The colour stays set for whatever is
// printed next.
void PicturePanel::printSigned(long value) {
    setTextColour(colours::forSign(value));
    printLine(QString::fromStdString(numbers::signedText(value)));
}

void PicturePanel::setPicture(const CardFace* picture) {
    const bool changed = picture != picture_;
    // Only the pointer is kept, so the face must outlive its use here.
    picture_ = picture;
    update();
    if (changed) {
        announceChange();
    }
}

void PicturePanel::setSpokenLabel(const QString& label) {
    spokenLabel_ = label;
}

// For A, B, C, A reads all three, and changes in B or C are announced on A. The span must not be
// empty, and each call adds to the list, so group a set of panels once. The panels point at each
// other without owning.
void PicturePanel::readTogether(std::span<PicturePanel* const> panels) {
    PicturePanel* first = panels.front();
    for (PicturePanel* other : panels.subspan(1)) {
        other->speaker_ = first;
        first->readAlso_.push_back(other);
    }
}

QString PicturePanel::shownText() const {
    if (picture_) {
        return picture_->spokenName();
    }
    // Number padding disappears in speech: the lines " 12 " and "3" are read as "12 3".
    return texts().join(QLatin1Char(' ')).simplified();
}

QString PicturePanel::spokenText() const {
    QStringList parts{spokenLabel_, shownText()};
    for (const PicturePanel* other : readAlso_) {
        parts << other->shownText();
    }
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

void PicturePanel::announceChange() {
    PicturePanel* speaker = speaker_ ? speaker_ : this;
    emit speaker->spokenTextChanged();
    QAccessibleEvent event(speaker, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QStringList PicturePanel::texts() const {
    QStringList result;
    for (const auto& line : lines_) {
        result << line.text;
    }
    return result;
}

int PicturePanel::lineHeight() const {
    return fontMetrics().height();
}

// Measures the ink of the glyphs rather than the line height, so digits whose empty descent hangs
// over the edge still count as whole. With an inner height of 53, ink may end at up to 54.
bool PicturePanel::showsWhole(const PrintedLine& line) const {
    const QFontMetricsF metrics(font());
    const double inkBottom =
        line.top + metrics.ascent() + metrics.tightBoundingRect(line.text).bottom();
    return line.stretch >= narrowestStretch &&
           inkBottom <= innerRect().height() + inkRoundingAllowance;
}

QRect PicturePanel::innerRect() const {
    const int inset = border_ == Border::Sunken ? sunkenBorderWidth : 0;
    return rect().adjusted(inset, inset, -inset, -inset);
}

void PicturePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (border_ == Border::Sunken) {
        qDrawWinPanel(&painter, rect(), palette(), true);
    }
    const QRect inner = innerRect();
    painter.fillRect(inner, background_);
    // Keeps over-long text and the picture off the border.
    painter.setClipRect(inner);
    if (picture_) {
        picture_->paint(painter, inner.topLeft());
    }
    painter.setFont(font());
    const int ascent = fontMetrics().ascent();
    for (const auto& line : lines_) {
        painter.setPen(line.colour);
        const double stretch = drawnStretch(line.stretch);
        painter.save();
        // Moving to the baseline before scaling leaves the start position unscaled; save and
        // restore stop one line's scale from carrying into the next.
        painter.translate(inner.left(), inner.top() + line.top + ascent);
        painter.scale(stretch, 1.0);
        painter.drawText(0, 0, line.text);
        painter.restore();
    }
}

} // namespace display
