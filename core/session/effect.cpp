/*
 * Reads effects by kind through std::visit: windowOf finds the window an effect names, and
 * describe builds its line of words on top of that.
 */
#include "core/session/effect.h"

namespace session {

const layout::WindowLayout* windowOf(const Effect& effect) {
    return std::visit(
        Each{[](const effects::End&) -> const layout::WindowLayout* { return nullptr; },
             [](const auto& named) -> const layout::WindowLayout* { return named.window; }},
        effect);
}

std::string describe(const Effect& effect) {
    using namespace effects;
    // End names no window, so the name stays empty there and its handler leaves it out.
    const std::string window = windowOf(effect) ? windowOf(effect)->name : "";
    // With no generic handler here, a new kind of effect does not compile until it is given its
    // words. std::visit also needs one return type from all handlers, hence the std::string
    // spelled out for End.
    return std::visit(
        Each{
            [](const End&) -> std::string { return "end"; },
            [&](const StopTimer&) { return "stop timer " + window; },
            [&](const Close&) { return "close " + window; },
            [&](const Draw& draw) { return "draw " + window + " " + draw.panel->row().name; },
            [&](const Announce& announce) { return "announce " + window + " " + announce.words; },
            [&](const Open& open) {
                return "open " + window + " at " + std::to_string(open.x) + "," +
                       std::to_string(open.y) + (open.modal ? " modal" : "");
            },
            [&](const StartTimer& timer) {
                return "start timer " + window + " " + std::to_string(timer.intervalMs);
            },
            [&](const ShowPressed& shown) {
                return "show pressed " + window + " " + shown.button + " " +
                       std::to_string(shown.forMs);
            },
            [&](const Focus& focus) {
                return "focus " + window + " " + focus.button + (focus.marked ? " marked" : "");
            },
        },
        effect);
}

} // namespace session
