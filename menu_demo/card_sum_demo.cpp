#include "menu_demo/card_sum_demo.h"

#include "display/card_pictures.h"
#include "display/number_text.h"

namespace menu_demo {

using display::PicturePanel;

CardSumDemo::CardSumDemo(outside::RandomSource& random, CardPlaces cardPlaces, NumberCells cells)
    : random_(random), cardPlaces_(cardPlaces), cells_(cells) {}

void CardSumDemo::tick() {
    std::array<float, 4> fuda{}; // fuda[1..3]: the three card values; fuda[0] stays 0
    for (int k = 1; k <= 3; ++k) {
        fuda[k] = static_cast<float>(chance::drawIndex(random_, 11) - 5);
    }
    for (PicturePanel* cell : cells_) {
        cell->clear();
    }
    for (int k = 1; k <= 3; ++k) {
        cardPlaces_[k - 1]->setPicture(&display::card(static_cast<int>(fuda[k])));
    }
    for (int j = 0; j < 3; ++j) {
        cells_[j]->printSigned(static_cast<long>(fuda[j + 1]));
    }
    cells_[3]->printLine(QStringLiteral("＝"));
    const float sum = fuda[1] + fuda[2] + fuda[3];
    cells_[4]->printLine(QString::fromStdString(numbers::numberText(static_cast<long>(sum))));
}

} // namespace menu_demo
