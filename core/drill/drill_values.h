#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace drill {

// The values of one practice run; a new drill window starts with all of them at zero. Their
// romanised names are the drill's own vocabulary, glossed here.
struct DrillValues {
    std::string kotae;                 // "answer": the answer typed so far
    std::int16_t seikai = 0;           // "right answer" of the current problem
    float kaishi = 0;                  // "start": time of day the clock was started, in seconds
    std::int16_t keisoku = 0;          // "timing": 1 once a start set the clock going, for good
    std::int16_t shurui = 0;           // "kind": 1 standard, 2 basic, 0 before any start
    std::int16_t bango = 0;            // "number" of the current problem
    std::int16_t seitosu = 0;          // "right count": checks that found the answer right
    std::array<std::int16_t, 6> kou{}; // "terms": the term values; 1 ... 5 used
    std::int16_t kousu = 0;            // "term count" of the current problem
};

// One more, stopping at the largest 16-bit value rather than wrapping to a negative one.
inline std::int16_t countUp(std::int16_t n) {
    return n == INT16_MAX ? n : static_cast<std::int16_t>(n + 1);
}

} // namespace drill
