#pragma once

#include "core/explanation/examples.h"
#include "core/host/buttons.h"
#include "core/host/window.h"
#include "core/panels/panel_set.h"

#include <string_view>

namespace explanation {

// The page of eight worked examples; each button shows its expression, the explanation, the
// expression without brackets and its two cards.
class ExplanationPage final : public host::Window {
  public:
    explicit ExplanationPage(const panels::TextMeasure& measure);

    // A click on the named button; back to the menu is the one request beyond the page.
    host::Request press(std::string_view button) override { return buttons_.press(button); }

    const panels::PanelSet& panels() const override { return panels_; }
    panels::PanelSet& panels() override { return panels_; }

  private:
    void showExample(const Example& example);

    panels::PanelSet panels_;
    panels::Panel& expression_;
    panels::Panel& explanation_;
    panels::Panel& rewritten_;
    panels::Panel& leftCard_;
    panels::Panel& rightCard_;
    host::Buttons buttons_;
};

} // namespace explanation
