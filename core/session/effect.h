#pragma once

#include "core/layout/control_table.h"

#include <string>
#include <vector>

// What a face does in answer to one input: a list of effects, performed in the order given. The
// order is part of the promise, and the session keeps it for every input:
//
//   End                      the program ends: the face shows so while its windows still stand,
//                            so that the focus moves there before the focused window goes;
//   StopTimer, Close         each window that closes, the top one first, its timer stopped before
//                            it goes;
//   Draw ...                 the panels of the windows still open that the input changed;
//   Announce                 what those changes tell screen readers, in one announcement;
//   Open, Draw ..., StartTimer
//                            a window that opens, then every panel of it, then its timer;
//   ShowPressed              the button a key pressed, shown pressed for a moment;
//   Focus                    last: where the keyboard focus goes, once every window it may go to
//                            stands and every window it was in has gone.
namespace session {

// Which device gave the input: a window opened or closed from the keyboard shows where the focus
// went at once, as the desktop does; from a pointer, the focus mark follows the platform's rule.
enum class Device { Pointer, Keyboard };

struct Effect {
    enum class Kind { End, StopTimer, Close, Draw, Announce, Open, StartTimer, ShowPressed, Focus };

    Kind kind;
    const layout::WindowLayout* window = nullptr; // every effect but End names its window
    std::string control{};  // Draw: the panel; ShowPressed and Focus: the button
    std::string text{};     // Announce: the words
    int x = 0;              // Open: the window's place on the stage
    int y = 0;              //
    bool modal = false;     // Open: the windows below take no input until it closes
    int ms = 0;             // StartTimer: its interval; ShowPressed: how long it shows
    bool focusMark = false; // Focus: the focus is shown at once

    friend bool operator==(const Effect&, const Effect&) = default;
};

// The answer to one input.
struct Reply {
    std::vector<Effect> effects;
    // A key the program used (also where it did nothing with it): the face keeps it from the
    // platform's own handling.
    bool keyTaken = false;
};

// Effects as one line of words, for tests and messages: "open Form1 at 16,39 modal".
std::string describe(const Effect& effect);

} // namespace session
