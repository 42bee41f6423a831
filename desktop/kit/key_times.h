#pragma once

class QKeyEvent;

// When each key was pressed or let go, in the window system's milliseconds. A screen reader's
// bridge may hold keys back and pass them on to the window later without their times; under X11
// the times are read as the keys arrive, before any bridge, and found again for the keys passed
// on. Where no time is known, the program's own clock stands in.
namespace desktop::key_times {

// Starts reading the window system's key events; once, after the application object exists.
void watch();

// The time of the key event: its own, the one read as it arrived, or the program's clock.
unsigned long timeOf(const QKeyEvent& event);

} // namespace desktop::key_times
