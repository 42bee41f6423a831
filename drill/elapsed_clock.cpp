/*
 * Turns times of day into whole seconds since a start, and those into minutes and seconds.
 */
#include "elapsed_clock.h"

#include "number_text.h"

#include <algorithm>
#include <cmath>

namespace drill {

namespace {
constexpr double secondsPerDay = 24 * 60 * 60;
}

void ElapsedClock::restart(float start) {
    lastSeen_ = start;
    midnightsPassed_ = 0;
}

long ElapsedClock::elapsed(float start, float now) {
    // A drop of over half a day means midnight has passed: from 86390 to 10 gives 10 - 86390 +
    // 86400 = 20.
    if (now < lastSeen_ - secondsPerDay / 2) {
        ++midnightsPassed_;
    }
    lastSeen_ = now;
    const double seconds =
        std::floor(static_cast<double>(now) - start) + secondsPerDay * midnightsPassed_;
    return std::max(0L, static_cast<long>(seconds));
}

std::string clockText(long seconds) {
    const long m = seconds / 60;
    const long s = seconds - 60 * m;
    return display::numberText(m) + "分" + display::numberText(s) + "秒";
}

} // namespace drill
