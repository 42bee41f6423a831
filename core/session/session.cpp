#include "core/session/session.h"

#include "core/drill/drill.h"
#include "core/drill/drill_layout.h"
#include "core/explanation/explanation_layout.h"
#include "core/explanation/explanation_page.h"
#include "core/menu/menu.h"
#include "core/menu/menu_layout.h"
#include "core/session/stage.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace session {

namespace {
// How long a button shows pressed when a key of the keyboard pressed it.
constexpr int keyFeedbackMs = 150;

using Kind = Effect::Kind;
using layout::WindowLayout;
} // namespace

// What one input asked beyond its window, gathered while its handler runs and acted on once it has
// returned: no window opens or closes in the middle of a handler.
struct Asked {
    const WindowLayout* open = nullptr;
    const WindowLayout* close = nullptr;
    bool end = false;
    std::vector<std::pair<const WindowLayout*, std::string>> told;
    std::vector<std::pair<const WindowLayout*, std::string>> changed; // panels, in order of change
};

namespace {

// The requests of one window's handlers, written down for the session.
class Requests final : public host::WindowHost {
  public:
    Requests(Asked& asked, const WindowLayout& window) : asked_(asked), window_(window) {}
    void openWindow(host::Window window) override {
        asked_.open =
            window == host::Window::Drill ? &drill::drillWindow : &explanation::explanationWindow;
    }
    void closeWindow() override { asked_.close = &window_; }
    void endProgram() override { asked_.end = true; }
    void announce(std::string_view text) override { asked_.told.emplace_back(&window_, text); }

  private:
    Asked& asked_;
    const WindowLayout& window_;
};

// Writes down each panel that changes, once for each input.
class Watch final : public panels::PanelObserver {
  public:
    Watch(Asked& asked, const WindowLayout& window, panels::Panel& panel)
        : asked_(asked), window_(window), panel_(panel) {
        panel_.setObserver(this);
    }
    ~Watch() override { panel_.setObserver(nullptr); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    void shownChanged() override { note(); }
    void spokenChanged() override { note(); }

  private:
    void note() {
        const std::pair<const WindowLayout*, std::string> entry{&window_, panel_.row().name};
        if (std::find(asked_.changed.begin(), asked_.changed.end(), entry) ==
            asked_.changed.end()) {
            asked_.changed.push_back(entry);
        }
    }
    Asked& asked_;
    const WindowLayout& window_;
    panels::Panel& panel_;
};

} // namespace

// One open window: the core's window behind it, and the button of the window below that opened
// it.
struct OpenWindow {
    const WindowPlace& place;
    std::string opener;
    std::unique_ptr<Requests> requests{};
    std::unique_ptr<menu::Menu> menu{};
    std::unique_ptr<drill::Drill> drill{};
    std::unique_ptr<explanation::ExplanationPage> page{};
    std::vector<std::unique_ptr<Watch>> watches{};

    const WindowLayout& layout() const { return *place.window; }
    const panels::PanelSet& panels() const {
        return menu ? menu->panels() : drill ? drill->panels() : page->panels();
    }
    void press(std::string_view button) {
        if (menu) {
            menu->press(button);
        } else if (drill) {
            drill->press(button);
        } else {
            page->press(button);
        }
    }
    void tick() {
        if (menu) {
            menu->demoTick();
        } else if (drill) {
            drill->clockTick();
        }
    }
};

struct Session::Run {
    Run(outside::RandomSource& random, outside::TimeOfDay& timeOfDay,
        const panels::TextMeasure& measure)
        : random(random), timeOfDay(timeOfDay), measure(measure) {}

    outside::RandomSource& random;
    outside::TimeOfDay& timeOfDay;
    const panels::TextMeasure& measure;
    std::vector<std::unique_ptr<OpenWindow>> windows; // the menu first, the top one last
    Asked asked;
    drill::HeldKeys held;
    bool ended = false;

    OpenWindow* find(std::string_view name) const {
        for (const auto& window : windows) {
            if (name == window->layout().name) {
                return window.get();
            }
        }
        return nullptr;
    }
    OpenWindow* top() const { return windows.empty() ? nullptr : windows.back().get(); }
    // The window of that name where it takes input: the top one, while the program runs.
    OpenWindow* taking(std::string_view name) const {
        OpenWindow* window = top();
        return !ended && window && name == window->layout().name ? window : nullptr;
    }

    void closeTop(Reply& reply) {
        const OpenWindow& window = *windows.back();
        if (window.place.timerMs > 0) {
            reply.effects.push_back({.kind = Kind::StopTimer, .window = &window.layout()});
        }
        reply.effects.push_back({.kind = Kind::Close, .window = &window.layout()});
        windows.pop_back();
    }

    void open(const WindowPlace& place, std::string opener, Reply& reply) {
        auto window =
            std::make_unique<OpenWindow>(OpenWindow{.place = place, .opener = std::move(opener)});
        window->requests = std::make_unique<Requests>(asked, *place.window);
        if (place.window == &menu::menuWindow) {
            window->menu = std::make_unique<menu::Menu>(random, measure, *window->requests);
        } else if (place.window == &drill::drillWindow) {
            window->drill =
                std::make_unique<drill::Drill>(random, timeOfDay, measure, *window->requests);
        } else {
            window->page =
                std::make_unique<explanation::ExplanationPage>(measure, *window->requests);
        }
        reply.effects.push_back({.kind = Kind::Open,
                                 .window = place.window,
                                 .x = place.x,
                                 .y = place.y,
                                 .modal = place.modal});
        for (const auto& panel : window->panels().all()) {
            reply.effects.push_back(
                {.kind = Kind::Draw, .window = place.window, .control = panel->row().name});
            window->watches.push_back(std::make_unique<Watch>(asked, *place.window, *panel));
        }
        if (place.timerMs > 0) {
            reply.effects.push_back(
                {.kind = Kind::StartTimer, .window = place.window, .ms = place.timerMs});
        }
        windows.push_back(std::move(window));
    }

