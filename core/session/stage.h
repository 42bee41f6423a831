#pragma once

#include "core/layout/control_table.h"

#include <span>
#include <string_view>

// The program's windows as they stand together: where each opens over the menu, whether it keeps
// the windows below from input, and its timer.
namespace session {

struct WindowPlace {
    const layout::WindowLayout* window;
    int x;
    int y;
    bool modal;
    int timerMs; // 0: no timer
};

// Every window of the program, the menu first.
std::span<const WindowPlace> windowPlaces();
// The place of the window of that name; nullptr for no window of the program.
const WindowPlace* placeOf(std::string_view window);

// The area that holds every window at its place.
inline constexpr layout::Size stageSize{792, 569};

} // namespace session
