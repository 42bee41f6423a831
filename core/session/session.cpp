/*
 * Keeps a stack of open windows and turns each input into an ordered Reply. An input that acts on
 * a window is first matched to one in the current Run, and gets an empty reply where none can take
 * it. Run::handle then calls the window's handler, while Watch objects write the changed panels
 * into the Run's shared list, and builds the effects from that list and the handler's request.
 * Session::start has to come first: without a Run the other inputs do nothing. It replaces the
 * whole Run, so held keys and the ended flag start afresh.
 */
#include "core/session/session.h"

#include "core/drill/drill.h"
#include "core/drill/drill_layout.h"
#include "core/explanation/explanation_layout.h"
#include "core/explanation/explanation_page.h"
#include "core/menu/menu.h"
#include "core/menu/menu_layout.h"
#include "core/panels/spoken_changes.h"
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

// The panels an input changed, each once, in order of change.
using Changed = std::vector<std::pair<const WindowLayout*, std::string>>;

// Writes down each panel that changes, once for each input.
class Watch final : public panels::PanelObserver {
  public:
    Watch(Changed& changed, const WindowLayout& window, panels::Panel& panel)
        : changed_(changed), window_(window), panel_(panel) {
        // The panel keeps this object's address, so a Watch can be neither copied nor moved, and
        // its owner holds it by pointer.
        panel_.setObserver(this);
    }
    ~Watch() override { panel_.setObserver(nullptr); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    void shownChanged() override { note(); }
    void spokenChanged() override { note(); }

  private:
    void note() {
        // The window is part of the entry because panel names repeat between windows: Picture4 of
        // the menu and Picture4 of the drill are two changes. A panel that reports both a shown
        // and a spoken change is entered once.
        const std::pair<const WindowLayout*, std::string> entry{&window_, panel_.row().name};
        if (std::find(changed_.begin(), changed_.end(), entry) == changed_.end()) {
            changed_.push_back(entry);
        }
    }
    Changed& changed_;
    const WindowLayout& window_;
    panels::Panel& panel_;
};

} // namespace

// One open window: the core's window behind it, and the button of the window below that opened
// it.
struct OpenWindow {
    const WindowPlace& place;
    std::string opener;
    // Run::open fills exactly one of menu, drill and page. The calls below test the first two and
    // then use page unchecked, so a window with none of them set would dereference null.
    std::unique_ptr<menu::Menu> menu{};
    std::unique_ptr<drill::Drill> drill{};
    std::unique_ptr<explanation::ExplanationPage> page{};
    // Declared last so that it is destroyed first: each Watch unhooks itself from its panel, which
    // must still exist then.
    std::vector<std::unique_ptr<Watch>> watches{};

    const WindowLayout& layout() const { return *place.window; }
    const panels::PanelSet& panels() const {
        return menu ? menu->panels() : drill ? drill->panels() : page->panels();
    }
    host::Request press(std::string_view button) {
        return menu ? menu->press(button) : drill ? drill->press(button) : page->press(button);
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
    // Held by pointer, so an OpenWindow stays where it is when the vector grows while handle still
    // has a reference to it.
    std::vector<std::unique_ptr<OpenWindow>> windows; // the menu first, the top one last
    Changed changed;
    drill::HeldKeys held;
    bool ended = false;

    // Finds a window anywhere in the stack, also one covered by another; taking below is the
    // stricter search, for input.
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

    // Needs at least one open window. The effects are built before the pop because window dangles
    // after it; the layout they point to belongs to the place, not to the OpenWindow, and outlives
    // it.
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
        // The kind of window is told by the address of its layout, not by its name; a layout that
        // is neither the menu's nor the drill's becomes an explanation page.
        if (place.window == &menu::menuWindow) {
            window->menu = std::make_unique<menu::Menu>(random, measure);
        } else if (place.window == &drill::drillWindow) {
            window->drill = std::make_unique<drill::Drill>(random, timeOfDay, measure);
        } else {
            window->page = std::make_unique<explanation::ExplanationPage>(measure);
        }
        reply.effects.push_back({.kind = Kind::Open,
                                 .window = place.window,
                                 .x = place.x,
                                 .y = place.y,
                                 .modal = place.modal});
        for (const auto& panel : window->panels().all()) {
            reply.effects.push_back(
                {.kind = Kind::Draw, .window = place.window, .control = panel->row().name});
            // Watching starts after the panels are made, so what their construction printed is not
            // noted as a change; the Draw just added covers it.
            window->watches.push_back(std::make_unique<Watch>(changed, *place.window, *panel));
        }
        if (place.timerMs > 0) {
            reply.effects.push_back(
                {.kind = Kind::StartTimer, .window = place.window, .ms = place.timerMs});
        }
        // Now the new window is the top one, which callers rely on when they ask top() for the
        // focus.
        windows.push_back(std::move(window));
    }

