#pragma once

#include "core/host/request.h"
#include "core/panels/panel_set.h"

#include <string_view>

namespace host {

// What the session asks of every window of the program: its panels, to draw; a press of one of
// its buttons; and its timer's tick, where its place on the stage gives it a timer.
class Window {
  public:
    Window() = default;
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    virtual const panels::PanelSet& panels() const = 0;
    virtual panels::PanelSet& panels() = 0;
    // A click on the named button: what it asks beyond the window, if anything.
    virtual Request press(std::string_view button) = 0;
    virtual void tick() {}
};

} // namespace host
