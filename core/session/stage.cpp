#include "core/session/stage.h"

#include "core/drill/drill.h"
#include "core/drill/drill_layout.h"
#include "core/explanation/explanation_layout.h"
#include "core/menu/menu.h"
#include "core/menu/menu_layout.h"

#include <array>

namespace session {

namespace {
// The drill stands a little below and to the right of the menu's top-left, where its title bar
// shows; the explanation page covers the menu.
const std::array<WindowPlace, 3> places{{
    {&menu::menuWindow, 0, 0, false, menu::Menu::demoIntervalMs},
    {&explanation::explanationWindow, 0, 0, true, 0},
    {&drill::drillWindow, 16, 39, true, drill::Drill::clockIntervalMs},
}};
} // namespace

std::span<const WindowPlace> windowPlaces() {
    return places;
}

const WindowPlace* placeOf(std::string_view window) {
    for (const WindowPlace& place : places) {
        if (window == place.window->name) {
            return &place;
        }
    }
    return nullptr;
}

} // namespace session
