#pragma once

#include "core/layout/control_table.h"
#include "core/panels/panel.h"
#include "core/record/run_record.h"

#include <string>
#include <variant>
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
//
// Every effect but End names its window; what it names stands until the next input.
namespace session {

// Which device gave the input: a window opened or closed from the keyboard shows where the focus
// went at once, as the desktop does; from a pointer, the focus mark follows the platform's rule.
enum class Device { Pointer, Keyboard };

namespace effects {

using layout::WindowLayout;

struct End {
    record::Summary run; // the run's record, for a face that shows it
    friend bool operator==(const End&, const End&) = default;
};
struct StopTimer {
    const WindowLayout* window;
    friend bool operator==(const StopTimer&, const StopTimer&) = default;
};
struct Close {
    const WindowLayout* window;
    friend bool operator==(const Close&, const Close&) = default;
};
// The panel as it now stands, to draw: what it prints, its card, what a screen reader hears.
struct Draw {
    const WindowLayout* window;
    const panels::Panel* panel;
    friend bool operator==(const Draw&, const Draw&) = default;
};
// The words that tell screen readers what the input changed.
struct Announce {
    const WindowLayout* window;
    std::string words;
    friend bool operator==(const Announce&, const Announce&) = default;
};
// At its place on the stage; a modal window keeps the windows below from input until it closes.
struct Open {
    const WindowLayout* window;
    int x;
    int y;
    bool modal;
    friend bool operator==(const Open&, const Open&) = default;
};
struct StartTimer {
    const WindowLayout* window;
    int intervalMs;
    friend bool operator==(const StartTimer&, const StartTimer&) = default;
};
struct ShowPressed {
    const WindowLayout* window;
    std::string button;
    int forMs;
    friend bool operator==(const ShowPressed&, const ShowPressed&) = default;
};
// The focus moves to the button; marked: its mark shows at once.
struct Focus {
    const WindowLayout* window;
    std::string button;
    bool marked;
    friend bool operator==(const Focus&, const Focus&) = default;
};

} // namespace effects

using Effect =
    std::variant<effects::End, effects::StopTimer, effects::Close, effects::Draw, effects::Announce,
                 effects::Open, effects::StartTimer, effects::ShowPressed, effects::Focus>;

// The window an effect names; nullptr for End.
const layout::WindowLayout* windowOf(const Effect& effect);

// The answer to one input.
struct Reply {
    std::vector<Effect> effects;
    // A key the program used (also where it did nothing with it): the face keeps it from the
    // platform's own handling.
    bool keyTaken = false;
};

// Effects as one line of words, for tests and messages: "open Form1 at 16,39 modal".
std::string describe(const Effect& effect);

// Runs the one of the handlers that takes this kind of effect (for std::visit).
template <class... Handlers> struct Each : Handlers... { using Handlers::operator()...; };
template <class... Handlers> Each(Handlers...) -> Each<Handlers...>;

} // namespace session
