#pragma once

namespace program {

// Ends the whole program at once, from any window, also from inside a modal one: every window
// goes, no timer fires again, and every running event loop returns with status 0.
void end();

} // namespace program
