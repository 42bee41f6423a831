#pragma once

#include "core/layout/control_table.h"

#include <array>

namespace drill {

// The drill window "Form1": every control in its place, with its font, colours and caption.
extern const layout::WindowLayout drillWindow;

// An answer key and the plain one-byte character it types, whatever its caption shows.
struct KeypadKey {
    const char* name;
    const char* appends;
};
extern const std::array<KeypadKey, 12> keypad;

} // namespace drill
