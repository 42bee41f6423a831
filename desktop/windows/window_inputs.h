#pragma once

#include <string_view>

class QKeyEvent;

namespace desktop {

// Where a window passes what the pupil does in it; what to do comes back from the session.
class WindowInputs {
  public:
    virtual ~WindowInputs() = default;
    virtual void pressed(std::string_view window, std::string_view button) = 0;
    // The window's close box (or the window system's way to close it).
    virtual void closeBox(std::string_view window) = 0;
    // Whether the program used the key; else the window takes it as any window does.
    virtual bool keyDown(const QKeyEvent& event) = 0;
    virtual void keyUp(const QKeyEvent& event) = 0;
};

} // namespace desktop
