#pragma once

#include "core/host/keys.h"
#include "core/host/request.h"
#include "core/panels/panel_set.h"

#include <string_view>

namespace host {

// What the session asks of every window of the program: its panels, to draw; a press of one of
// its buttons; its timer's tick, where its place on the stage gives it a timer; and what it makes
// of a key, where its place gives it keys of its own.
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
    virtual KeyOutcome key(const KeyPress&) { return {}; }
};

} // namespace host
