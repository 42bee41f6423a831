#pragma once

#include <set>
#include <string>
#include <string_view>

// The drill's keyboard: keys do what the on-screen key of the same meaning does.
namespace drill {

// A key press as the face reports it.
struct KeyPress {
    enum class Named { Other, Backspace, Delete, Return, Enter, Escape };
    Named named = Named::Other;
    std::string text{};       // the character typed, in UTF-8; empty for keys that type none
    unsigned code = 0;        // the physical key, as the window system numbers it; 0 where unknown
    bool withCommand = false; // Control, Alt or Meta held: a shortcut, not typing
    bool autoRepeat = false;  // sent again by the system while the key is held down
    unsigned long time = 0;   // when, in the window system's milliseconds; 0 where unknown
};

// What the drill makes of a key press.
struct KeyOutcome {
    const char* button = nullptr; // click this button, and show it pressed
    bool taken = false;           // the drill has used the key (also when it does nothing)
};

KeyOutcome outcomeOf(const KeyPress& key);

// The drill's keyboard over time: a key held down acts once. A press and its release are paired by
// the physical key where the face knows it, since their texts may differ: Shift let go first makes
// the release of "+" an "=" on a US keyboard and a ";" on a Japanese one. Where no key code is
// known, by the text typed. Window systems repeat a held key in different ways: a press flagged as
// repeated; another press of a key that was never let go; or (X11) a release and a press at the
// same moment: the same window-system time, or, for keys that come with the program's own times, a
// few milliseconds apart. None of them acts. No hand lets a key go and presses it again so fast.
class HeldKeys {
  public:
    static constexpr unsigned long sameMomentMs = 10;
    KeyOutcome press(KeyPress key);
    void release(const KeyPress& key);
    // The window lost the keyboard: keys let go elsewhere are up.
    void forget() { down_.clear(); }

  private:
    std::set<std::string> down_;
    std::string lastReleased_;
    unsigned long releasedAt_ = 0;
};

// The tooltip that names the keyboard key of a button, or an empty text where it has none.
std::string keyboardHint(std::string_view button);
// The same for screen readers, its signs in words.
std::string spokenKeyboardHint(std::string_view button);

} // namespace drill
