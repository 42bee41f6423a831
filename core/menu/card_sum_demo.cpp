#include "core/menu/card_sum_demo.h"

#include "core/cards/card.h"
#include "core/chance/random_draw.h"
#include "core/numbers/number_text.h"

namespace menu {

using panels::Panel;

CardSumDemo::CardSumDemo(outside::RandomSource& random, CardPlaces cardPlaces, NumberCells cells)
    : random_(random), cardPlaces_(cardPlaces), cells_(cells) {}

void CardSumDemo::tick() {
    std::array<float, 4> fuda{}; // fuda[1..3]: the three card values; fuda[0] stays 0
    for (int k = 1; k <= 3; ++k) {
        fuda[k] = static_cast<float>(chance::drawIndex(random_, 11) - 5);
    }
    for (Panel* cell : cells_) {
        cell->clear();
    }
    for (int k = 1; k <= 3; ++k) {
        cardPlaces_[k - 1]->setPicture(&cards::card(static_cast<int>(fuda[k])));
    }
    for (int j = 0; j < 3; ++j) {
        cells_[j]->printSigned(static_cast<long>(fuda[j + 1]));
    }
    cells_[3]->printLine("＝");
    const float sum = fuda[1] + fuda[2] + fuda[3];
    cells_[4]->printLine(numbers::numberText(static_cast<long>(sum)));
}

} // namespace menu
