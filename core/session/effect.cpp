/*
 * Puts one effect into a line of words, switching on its kind and reading just the fields that
 * kind prints, so a Close with a place or text set still reads as its window's name.
 */
#include "core/session/effect.h"

namespace session {

std::string describe(const Effect& effect) {
    using Kind = Effect::Kind;
    // End carries no window, so the name is read behind a null check.
    const std::string window = effect.window ? effect.window->name : "";
    switch (effect.kind) {
    case Kind::End:
        return "end";
    case Kind::StopTimer:
        return "stop timer " + window;
    case Kind::Close:
        return "close " + window;
    case Kind::Draw:
        return "draw " + window + " " + effect.control;
    case Kind::Announce:
        return "announce " + window + " " + effect.text;
    case Kind::Open:
        return "open " + window + " at " + std::to_string(effect.x) + "," +
               std::to_string(effect.y) + (effect.modal ? " modal" : "");
    case Kind::StartTimer:
        return "start timer " + window + " " + std::to_string(effect.ms);
    case Kind::ShowPressed:
        return "show pressed " + window + " " + effect.control + " " + std::to_string(effect.ms);
    case Kind::Focus:
        return "focus " + window + " " + effect.control + (effect.focusMark ? " marked" : "");
    }
    // Reached only when kind holds a value outside the enumerators.
    return "?";
}

} // namespace session
