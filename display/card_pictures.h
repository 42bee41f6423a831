#pragma once

#include <QSize>
#include <QString>

class QPainter;
class QPoint;

namespace display {

// One face of the card picture set: red cards are the negatives, black the positives, the joker 0.
class CardFace {
  public:
    static constexpr QSize size{108, 150};
    static constexpr int lowest = -5;
    static constexpr int highest = 5;

    int value() const { return value_; }
    QString resource() const;
    // What a screen reader says of the card: suit, rank and value, such as "ハートの4、−4".
    QString spokenName() const;
    // Drawn as vectors at the painter's device pixel ratio, so the face stays crisp.
    void paint(QPainter& painter, QPoint topLeft) const;

  private:
    friend const CardFace& card(int value);
    explicit CardFace(int value) : value_(value) {}
    int value_;
};

// The face for a value -5 ... +5.
const CardFace& card(int value);

} // namespace display
