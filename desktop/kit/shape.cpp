#include "desktop/kit/shape.h"

#include <QPainter>

namespace desktop {

Shape::Shape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFill(const QColor& colour) {
    fill_ = colour;
    update();
}

void Shape::setLineColour(const QColor& colour) {
    lineColour_ = colour;
    update();
}

void Shape::setLineWidth(int width) {
    lineWidth_ = width;
    update();
}

QColor Shape::lineColour() const {
    return lineColour_.value_or(palette().color(QPalette::WindowText));
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect bounds = rect();
    if (fill_) {
        painter.fillRect(bounds, *fill_);
    }
    const int w = std::min({lineWidth_, bounds.width() / 2, bounds.height() / 2});
    if (w <= 0) {
        return;
    }
    const QColor line = lineColour();
    painter.fillRect(QRect(bounds.left(), bounds.top(), bounds.width(), w), line);
    painter.fillRect(QRect(bounds.left(), bounds.bottom() - w + 1, bounds.width(), w), line);
    painter.fillRect(QRect(bounds.left(), bounds.top(), w, bounds.height()), line);
    painter.fillRect(QRect(bounds.right() - w + 1, bounds.top(), w, bounds.height()), line);
}

} // namespace desktop
