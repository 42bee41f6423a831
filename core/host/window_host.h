#pragma once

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
};

} // namespace host
