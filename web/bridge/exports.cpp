// The page's way into the core: a few C functions, each taking and giving UTF-8 text.
#include "core/chance/random_draw.h"
#include "core/session/session.h"
#include "core/session/stage.h"
#include "core/text/utf8.h"
#include "core/worksheet/worksheet.h"
#include "web/bridge/browser_world.h"
#include "web/bridge/class_json.h"
#include "web/bridge/key_input.h"
#include "web/bridge/layout_json.h"
#include "web/bridge/reply_json.h"
#include "web/bridge/result_json.h"
#include "web/bridge/worksheet_json.h"

#include <emscripten.h>
#include <emscripten/console.h>
#include <memory>
#include <string>
#include <string_view>

namespace {

// The run in the page, with the one random sequence and the clock it is handed.
struct Run {
    chance::MersenneSequence random;
    web::BrowserTimeOfDay timeOfDay;
    web::BrowserTextMeasure measure;
    session::Session session{random, timeOfDay, measure};
};
std::unique_ptr<Run> run;

// The text handed to the page: valid until the next call that hands one.
const char* handOver(std::string text) {
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

// The start of a text, for a message: never more than a few dozen bytes of whatever was passed.
std::string shortened(std::string_view text) {
    constexpr std::size_t most = 40;
    if (text.size() <= most) {
        return std::string(text);
    }
    return std::string(utf8::cutAt(text, most)) + "…";
}

// A call the module cannot carry out: said on the console, and nothing done.
void refuse(const char* call, const std::string& why) {
    emscripten_console_error(("card-drill: " + std::string(call) + ": " + why).c_str());
}

// The window of that name, or nullptr after saying so.
const layout::WindowLayout* knownWindow(const char* call, std::string_view name) {
    const session::WindowPlace* place = session::placeOf(name);
    if (!place) {
        refuse(call, "no window \"" + shortened(name) + "\"");
    }
    return place ? place->window : nullptr;
}

session::Device deviceOf(int byKeyboard) {
    return byKeyboard ? session::Device::Keyboard : session::Device::Pointer;
}

session::Reply input(std::string_view kind, const char* windowName, std::string_view name,
                     std::string_view text, unsigned code, session::Device by, web::KeyFlags key) {
    session::Session& session = run->session;
    if (kind == "keydown") {
        return session.keyDown(web::keyPress(name, text, code, key));
    }
    if (kind == "keyup") {
        return session.keyUp(web::keyPress(name, text, code, key));
    }
    if (kind == "blur") {
        return session.focusLost();
    }
    const std::string_view windowText = windowName ? windowName : "";
    const layout::WindowLayout* window = nullptr;
    if (kind == "press" || kind == "close" || kind == "tick") {
        window = knownWindow("cd_input", windowText);
        if (!window) {
            return {};
        }
    }
    if (kind == "press") {
        if (!layout::hasButton(*window, name)) {
            refuse("cd_input", "no button \"" + shortened(name) + "\" in " + window->name);
            return {};
        }
        return session.press(window->name, name, by);
    }
    if (kind == "close") {
        return session.closeBox(window->name, by);
    }
    if (kind == "tick") {
        return session.tick(window->name);
    }
    refuse("cd_input", "no input \"" + shortened(kind) + "\"");
    return {};
}

// The teacher's page's class, kept in memory only while the page is open.
record::ClassResults& theClass() {
    static record::ClassResults results;
    return results;
}

} // namespace

extern "C" {

// A new run: the menu, with nothing shown until its first tick. Call once the font has loaded.
// A start in the middle of a run closes the run's windows first. Gives the effects to perform,
// as cd_input does, the size of the stage that holds the windows and the page's title.
// byKeyboard: the pupil's last input was a key.
EMSCRIPTEN_KEEPALIVE const char* cd_start(int byKeyboard) {
    if (!run) {
        run = std::make_unique<Run>();
    }
    const session::Reply reply = run->session.start(deviceOf(byKeyboard));
    return handOver(web::replyJson(reply, run->session.top()));
}

// One input of the pupil's or of a timer: kind "press" (window, name: the button), "close"
// (window: its close box), "tick" (window), "keydown" and "keyup" (name: KeyboardEvent.key, text:
// the character typed, code: the physical key, 0 where unknown) or "blur"
// (the page lost the keyboard); byKeyboard: the pupil's last input was a key; for a key,
// withCommand: Control, Alt or Meta held, autoRepeat: sent again while it is held down,
// numberPad: on the number pad. Gives the effects to perform, as JSON (see reply_json.h).
EMSCRIPTEN_KEEPALIVE const char* cd_input(const char* kind, const char* window, const char* name,
                                          const char* text, unsigned code, int byKeyboard,
                                          int withCommand, int autoRepeat, int numberPad) {
    if (!run) {
        refuse("cd_input", "no run started");
        return handOver(R"({"taken":false,"effects":[]})");
    }
    const session::Reply reply = input(kind ? kind : "", window, name ? name : "", text ? text : "",
                                       code, deviceOf(byKeyboard),
                                       {.numberPad = numberPad != 0,
                                        .withCommand = withCommand != 0,
                                        .autoRepeat = autoRepeat != 0});
    return handOver(web::replyJson(reply));
}

EMSCRIPTEN_KEEPALIVE const char* cd_layout(const char* window) {
    const layout::WindowLayout* layout = knownWindow("cd_layout", window ? window : "");
    static const web::BrowserTextMeasure measure;
    return handOver(layout ? web::layoutJson(*layout, measure) : "null");
}

// The ended run's record with the pupil's number (1 to 99; anything else for none), as
// result_json.h writes it; null before the end.
EMSCRIPTEN_KEEPALIVE const char* cd_result(int pupil) {
    const auto ended = run ? run->session.endedRun() : std::nullopt;
    return handOver(ended ? web::resultJson(*ended, pupil) : "null");
}

// Result codes as a teacher gives them, one a line, taken into the class; the class as
// class_json.h writes it.
EMSCRIPTEN_KEEPALIVE const char* cd_take_codes(const char* text) {
    const auto refused = theClass().take(text ? text : "");
    return handOver(web::classJson(theClass(), refused));
}

// What a teacher's worksheet may ask for, as worksheet_json.h writes it.
EMSCRIPTEN_KEEPALIVE const char* cd_worksheet_limits() {
    return handOver(web::worksheetLimitsJson());
}

// A teacher's worksheet: kind "basic" or "standard", and a count of problems and a sheet number
// within the limits, as worksheet_json.h writes it; or null (and a refusal on the console) for
// anything else.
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
    return handOver(web::worksheetJson(named, *sheet));
}

} // extern "C"
