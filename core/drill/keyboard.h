#pragma once

#include <string>
#include <string_view>

// The drill's keyboard: keys do what the on-screen key of the same meaning does.
namespace drill {

// A key press as the face reports it.
struct KeyPress {
    enum class Named { Other, Backspace, Delete, Return, Enter, Escape };
    Named named = Named::Other;
    std::string text{};       // the character typed, in UTF-8; empty for keys that type none
    bool withCommand = false; // Control, Alt or Meta held: a shortcut, not typing
    bool autoRepeat = false;  // sent again by the system while the key is held down
};

// What the drill makes of a key press.
struct KeyOutcome {
    const char* button = nullptr; // click this button, and show it pressed
    bool taken = false;           // the drill has used the key (also when it does nothing)
};

KeyOutcome outcomeOf(const KeyPress& key);

// The tooltip that names the keyboard key of a button, or an empty text where it has none.
std::string keyboardHint(std::string_view button);

} // namespace drill
