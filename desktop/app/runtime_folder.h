#pragma once

namespace app {

// Keeps the window system from making a runtime folder: points it at the session's (or the login
// manager's) where XDG_RUNTIME_DIR names none, and at nowhere where there is none.
void noFolderMade();

// Whether noFolderMade found no folder and so named none: Qt's warnings of it are expected.
bool runtimeFolderWithheld();

} // namespace app
