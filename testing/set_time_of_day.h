#pragma once

#include "core/outside/outside_world.h"

#include <cmath>

// A time of day that tests set and move by hand.
class SetTimeOfDay final : public outside::TimeOfDay {
  public:
    explicit SetTimeOfDay(double now = 36000.0) : now(now) {}
    double secondsSinceMidnight() override { return now; }
    // Moves on by that many seconds, past midnight into the next day.
    void pass(double seconds) { now = std::fmod(now + seconds, 86400.0); }

    double now;
};
