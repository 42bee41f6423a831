#pragma once

// What a window's button asks beyond the window itself; the session acts on it once the button's
// handler has returned.
namespace host {

enum class Request {
    None,
    OpenExplanation, // the explanation page over this window
    OpenDrill,       // the drill over this window
    CloseWindow,     // this window, discarding it and all it holds
    EndProgram,      // the whole program, from any window
};

} // namespace host
