#pragma once

#include "core/outside/outside_world.h"

#include <QTime>

namespace app {

// The local time of day from the system clock.
class SystemTimeOfDay final : public outside::TimeOfDay {
  public:
    double secondsSinceMidnight() override {
        return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    }
};

} // namespace app
