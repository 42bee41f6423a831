#include "core/chance/random_draw.h"

#include <algorithm>
#include <cmath>

namespace chance {

int indexFor(double drawn, int n) {
    return std::clamp(static_cast<int>(std::floor(drawn * n)), 0, n - 1);
}

int drawIndex(outside::RandomSource& source, int n) {
    return indexFor(source.draw(), n);
}

double MersenneSequence::draw() {
    // 53 random bits from two 32-bit outputs: always strictly below 1.
    const std::uint64_t high = engine_() >> 5;
    const std::uint64_t low = engine_() >> 6;
    return static_cast<double>((high << 26) | low) * 0x1.0p-53;
}

} // namespace chance
