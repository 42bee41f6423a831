#pragma once

#include "core/layout/control_table.h"

// The three colours the handlers choose at run time; all others come from the layout tables.
namespace colours {

inline constexpr layout::Rgb black = 0x000000;
inline constexpr layout::Rgb lightBlue = 0x0000FF;
inline constexpr layout::Rgb lightRed = 0xFF0000;

// black for zero and positives, light red for negatives: the colour of a signed number.
inline constexpr layout::Rgb forSign(long x) {
    return x < 0 ? lightRed : black;
}

} // namespace colours
