#pragma once

#include "core/host/buttons.h"
#include "core/host/window.h"
#include "core/menu/card_sum_demo.h"
#include "core/outside/outside_world.h"
#include "core/panels/panel_set.h"

#include <string_view>

namespace menu {

// The start-up window: the card-sum demonstration and the way to the explanation page, the drill
// and the end of the program.
class Menu final : public host::Window {
  public:
    Menu(outside::RandomSource& random, const panels::TextMeasure& measure);

    // A click on the named button: the window it opens, or the end.
    host::Request press(std::string_view button) override { return buttons_.press(button); }
    // Timer1, every 2000 ms from the moment the window exists: a new set of three cards.
    void tick() override { demo_.tick(); }
    static constexpr int demoIntervalMs = 2000;

    const panels::PanelSet& panels() const override { return panels_; }
    panels::PanelSet& panels() override { return panels_; }

  private:
    panels::PanelSet panels_;
    CardSumDemo demo_;
    host::Buttons buttons_;
};

} // namespace menu
