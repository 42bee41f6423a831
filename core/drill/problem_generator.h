#pragma once

#include "core/chance/random_draw.h"

#include <array>
#include <cstdint>
#include <string>

namespace drill {

// One term as the problem writes it, such as "-(- 5)", and the value it stands for.
struct Term {
    std::string written;
    std::int16_t value = 0;
};

struct Problem {
    std::int16_t termCount = 0;  // 2 ... 5
    std::array<Term, 5> terms{}; // terms past termCount stay empty and 0
};

// The kind of problems a run asks: its number is the drill's shurui, 0 before any start. Every
// kind but Basic draws its term count.
enum class ProblemKind : std::int16_t { None = 0, Standard = 1, Basic = 2 };

// The term for magnitude d (0 ... 9) and selector s (0 ... 9): the first row of the term table
// whose test holds.
Term writeTerm(int d, int s);

// Draws five magnitudes, then the term count (all kinds but Basic), then one selector per term.
Problem generateProblem(ProblemKind kind, outside::RandomSource& random);

} // namespace drill
