#include "card_sum_demo.h"

#include "card_pictures.h"
#include "colours.h"
#include "number_text.h"

namespace menu_demo {

using display::PicturePanel;

CardSumDemo::CardSumDemo(display::RandomSource& random, CardPlaces cardPlaces, NumberCells cells)
    : random_(random), cardPlaces_(cardPlaces), cells_(cells) {}

void CardSumDemo::tick() {
    std::array<float, 4> fuda{}; // fuda[1..3]: the three card values; fuda[0] stays 0
    for (int k = 1; k <= 3; ++k) {
        fuda[k] = static_cast<float>(display::drawIndex(random_, 11) - 5);
    }
    for (PicturePanel* cell : cells_) {
        cell->clear();
    }
    for (int k = 1; k <= 3; ++k) {
        cardPlaces_[k - 1]->setPicture(&display::card(static_cast<int>(fuda[k])));
    }
    for (int j = 0; j < 3; ++j) {
        const long value = static_cast<long>(fuda[j + 1]);
        PicturePanel& cell = *cells_[j];
        cell.setTextColour(display::colours::forSign(value));
        cell.printLine(QString::fromStdString(display::signedText(value)));
    }
    cells_[3]->printLine(QStringLiteral("＝"));
    const float sum = fuda[1] + fuda[2] + fuda[3];
    cells_[4]->printLine(QString::fromStdString(display::numberText(static_cast<long>(sum))));
}

} // namespace menu_demo
