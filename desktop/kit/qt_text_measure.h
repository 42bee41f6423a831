#pragma once

#include "core/panels/text_measure.h"

namespace desktop {

// Text measured in the fonts the desktop draws with: the ink of the glyphs, and Qt's line height.
class QtTextMeasure final : public panels::TextMeasure {
  public:
    double inkRight(const layout::Font& font, std::string_view text) const override;
    int lineHeight(const layout::Font& font) const override;
};

} // namespace desktop
