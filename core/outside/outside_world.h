#pragma once

// The program's two seams to the outside world, chance and the time of day: one of each is owned
// at start-up and handed to whoever needs it, so tests can script them.
namespace outside {

// The program's one source of chance.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // The next value of the sequence, uniform in [0, 1).
    virtual double draw() = 0;
};

// Where the time of day is read.
class TimeOfDay {
  public:
    virtual ~TimeOfDay() = default;
    // Seconds since midnight, with a fraction.
    virtual double secondsSinceMidnight() = 0;
};

} // namespace outside
