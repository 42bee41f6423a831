#pragma once

#include "core/panels/text_measure.h"

#include <string>
#include <unordered_map>

namespace desktop {

// Text measured in the fonts the desktop draws with: the ink of the glyphs, and Qt's line height.
class QtTextMeasure final : public panels::TextMeasure {
  public:
    double inkRight(const layout::Font& font, std::string_view text) const override;
    double advance(const layout::Font& font, std::string_view text) const override;
    int lineHeight(const layout::Font& font) const override;

  private:
    // The same few texts are printed again and again (the demonstration's values, the verdicts):
    // each is shaped once. Bounded, as a learner can type answers without end.
    static constexpr std::size_t remembered = 512;
    mutable std::unordered_map<std::string, double> inkRights_;
};

} // namespace desktop
