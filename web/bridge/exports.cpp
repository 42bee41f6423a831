// The page's way into the core: a few C functions, each taking and giving UTF-8 text.
#include "core/drill/drill_layout.h"
#include "core/drill/keyboard.h"
#include "core/explanation/explanation_layout.h"
#include "core/menu/menu.h"
#include "core/menu/menu_layout.h"
#include "core/panels/colours.h"
#include "core/worksheet/worksheet.h"
#include "web/bridge/browser_world.h"
#include "web/bridge/json_writer.h"
#include "web/bridge/layout_json.h"
#include "web/bridge/program.h"

#include <array>
#include <emscripten.h>
#include <emscripten/console.h>
#include <memory>
#include <string>
#include <string_view>

namespace {

std::unique_ptr<web::Program> program;

// The text handed to the page: valid until the next call that hands one.
const char* handOver(std::string text) {
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

const std::array<const layout::WindowLayout*, 3> layouts{&menu::menuWindow, &drill::drillWindow,
                                                         &explanation::explanationWindow};

const layout::WindowLayout* layoutNamed(std::string_view name) {
    for (const layout::WindowLayout* layout : layouts) {
        if (name == layout->name) {
            return layout;
        }
    }
    return nullptr;
}

bool isButtonOf(const layout::WindowLayout& window, std::string_view name) {
    for (const layout::ControlRow& row : window.controls) {
        if (name == row.name) {
            return row.kind == layout::Kind::Button;
        }
    }
    return false;
}

// The start of a text, for a message: never more than a few dozen bytes of whatever was passed.
std::string shortened(std::string_view text) {
    constexpr std::size_t most = 40;
    if (text.size() <= most) {
        return std::string(text);
    }
    std::size_t cut = most;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut; // not inside a character
    }
    return std::string(text.substr(0, cut)) + "…";
}

// A call the module cannot carry out: said on the console, and nothing done.
void refuse(const char* call, const std::string& why) {
    emscripten_console_error(("card-drill: " + std::string(call) + ": " + why).c_str());
}

// The window of that name, or nullptr after saying so.
const layout::WindowLayout* knownWindow(const char* call, const char* name) {
    const layout::WindowLayout* layout = name ? layoutNamed(name) : nullptr;
    if (!layout) {
        refuse(call, "no window \"" + shortened(name ? name : "") + "\"");
    }
    return layout;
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
// A start in the middle of a run closes the run's windows first.
EMSCRIPTEN_KEEPALIVE void cd_start() {
    if (program) {
        program->closeAll();
    }
    program.reset();
    program = std::make_unique<web::Program>();
    program->begin();
}

EMSCRIPTEN_KEEPALIVE const char* cd_layout(const char* window) {
    const layout::WindowLayout* layout = knownWindow("cd_layout", window);
    static const web::BrowserTextMeasure measure;
    return handOver(layout ? web::layoutJson(*layout, measure) : "null");
}

// How often each window's timer ticks, in milliseconds: the menu's demonstration, the drill's
// clock.
EMSCRIPTEN_KEEPALIVE int cd_interval(const char* window) {
    if (!knownWindow("cd_interval", window)) {
        return 0;
    }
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
    const layout::WindowLayout* layout = knownWindow("cd_press", window);
    if (!layout) {
        return;
    }
    if (!button || !isButtonOf(*layout, button)) {
        refuse("cd_press",
               "no button \"" + shortened(button ? button : "") + "\" in " + layout->name);
        return;
    }
    if (program) {
        program->press(window, button);
    }
}

EMSCRIPTEN_KEEPALIVE void cd_tick(const char* window) {
    if (program && knownWindow("cd_tick", window)) {
        program->tick(window);
    }
}

EMSCRIPTEN_KEEPALIVE void cd_close(const char* window) {
    if (program && knownWindow("cd_close", window)) {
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
    // A key types one character at most (four bytes of UTF-8); anything longer is no key's.
    const std::string_view typed = text ? text : "";
    const drill::KeyOutcome outcome = drill::outcomeOf({
        .named = namedKey(named ? named : ""),
        .text = typed.size() <= 4 ? std::string(typed) : std::string(),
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

// A teacher's worksheet: kind "basic" or "standard", 1 to 40 problems, sheet number 1 to 9999.
// {"kind", "number", "items": [{"terms", "written", "spoken", "signed", "colours", "values", "red",
// "black", "redText", "blackText", "answer"}]}, or null (and a refusal on the console) for anything
// else.
EMSCRIPTEN_KEEPALIVE const char* cd_worksheet(const char* kind, int count, int number) {
    const std::string_view named = kind ? kind : "";
    const drill::ProblemKind problemKind = named == "basic"      ? drill::ProblemKind::Basic
                                           : named == "standard" ? drill::ProblemKind::Standard
                                                                 : drill::ProblemKind::None;
    const auto sheet = worksheet::makeSheet(problemKind, count, number);
    if (!sheet) {
        refuse("cd_worksheet", "no sheet of kind \"" + shortened(named) + "\", " +
                                   std::to_string(count) + " problems, number " +
                                   std::to_string(number));
        return handOver("null");
    }
    web::JsonWriter json;
    json.beginObject();
    json.key("kind").value(std::string(named));
    json.key("number").value(sheet->number);
    json.key("items").beginArray();
    for (const worksheet::Item& item : sheet->items) {
        json.beginObject();
        json.key("terms").beginArray();
        for (int k = 0; k < item.problem.termCount; ++k) {
            json.value(item.problem.terms[k].written);
        }
        json.endArray();
        json.key("written").value(item.written);
        json.key("spoken").value(item.spoken);
        json.key("signed").beginArray();
        for (const std::string& term : item.signedTerms) {
            json.value(term);
        }
        json.endArray();
        // Each signed term in the hint's colour: red for negatives, black for the rest.
        json.key("colours").beginArray();
        for (const std::int16_t value : item.values) {
            json.value(web::cssColour(colours::forSign(value)));
        }
        json.endArray();
        json.key("values").beginArray();
        for (const std::int16_t value : item.values) {
            json.value(static_cast<int>(value));
        }
        json.endArray();
        json.key("red").value(item.red);
        json.key("black").value(item.black);
        json.key("redText").value(item.redText);
        json.key("blackText").value(item.blackText);
        json.key("answer").value(item.answer);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return handOver(json.text());
}

} // extern "C"
