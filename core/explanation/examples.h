#pragma once

#include <array>
#include <span>

namespace explanation {

// One worked example: what its button shows on the page. The button's caption is in the layout.
struct Example {
    const char* button;
    const char* expression;
    std::span<const char* const> explanationLines; // printed after the heading "＜説明＞"
    const char* rewritten;
    int leftCard;
    int rightCard;
};

extern const std::array<Example, 8> examples;

} // namespace explanation
