#pragma once

#include "time_of_day.h"

#include <QTime>

namespace app {

// The local time of day from the system clock.
class SystemTimeOfDay final : public drill::TimeOfDay {
  public:
    double secondsSinceMidnight() override {
        return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    }
};

} // namespace app
