#pragma once

#include "core/host/window.h"
#include "core/layout/control_table.h"
#include "core/outside/outside_world.h"
#include "core/panels/text_measure.h"
#include "core/record/run_record.h"

#include <memory>
#include <span>
#include <string_view>

// The program's windows as they stand together, each a row: where it opens over the menu, how it
// takes input and what ends it. The session reads these and tests no window's name or type.
namespace session {

// What a window is made with as it opens: the program's one random sequence, the time of day, the
// font's measures and the run's record.
struct MadeWith {
    outside::RandomSource& random;
    outside::TimeOfDay& timeOfDay;
    const panels::TextMeasure& measure;
    record::RunRecord& record;
};

struct WindowPlace {
    const layout::WindowLayout* window;
    std::unique_ptr<host::Window> (*make)(const MadeWith&);
    int x = 0;
    int y = 0;
    bool modal = false;        // the windows below take no input until it closes
    int timerMs = 0;           // its timer's interval; 0: no timer
    bool closeBoxEnds = false; // its close box ends the program; else it closes the window
    bool escapeCloses = false; // Escape closes it, as its close box does
    bool takesKeys = false;    // keys of its own press its buttons (to screen readers, a toolbar)
};

// Every window of the program, the menu first.
std::span<const WindowPlace> windowPlaces();
// The place of the window of that name; nullptr for no window of the program.
const WindowPlace* placeOf(std::string_view window);

// The title bar the page draws above each window's client area (on the desktop the window
// manager draws its own): its height in pixels, and its close box's caption and spoken name.
struct PageTitleBar {
    int height;
    std::string_view closeCaption;
    std::string_view closeSpoken;
};
inline constexpr PageTitleBar pageTitleBar{24, "×", "閉じる"};

// The page's area that holds every window at its place, its title bar included.
layout::Size stageSize();

} // namespace session
