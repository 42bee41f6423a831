#include "core/cards/card.h"

#include <array>
#include <cstdlib>

namespace cards {

namespace {
constexpr int cardCount = Card::highest - Card::lowest + 1;
}

std::string Card::pictureName() const {
    if (value_ == 0) {
        return "joker";
    }
    return (value_ < 0 ? "minus" : "plus") + std::to_string(std::abs(value_));
}

std::string Card::spokenName() const {
    // Suits as the faces show them: hearts -5, -4, -1; diamonds -3, -2; spades 1, 3, 4; clubs 2, 5.
    // A blank between card and value: a "、" would be read aloud as its name.
    static const char* const names[cardCount] = {
        "ハートの5 マイナス5",      "ハートの4 マイナス4",      "ダイヤの3 マイナス3",
        "ダイヤの2 マイナス2",      "ハートのエース マイナス1", "ジョーカー 0",
        "スペードのエース プラス1", "クラブの2 プラス2",        "スペードの3 プラス3",
        "スペードの4 プラス4",      "クラブの5 プラス5",
    };
    return names[value_ - lowest];
}

const Card& card(int value) {
    static constexpr std::array<Card, cardCount> cards{
        Card(-5), Card(-4), Card(-3), Card(-2), Card(-1), Card(0),
        Card(1),  Card(2),  Card(3),  Card(4),  Card(5),
    };
    if (value < Card::lowest || value > Card::highest) {
        std::abort(); // a card value outside -5 ... +5 is a fault in the caller
    }
    return cards[value - Card::lowest];
}

} // namespace cards
