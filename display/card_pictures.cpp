/*
 * Maps a card value from -5 to 5 to a shared CardFace, and a face to its SVG resource, spoken name
 * and drawing. card() checks the range once, so the other array lookups index by value minus
 * lowest with no check of their own. The faces and the parsed renderers are function-local
 * statics, so the address of a face from card() stays the same and callers may keep and compare
 * it.
 */
#include "display/card_pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <cstdlib>
#include <memory>

namespace display {

namespace {

constexpr int faceCount = CardFace::highest - CardFace::lowest + 1;

QSvgRenderer& rendererFor(const CardFace& face) {
    // Parsed once, on first use.
    static std::array<std::unique_ptr<QSvgRenderer>, faceCount> renderers;
    // Value -5 uses slot 0, the joker slot 5 and value 5 slot 10.
    auto& renderer = renderers[face.value() - CardFace::lowest];
    if (!renderer) {
        renderer = std::make_unique<QSvgRenderer>(face.resource());
    }
    return *renderer;
}

} // namespace

QString CardFace::resource() const {
    if (value_ == 0) {
        return QStringLiteral(":/cards/joker.svg");
    }
    // The sign becomes a word, hence the absolute value: -4 gives ":/cards/minus4.svg".
    return QStringLiteral(":/cards/%1%2.svg")
        .arg(value_ < 0 ? QStringLiteral("minus") : QStringLiteral("plus"))
        .arg(std::abs(value_));
}

QString CardFace::spokenName() const {
    // Suits as the faces show them: hearts -5, -4, -1; diamonds -3, -2; spades 1, 3, 4; clubs 2, 5.
    static const char* const names[] = {
        "ハートの5、−5",      "ハートの4、−4",   "ダイヤの3、−3",        "ダイヤの2、−2",
        "ハートのエース、−1", "ジョーカー、0",   "スペードのエース、+1", "クラブの2、+2",
        "スペードの3、+3",    "スペードの4、+4", "クラブの5、+5",
    };
    return QString::fromUtf8(names[value_ - lowest]);
}

void CardFace::paint(QPainter& painter, QPoint topLeft) const {
    rendererFor(*this).render(&painter, QRectF(topLeft, size));
}

const CardFace& card(int value) {
    static const std::array<CardFace, faceCount> faces = [] {
        return std::array<CardFace, faceCount>{
            CardFace(-5), CardFace(-4), CardFace(-3), CardFace(-2), CardFace(-1), CardFace(0),
            CardFace(1),  CardFace(2),  CardFace(3),  CardFace(4),  CardFace(5),
        };
    }();
    if (value < CardFace::lowest || value > CardFace::highest) {
        std::abort(); // a card value outside -5 ... +5 is a fault in the caller
    }
    return faces[value - CardFace::lowest];
}

} // namespace display
