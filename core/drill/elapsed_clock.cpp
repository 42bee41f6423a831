#include "core/drill/elapsed_clock.h"

#include "core/numbers/number_text.h"

#include <algorithm>
#include <cmath>

namespace drill {

namespace {
constexpr double secondsPerDay = 24 * 60 * 60;
}

void ElapsedClock::restart(float start) {
    start_ = start;
    lastSeen_ = start;
    midnightsPassed_ = 0;
}

long ElapsedClock::elapsed(float now) {
    if (now < lastSeen_ - secondsPerDay / 2) {
        ++midnightsPassed_;
    }
    lastSeen_ = now;
    const double seconds =
        std::floor(static_cast<double>(now) - start_) + secondsPerDay * midnightsPassed_;
    return std::max(0L, static_cast<long>(seconds));
}

std::string clockText(long seconds) {
    const long m = seconds / 60;
    const long s = seconds - 60 * m;
    return numbers::numberText(m) + "分" + numbers::numberText(s) + "秒";
}

} // namespace drill
