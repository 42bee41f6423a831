#pragma once

namespace app {

// Standard descriptors closed at start (as some launchers leave them) are opened on /dev/null, so
// that nothing the program or Qt writes to them lands in another file or in the display's socket.
void openClosedStandardDescriptors();

} // namespace app
