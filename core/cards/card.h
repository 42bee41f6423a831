#pragma once

#include <string>

// The card picture set: red cards are the negatives, black cards the positives, the joker 0.
namespace cards {

class Card {
  public:
    static constexpr int lowest = -5;
    static constexpr int highest = 5;
    // Every card picture is drawn 108 × 150 px.
    static constexpr int width = 108;
    static constexpr int height = 150;

    int value() const { return value_; }
    // The face's file name without its ending, such as "minus3" or "joker".
    std::string pictureName() const;
    // What a screen reader says of the card: suit, rank and value, such as "ハートの4、−4".
    std::string spokenName() const;

  private:
    friend const Card& card(int value);
    explicit constexpr Card(int value) : value_(value) {}
    int value_;
};

// The card for a value -5 ... +5; any other value is a fault in the caller.
const Card& card(int value);

} // namespace cards
