#pragma once

#include "core/host/keys.h"
#include "core/host/window.h"
#include "core/outside/outside_world.h"
#include "core/panels/panel_set.h"
#include "core/session/effect.h"

#include <memory>
#include <optional>
#include <string_view>

// One run of the program, whatever face shows it: the open windows and their order, which one is
// on top and which button opened it, the keys held down, and whether the program has ended. Every
// input comes in here and goes out as the effects a face performs (see effect.h); a face decides
// nothing.
namespace session {

class Session {
  public:
    Session(outside::RandomSource& random, outside::TimeOfDay& timeOfDay,
            const panels::TextMeasure& measure);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The menu, with nothing shown until its first tick; a run still open is closed first.
    Reply start(Device by = Device::Pointer);
    // A click on a button, or a key that presses it (Space, Return on a focused button).
    Reply press(std::string_view window, std::string_view button, Device by);
    // The window's close box.
    Reply closeBox(std::string_view window, Device by);
    // A key pressed and let go in the window on top.
    Reply keyDown(const host::KeyPress& key);
    Reply keyUp(const host::KeyPress& key);
    // The window's timer.
    Reply tick(std::string_view window);
    // The program's windows lost the keyboard: keys let go elsewhere are up.
    Reply focusLost();

    // The panels of an open window, to draw; nullptr where no window of that name is open.
    const panels::PanelSet* panelsOf(std::string_view window) const;
    bool isOpen(std::string_view window) const;
    // The window that takes input; nullptr before the start and after the end.
    const layout::WindowLayout* top() const;
    bool ended() const;
    // The open window of that name; nullptr where none is open.
    const host::Window* window(std::string_view name) const;
    // The record of the run that has ended; nothing before its end or after a new start.
    std::optional<record::Summary> endedRun() const;

  private:
    struct Run;
    std::unique_ptr<Run> run_;
    outside::RandomSource& random_;
    outside::TimeOfDay& timeOfDay_;
    const panels::TextMeasure& measure_;
};

} // namespace session
