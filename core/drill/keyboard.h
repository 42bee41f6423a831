#pragma once

#include "core/host/keys.h"

#include <string>
#include <string_view>

// The drill's keyboard: keys do what the on-screen key of the same meaning does.
namespace drill {

// What the drill makes of a key press: the on-screen key of the same meaning, pressed once however
// long the key is held.
host::KeyOutcome outcomeOf(const host::KeyPress& key);

// The tooltip that names the keyboard key of a button, or an empty text where it has none.
std::string keyboardHint(std::string_view button);
// The same for screen readers, its signs in words.
std::string spokenKeyboardHint(std::string_view button);

} // namespace drill
