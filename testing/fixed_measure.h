#pragma once

#include "core/panels/text_measure.h"

#include <string_view>

// Text measured as a face with a monospaced font would: every character as wide as half the font's
// pixels, every line as high as the font's pixels and an eighth. Enough to see the panels' rules
// without a window system.
class FixedMeasure final : public panels::TextMeasure {
  public:
    double inkRight(const layout::Font& font, std::string_view text) const override {
        int characters = 0;
        for (const char byte : text) {
            characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80; // UTF-8 lead bytes
        }
        return characters * characterWidth(font);
    }
    double advance(const layout::Font& font, std::string_view text) const override {
        return inkRight(font, text);
    }
    int lineHeight(const layout::Font& font) const override {
        return font.pixels() + font.pixels() / 8;
    }
    static double characterWidth(const layout::Font& font) { return font.pixels() / 2.0; }
};
