#pragma once

#include "core/outside/outside_world.h"
#include "core/panels/text_measure.h"

// The core's seams, answered by the page: its clock, and its fonts measuring text.
namespace web {

class BrowserTimeOfDay final : public outside::TimeOfDay {
  public:
    double secondsSinceMidnight() override;
};

class BrowserTextMeasure final : public panels::TextMeasure {
  public:
    double inkRight(const layout::Font& font, std::string_view text) const override;
    double advance(const layout::Font& font, std::string_view text) const override;
    int lineHeight(const layout::Font& font) const override;
};

} // namespace web
