#pragma once

#include "core/host/keys.h"

#include <string_view>

namespace web {

// What the page's keyboard event says of a key beyond its name and text.
struct KeyFlags {
    bool numberPad = false;   // on the number pad
    bool withCommand = false; // Control, Alt or Meta held
    bool autoRepeat = false;  // sent again while the key is held down
};

// A key as the page's keyboard event names it (KeyboardEvent.key, the character it types, the
// physical key), Enter of the number pad apart. No time: the browsers tell a key the system
// repeats as repeated, never as let go and pressed again, so that a key let go and pressed at once
// (as a script may) is two presses.
host::KeyPress keyPress(std::string_view key, std::string_view text, unsigned code, KeyFlags flags);

} // namespace web