    // How an input came: the button it pressed, if any; whether a key of the keyboard pressed it;
    // whether what it changes is told to screen readers (a click or a key is; a tick is seen).
    struct Input {
        // Also kept as the opener when the input opens a window, so that closing it can give the
        // focus back here.
        std::string button{};
        Device by = Device::Pointer;
        bool pressedByKey = false;
        bool told = true;
    };

    // Runs one input's handler in the window, then acts on what it changed and asked, in the
    // order effect.h promises. No window opens or closes in the middle of a handler.
    Reply handle(OpenWindow& window, const std::function<host::Request()>& handler, Input input,
                 Reply reply = {}) {
        using host::Request;
        changed.clear();
        std::optional<panels::SpokenChanges> spoken;
        if (input.told) {
            // Set up before the handler runs, so that told() can be asked afterwards what the
            // handler changed.
            spoken.emplace(window.panels());
        }
        const WindowLayout& layout = window.layout(); // the window itself may close
        const Request request = handler();
        const std::string told = spoken ? spoken->told() : std::string();
        // Taken out before any window opens or closes, so the loop over it below walks a list that
        // no Watch can add to.
        const Changed done = std::move(changed);
        changed.clear();
        const Device by = input.by;
        // The end drops the handler's draws and announcement, and no focus follows. With the drill
        // over the menu the reply is End, StopTimer and Close for the drill, then the same two for
        // the menu.
        if (request == Request::EndProgram) {
            reply.effects.push_back({.kind = Kind::End});
            while (!windows.empty()) {
                closeTop(reply);
            }
            ended = true;
            return reply;
        }
        std::optional<Effect> focus;
        bool stands = true;
        // closeTop takes whatever is on top, so the request counts only when that is the window
        // that made it.
        if (request == Request::CloseWindow && top() == &window) {
            // Copied out first, since closeTop destroys the window that holds it.
            std::string opener = top()->opener;
            closeTop(reply);
            stands = false;
            if (top()) {
                // Worked out here but added last, after the draws.
                focus = focusOn(*top(), std::move(opener), by);
            }
        }
        for (const auto& [changedIn, panel] : done) {
            // A panel of the window just closed is skipped: going back from the explanation page
            // gives Close and Focus, with no Draw between them.
            if (find(changedIn->name)) {
                reply.effects.push_back(
                    {.kind = Kind::Draw, .window = changedIn, .control = panel});
            }
        }
        if (stands && !told.empty()) {
            reply.effects.push_back({.kind = Kind::Announce, .window = &layout, .text = told});
        }
        if (request == Request::OpenDrill || request == Request::OpenExplanation) {
            const WindowLayout& opened =
                request == Request::OpenDrill ? drill::drillWindow : explanation::explanationWindow;
            // The button is copied here as the opener, so this has to stay ahead of ShowPressed,
            // which moves the string away.
            open(*placeOf(opened.name), input.button, reply);
            focus = focusOn(*top(), {}, by);
        }
        if (input.pressedByKey && stands) {
            reply.effects.push_back({.kind = Kind::ShowPressed,
                                     .window = &layout,
                                     .control = std::move(input.button),
                                     .ms = keyFeedbackMs});
        }
        if (focus) {
            reply.effects.push_back(std::move(*focus));
        }
        return reply;
    }

