#pragma once

namespace app {

// Where the session announces no D-Bus session bus, keeps the window system from starting one of
// its own that would outlive the program.
void noPrivateSessionBus();

} // namespace app
