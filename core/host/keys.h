#pragma once

#include <set>
#include <string>

// Keys as every window of the program gets them.
namespace host {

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

// What a window makes of a key press.
struct KeyOutcome {
    const char* button = nullptr; // click this button, and show it pressed
    bool taken = false;           // the window has used the key (also when it does nothing)
};

// The keyboard over time: which keys are held down. A press and its release are paired by the
// physical key where the face knows it, since their texts may differ: Shift let go first makes the
// release of "+" an "=" on a US keyboard and a ";" on a Japanese one. Where no key code is known,
// by the text typed. Window systems repeat a held key in different ways: a press flagged as
// repeated; another press of a key that was never let go; or (X11) a release and a press at the
// same moment: the same window-system time, or, for keys that come with the program's own times, a
// few milliseconds apart. Each of them is a repeat. No hand lets a key go and presses it again so
// fast.
class HeldKeys {
  public:
    static constexpr unsigned long sameMomentMs = 10;
    // The press as it is meant: flagged as a repeat where the key is in fact held down.
    KeyPress press(KeyPress key);
    void release(const KeyPress& key);
    // The window lost the keyboard: keys let go elsewhere are up.
    void forget() { down_.clear(); }

  private:
    std::set<std::string> down_;
    std::string lastReleased_;
    unsigned long releasedAt_ = 0;
};

} // namespace host
