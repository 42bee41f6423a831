#pragma once

#include <string_view>

// What a window's handlers ask of the face that shows it: the steps that reach beyond the window.
namespace host {

enum class Window { Explanation, Drill };

class WindowHost {
  public:
    virtual ~WindowHost() = default;
    // Opens a new window of that kind over this one and waits until it is closed.
    virtual void openWindow(Window window) = 0;
    // Closes this window, which discards it and all it holds.
    virtual void closeWindow() = 0;
    // Ends the whole program at once, from any window.
    virtual void endProgram() = 0;
    // Tells screen readers, wherever their focus is, what an input changed: one announcement.
    virtual void announce(std::string_view text) = 0;
};

} // namespace host
