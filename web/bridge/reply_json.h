#pragma once

#include "core/session/effect.h"

#include <string>

namespace web {

// The session's answer to one input as the page performs it: {"taken": the key was used,
// "effects": [...]}, each effect {"do": "end" | "stopTimer" | "close" | "draw" | "announce" |
// "open" | "startTimer" | "showPressed" | "focus", "window", ...} in the session's order. A draw
// carries what the panel shows then: its lines (text, colour, top, stretch), its card, what a
// screen reader hears of it and whether another panel speaks for it.
// The start's answer also gives the stage's size, "stage": [width, height], and the title of the
// window it opened, the menu, which names the page: "title".
std::string replyJson(const session::Reply& reply, const layout::WindowLayout* started = nullptr);

} // namespace web
