#pragma once

#include <string>

namespace drill {

// Seconds since a run was started, from the time of day. Counts the midnights it sees pass (the
// time of day falling back by more than half a day), so a run across midnight or longer than a
// 16-bit count of seconds still shows its true length, never a negative one.
class ElapsedClock {
  public:
    // A run starts at this time of day.
    void restart(float start);
    // Whole seconds from the start to now; call on every tick so no midnight goes unseen.
    long elapsed(float now);

  private:
    float start_ = 0;
    float lastSeen_ = 0;
    long midnightsPassed_ = 0;
};

// " m分 s秒", such as " 2分 15秒".
std::string clockText(long seconds);

} // namespace drill
