#include "core/session/stage.h"

#include "core/drill/drill.h"
#include "core/drill/drill_layout.h"
#include "core/explanation/explanation_layout.h"
#include "core/explanation/explanation_page.h"
#include "core/menu/menu.h"
#include "core/menu/menu_layout.h"

#include <algorithm>
#include <array>

namespace session {

namespace {

std::unique_ptr<host::Window> makeMenu(const MadeWith& with) {
    return std::make_unique<menu::Menu>(with.random, with.measure);
}
std::unique_ptr<host::Window> makeExplanation(const MadeWith& with) {
    return std::make_unique<explanation::ExplanationPage>(with.measure);
}
std::unique_ptr<host::Window> makeDrill(const MadeWith& with) {
    return std::make_unique<drill::Drill>(with.random, with.timeOfDay, with.measure, with.record);
}

// The menu's close box ends the program, as its 終了する does. The explanation page covers the
// menu; the drill stands a little below and to the right of the menu's top-left, where its title
// bar shows, and takes the keyboard's digits, signs, Return and Backspace.
const std::array<WindowPlace, 3> places{{
    {.window = &menu::menuWindow,
     .make = makeMenu,
     .timerMs = menu::Menu::demoIntervalMs,
     .closeBoxEnds = true},
    {.window = &explanation::explanationWindow,
     .make = makeExplanation,
     .modal = true,
     .escapeCloses = true},
    {.window = &drill::drillWindow,
     .make = makeDrill,
     .x = 16,
     .y = 39,
     .modal = true,
     .timerMs = drill::Drill::clockIntervalMs,
     .takesKeys = true},
}};

} // namespace

std::span<const WindowPlace> windowPlaces() {
    return places;
}

layout::Size stageSize() {
    layout::Size size{0, 0};
    for (const WindowPlace& place : places) {
        size.width = std::max(size.width, place.x + place.window->client.width);
        size.height =
            std::max(size.height, place.y + pageTitleBar.height + place.window->client.height);
    }
    return size;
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
