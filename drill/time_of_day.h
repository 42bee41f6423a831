#pragma once

namespace drill {

// Where the drill reads the time of day, so tests can set it.
class TimeOfDay {
  public:
    virtual ~TimeOfDay() = default;
    // Seconds since midnight, with a fraction.
    virtual double secondsSinceMidnight() = 0;
};

} // namespace drill
