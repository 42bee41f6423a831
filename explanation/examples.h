#pragma once

#include <array>
#include <span>

namespace explanation {

// One worked example: what its button shows on the page.
struct Example {
    const char* button;
    const char* caption;
    const char* expression;
    std::span<const char* const> explanationLines; // printed after the heading "＜説明＞"
    const char* rewritten;
    int leftCard;
    int rightCard;
};

extern const std::array<Example, 8> examples;

} // namespace explanation
