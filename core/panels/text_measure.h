#pragma once

#include "core/layout/control_table.h"

#include <string_view>

namespace panels {

// How a face's fonts measure text: the one thing about text that only a face can know.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    // Where the ink of one line of UTF-8 text, drawn from x = 0, ends on the right, in pixels.
    virtual double inkRight(const layout::Font& font, std::string_view text) const = 0;
    // How far one line of UTF-8 text moves the pen to the right, in pixels: what a line of
    // wrapped text is measured by.
    virtual double advance(const layout::Font& font, std::string_view text) const = 0;
    // How far one printed line moves the print position down, in whole pixels.
    virtual int lineHeight(const layout::Font& font) const = 0;
};

// The narrowest horizontal scale the program prints at: text that would be cut at the edge of its
// control is condensed just enough to fit, down to this floor where the glyphs stay legible.
inline constexpr double narrowestStretch = 0.6;

// The horizontal scale at which a line whose ink ends at inkRight fits in width: 1 where it fits
// as it is, below narrowestStretch where even the floor does not fit.
inline double neededStretch(double inkRight, double width) {
    return inkRight <= width ? 1.0 : width / inkRight;
}

// The scale a line is drawn at: the needed one, but never below the floor.
inline double drawnStretch(double needed) {
    return needed < narrowestStretch ? narrowestStretch : needed;
}

} // namespace panels
