// The page's way into the core: a few C functions, each taking and giving UTF-8 text.
#include "core/drill/drill_layout.h"
#include "core/drill/keyboard.h"
#include "core/explanation/explanation_layout.h"
#include "core/menu/menu.h"
#include "core/menu/menu_layout.h"
#include "web/bridge/json_writer.h"
#include "web/bridge/layout_json.h"
#include "web/bridge/program.h"

#include <emscripten.h>
#include <memory>
#include <string>

namespace {

std::unique_ptr<web::Program> program;

// The text handed to the page: valid until the next call that hands one.
const char* handOver(std::string text) {
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

drill::KeyPress::Named namedKey(const std::string& name) {
    using Named = drill::KeyPress::Named;
    if (name == "Backspace") {
        return Named::Backspace;
    }
    if (name == "Delete") {
        return Named::Delete;
    }
    if (name == "Return") {
        return Named::Return;
    }
    if (name == "Enter") {
        return Named::Enter;
    }
    if (name == "Escape") {
        return Named::Escape;
    }
    return Named::Other;
}

} // namespace

extern "C" {

// A new run: the menu, with nothing shown until its first tick. Call once the font has loaded.
EMSCRIPTEN_KEEPALIVE void cd_start() {
    program.reset();
    program = std::make_unique<web::Program>();
}

EMSCRIPTEN_KEEPALIVE const char* cd_layout(const char* window) {
    const std::string name = window;
    for (const layout::WindowLayout* layout :
         {&menu::menuWindow, &drill::drillWindow, &explanation::explanationWindow}) {
        if (name == layout->name) {
            return handOver(web::layoutJson(*layout));
        }
    }
    return handOver("null");
}

// How often each window's timer ticks, in milliseconds: the menu's demonstration, the drill's
// clock.
EMSCRIPTEN_KEEPALIVE int cd_interval(const char* window) {
    const std::string name = window;
    if (name == menu::menuWindow.name) {
        return menu::Menu::demoIntervalMs;
    }
    if (name == drill::drillWindow.name) {
        return drill::Drill::clockIntervalMs;
    }
    return 0;
}

EMSCRIPTEN_KEEPALIVE void cd_press(const char* window, const char* button) {
    if (program) {
        program->press(window, button);
    }
}

EMSCRIPTEN_KEEPALIVE void cd_tick(const char* window) {
    if (program) {
        program->tick(window);
    }
}

EMSCRIPTEN_KEEPALIVE void cd_close(const char* window) {
    if (program) {
        program->close(window);
    }
}

EMSCRIPTEN_KEEPALIVE const char* cd_changes() {
    return handOver(program ? program->takeChanges() : "[]");
}

EMSCRIPTEN_KEEPALIVE const char* cd_told() {
    return handOver(program ? program->takeTold() : "[]");
}

// What the drill makes of a key: {"button": name or null, "taken": whether it used the key}.
EMSCRIPTEN_KEEPALIVE const char* cd_key(const char* named, const char* text, int withCommand,
                                        int autoRepeat) {
    const drill::KeyOutcome outcome = drill::outcomeOf({
        .named = namedKey(named),
        .text = text,
        .withCommand = withCommand != 0,
        .autoRepeat = autoRepeat != 0,
    });
    web::JsonWriter json;
    json.beginObject();
    json.key("button");
    outcome.button ? json.value(outcome.button) : json.null();
    json.key("taken").value(outcome.taken);
    json.endObject();
    return handOver(json.text());
}

} // extern "C"
