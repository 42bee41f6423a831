#pragma once

#include "layout_table.h"

#include <array>
#include <span>

namespace drill {

extern const display::WindowLayout drillWindow;
extern const std::span<const display::ControlRow> drillControls;

struct KeypadKey {
    const char* name;
    const char* appends; // plain one-byte characters, whatever the caption shows
};
extern const std::array<KeypadKey, 12> keypad;

// The term panels and the hint cells, in term order.
extern const std::array<const char*, 5> termPanels;
extern const std::array<const char*, 5> hintCells;

} // namespace drill
