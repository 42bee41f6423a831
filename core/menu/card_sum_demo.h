#pragma once

#include "core/outside/outside_world.h"
#include "core/panels/panel.h"

#include <array>

namespace menu {

// The card model at work on the menu: each tick draws three cards, shows their faces, their values
// coloured by sign, "＝" and the sum.
class CardSumDemo {
  public:
    using CardPlaces = std::array<panels::Panel*, 3>;
    using NumberCells = std::array<panels::Panel*, 5>; // three values, "＝", the sum

    CardSumDemo(outside::RandomSource& random, CardPlaces cardPlaces, NumberCells cells);

    void tick();

  private:
    outside::RandomSource& random_;
    CardPlaces cardPlaces_;
    NumberCells cells_;
};

} // namespace menu
