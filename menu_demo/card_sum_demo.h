#pragma once

#include "display/picture_panel.h"
#include "display/random_draw.h"

#include <array>

namespace menu_demo {

// The card model at work on the menu: each tick draws three cards, shows their faces, their values
// coloured by sign, "＝" and the sum.
class CardSumDemo {
  public:
    using CardPlaces = std::array<display::PicturePanel*, 3>;
    using NumberCells = std::array<display::PicturePanel*, 5>; // three values, "＝", the sum

    CardSumDemo(outside::RandomSource& random, CardPlaces cardPlaces, NumberCells cells);

    void tick();

  private:
    outside::RandomSource& random_;
    CardPlaces cardPlaces_;
    NumberCells cells_;
};

} // namespace menu_demo