    // An empty control means the first button in the window's focus order, or stays empty if that
    // order is empty. Opening the menu passes none and gets Command1; closing the drill passes its
    // opener, Command2.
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

// Defined here because unique_ptr needs the complete Run to delete it, and the header only
// declares it.
Session::~Session() = default;

Reply Session::start(Device by) {
    Reply reply;
    // A run that has ended has no windows left, so starting after it adds no Close effects; one
    // with the drill open closes the drill, then the menu, ahead of the new Open.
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
    // A name that is no button of the window, such as a label's or an empty one, stops here and
    // never reaches the window's press.
    if (!taking || !layout::hasButton(taking->layout(), button)) {
        return {};
    }
    return run_->handle(*taking, [&] { return taking->press(button); },
                        {.button = std::string(button), .by = by});
}

Reply Session::closeBox(std::string_view window, Device by) {
    OpenWindow* taking = run_ ? run_->taking(window) : nullptr;
    if (!taking) {
        return {};
    }
    // The menu's close box ends the program, as its 終了する does; another window's closes it.
    const host::Request request =
        taking->menu ? host::Request::EndProgram : host::Request::CloseWindow;
    // The handler only hands back the request and touches no panel, so there is nothing to tell.
    return run_->handle(*taking, [&] { return request; }, {.by = by, .told = false});
}

Reply Session::keyDown(const drill::KeyPress& key) {
    if (!run_ || run_->ended || !run_->top()) {
        return {};
    }
    OpenWindow& top = *run_->top();
    // Every key is held until let go, whichever window it went down in: a Return held on the
    // menu's button that opens the drill does not check an answer there.
    const drill::KeyOutcome outcome = run_->held.press(key);
    // Escape closes the page whatever outcome says. If the key stays down, its repeats reach the
    // menu, which leaves them to the face.
    if (top.page && key.named == drill::KeyPress::Named::Escape && !key.withCommand) {
        Reply reply = closeBox(top.layout().name, Device::Keyboard);
        reply.keyTaken = true;
        return reply;
    }
    if (!top.drill) {
        return {};
    }
    Reply reply;
    // A key can be taken without pressing a button: Escape in the drill, or a Return still held
    // from the menu, gives keyTaken with no effects.
    reply.keyTaken = outcome.taken;
    if (!outcome.button) {
        return reply;
    }
    return run_->handle(
        top, [&] { return top.press(outcome.button); },
        {.button = outcome.button, .by = Device::Keyboard, .pressedByKey = true}, std::move(reply));
}

Reply Session::keyUp(const drill::KeyPress& key) {
    // Released whatever window is on top, even after the end, so that the key counts as a new
    // press next time.
    if (run_) {
        run_->held.release(key);
    }
    return {};
}

Reply Session::tick(std::string_view window) {
    // Uses find, not taking, so the menu's demonstration goes on behind an open drill. The handler
    // always asks for None, so a tick neither opens nor closes a window.
    OpenWindow* ticking = run_ && !run_->ended ? run_->find(window) : nullptr;
    if (!ticking || ticking->place.timerMs == 0) {
        return {};
    }
    return run_->handle(*ticking,
                        [&] {
                            ticking->tick();
                            return host::Request::None;
                        },
                        {.told = false});
}

Reply Session::focusLost() {
    if (run_) {
        // Without this, a key let go in another program would still count as held, and its next
        // press here would be ignored as a repeat.
        run_->held.forget();
    }
    return {};
}

const panels::PanelSet* Session::panelsOf(std::string_view window) const {
    const OpenWindow* open = run_ ? run_->find(window) : nullptr;
    // The panels belong to the open window, so the pointer must not be kept past its closing or a
    // new start.
    return open ? &open->panels() : nullptr;
}

bool Session::isOpen(std::string_view window) const {
    return run_ && run_->find(window);
}

const layout::WindowLayout* Session::top() const {
    return run_ && run_->top() ? &run_->top()->layout() : nullptr;
}

const drill::DrillValues* Session::drillValues() const {
    const OpenWindow* open = run_ ? run_->find(drill::drillWindow.name) : nullptr;
    // The window found by this name is the one open gave a drill, so drill is set here.
    return open ? &open->drill->values() : nullptr;
}

bool Session::ended() const {
    // False before the first start, and false again once a new start has replaced the ended run.
    return run_ && run_->ended;
}

} // namespace session