    // Runs one input's handler in the window, then acts on what it asked, in the order effect.h
    // promises. `button` is the button the input pressed, if any; `pressedByKey` says a key of
    // the keyboard pressed it.
    Reply handle(OpenWindow& window, const std::function<void()>& input, std::string button,
                 Device by, bool pressedByKey, Reply reply = {}) {
        asked = {};
        input();
        Asked done = std::move(asked);
        asked = {};
        if (done.end) {
            reply.effects.push_back({.kind = Kind::End});
            while (!windows.empty()) {
                closeTop(reply);
            }
            ended = true;
            return reply;
        }
        std::optional<Effect> focus;
        if (done.close && top() && &top()->layout() == done.close) {
            std::string opener = top()->opener;
            closeTop(reply);
            if (top()) {
                focus = focusOn(*top(), std::move(opener), by);
            }
        }
        for (const auto& [layout, panel] : done.changed) {
            if (find(layout->name)) {
                reply.effects.push_back({.kind = Kind::Draw, .window = layout, .control = panel});
            }
        }
        for (auto& [layout, text] : done.told) {
            if (find(layout->name)) {
                reply.effects.push_back(
                    {.kind = Kind::Announce, .window = layout, .text = std::move(text)});
            }
        }
        if (done.open) {
            open(*placeOf(done.open->name), button, reply);
            focus = focusOn(*top(), {}, by);
        }
        if (pressedByKey && find(window.layout().name) == &window) {
            reply.effects.push_back({.kind = Kind::ShowPressed,
                                     .window = &window.layout(),
                                     .control = std::move(button),
                                     .ms = keyFeedbackMs});
        }
        if (focus) {
            reply.effects.push_back(std::move(*focus));
        }
        return reply;
    }

    static Effect focusOn(const OpenWindow& window, std::string control, Device by) {
        if (control.empty() && !window.layout().focusOrder.empty()) {
            control = window.layout().focusOrder.front();
        }
        return {.kind = Kind::Focus,
                .window = &window.layout(),
                .control = std::move(control),
                .focusMark = by == Device::Keyboard};
    }
};

Session::Session(outside::RandomSource& random, outside::TimeOfDay& timeOfDay,
                 const panels::TextMeasure& measure)
    : random_(random), timeOfDay_(timeOfDay), measure_(measure) {}

Session::~Session() = default;

Reply Session::start(Device by) {
    Reply reply;
    if (run_) {
        while (!run_->windows.empty()) {
            run_->closeTop(reply);
        }
    }
    run_ = std::make_unique<Run>(random_, timeOfDay_, measure_);
    run_->open(*placeOf(menu::menuWindow.name), {}, reply);
    reply.effects.push_back(Run::focusOn(*run_->top(), {}, by));
    return reply;
}

Reply Session::press(std::string_view window, std::string_view button, Device by) {
    OpenWindow* taking = run_ ? run_->taking(window) : nullptr;
    if (!taking || !layout::hasButton(taking->layout(), button)) {
        return {};
    }
    return run_->handle(
        *taking, [&] { taking->press(button); }, std::string(button), by, false);
}

Reply Session::closeBox(std::string_view window, Device by) {
    OpenWindow* taking = run_ ? run_->taking(window) : nullptr;
    if (!taking) {
        return {};
    }
    // The menu's close box ends the program, as its 終了する does; another window's closes it.
    const bool menu = taking->menu != nullptr;
    return run_->handle(
        *taking,
        [&] {
            if (menu) {
                run_->asked.end = true;
            } else {
                run_->asked.close = &taking->layout();
            }
        },
        {}, by, false);
}

Reply Session::keyDown(const drill::KeyPress& key) {
    if (!run_ || run_->ended || !run_->top()) {
        return {};
    }
    OpenWindow& top = *run_->top();
    // Every key is held until let go, whichever window it went down in: a Return held on the
    // menu's button that opens the drill does not check an answer there.
    const drill::KeyOutcome outcome = run_->held.press(key);
    if (top.page && key.named == drill::KeyPress::Named::Escape && !key.withCommand) {
        Reply reply = closeBox(top.layout().name, Device::Keyboard);
        reply.keyTaken = true;
        return reply;
    }
    if (!top.drill) {
        return {};
    }
    Reply reply;
    reply.keyTaken = outcome.taken;
    if (!outcome.button) {
        return reply;
    }
    return run_->handle(
        top, [&] { top.press(outcome.button); }, outcome.button, Device::Keyboard, true,
        std::move(reply));
}

Reply Session::keyUp(const drill::KeyPress& key) {
    if (run_) {
        run_->held.release(key);
    }
    return {};
}

Reply Session::tick(std::string_view window) {
    OpenWindow* ticking = run_ && !run_->ended ? run_->find(window) : nullptr;
    if (!ticking || ticking->place.timerMs == 0) {
        return {};
    }
    return run_->handle(
        *ticking, [&] { ticking->tick(); }, {}, Device::Pointer, false);
}

Reply Session::focusLost() {
    if (run_) {
        run_->held.forget();
    }
    return {};
}

const panels::PanelSet* Session::panelsOf(std::string_view window) const {
    const OpenWindow* open = run_ ? run_->find(window) : nullptr;
    return open ? &open->panels() : nullptr;
}

bool Session::isOpen(std::string_view window) const {
    return run_ && run_->find(window);
}

const layout::WindowLayout* Session::top() const {
    return run_ && run_->top() ? &run_->top()->layout() : nullptr;
}

bool Session::ended() const {
    return run_ && run_->ended;
}

} // namespace session
