/*
 * Holds the stack of open windows and turns each input into the list of effects a face performs.
 * Presses, close boxes, ticks and keys that press a button go through Run::handle, which runs the
 * window's handler, collects the panels that Watch objects saw change, and then closes, draws,
 * announces, opens and focuses in a fixed order. Key releases and a lost focus alter only the held
 * keys. Until start has made a Run, inputs get an empty reply; a new start replaces the Run, its
 * record and its held keys together.
 */
#include "core/session/session.h"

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

using layout::WindowLayout;

// The panels an input changed, each once, in order of change.
using Changed = std::vector<std::pair<const WindowLayout*, const panels::Panel*>>;

// Writes down each panel that changes, once for each input.
class Watch final : public panels::PanelObserver {
  public:
    Watch(Changed& changed, const WindowLayout& window, panels::Panel& panel)
        : changed_(changed), window_(window), panel_(panel) {
        panel_.setObserver(this);
    }
    ~Watch() override { panel_.setObserver(nullptr); }
    // The panel is given this object's address until the destructor takes it back, so a copy or a
    // move would leave the wrong observer behind.
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    void shownChanged() override { note(); }
    void spokenChanged() override { note(); }

  private:
    void note() {
        const std::pair<const WindowLayout*, const panels::Panel*> entry{&window_, &panel_};
        if (std::find(changed_.begin(), changed_.end(), entry) == changed_.end()) {
            changed_.push_back(entry);
        }
    }
    Changed& changed_;
    const WindowLayout& window_;
    panels::Panel& panel_;
};

} // namespace

// One open window: its place on the stage, the core's window behind it, and the button of the
// window below that opened it.
struct OpenWindow {
    // A reference, so the place must outlive the window; effects take their layout pointers from
    // it and not from this object.
    const WindowPlace& place;
    std::unique_ptr<host::Window> window;
    std::string opener;
    // Declared after the window on purpose: members are destroyed in reverse order, so each Watch
    // lets go of its panel while the panel still exists.
    std::vector<std::unique_ptr<Watch>> watches{};

    const WindowLayout& layout() const { return *place.window; }
    const panels::PanelSet& panels() const { return window->panels(); }
};

struct Session::Run {
    Run(outside::RandomSource& random, outside::TimeOfDay& timeOfDay,
        const panels::TextMeasure& measure)
        : random(random), timeOfDay(timeOfDay), measure(measure),
          record(timeOfDay.secondsSinceMidnight()) {}

    outside::RandomSource& random;
    outside::TimeOfDay& timeOfDay;
    const panels::TextMeasure& measure;
    record::RunRecord record; // from the menu's start to the end
    std::optional<record::Summary> endedWith;
    // Held by pointer, so that an OpenWindow keeps its address when another window is pushed on
    // top.
    std::vector<std::unique_ptr<OpenWindow>> windows; // the menu first, the top one last
    Changed changed;
    host::HeldKeys held;
    bool ended = false;

    // Looks from the menu upwards at every open window, covered ones included, so open windows
    // need distinct names.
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

    // Needs at least one open window. The effects are written before the pop, because the
    // reference dies with it.
    void closeTop(Reply& reply) {
        const OpenWindow& window = *windows.back();
        if (window.place.timerMs > 0) {
            reply.effects.push_back(effects::StopTimer{&window.layout()});
        }
        reply.effects.push_back(effects::Close{&window.layout()});
        windows.pop_back();
    }

    void open(const WindowPlace& place, std::string opener, Reply& reply) {
        auto window = std::make_unique<OpenWindow>(OpenWindow{
            .place = place,
            .window = place.make(
                {.random = random, .timeOfDay = timeOfDay, .measure = measure, .record = record}),
            .opener = std::move(opener)});
        reply.effects.push_back(effects::Open{place.window, place.x, place.y, place.modal});
        for (panels::Panel* panel : window->window->panels().all()) {
            reply.effects.push_back(effects::Draw{place.window, panel});
            // Watching starts only after the window is made and its panel listed for drawing, so
            // what the panels went through while being made does not count as a change.
            window->watches.push_back(std::make_unique<Watch>(changed, *place.window, *panel));
        }
        if (place.timerMs > 0) {
            reply.effects.push_back(effects::StartTimer{place.window, place.timerMs});
        }
        windows.push_back(std::move(window));
    }

    // How an input came: the button it pressed, if any; whether a key of the keyboard pressed it;
    // whether what it changes is announced to screen readers (a click or a key is; a tick is seen).
    struct Input {
        std::string button{};
        Device by = Device::Pointer;
        bool pressedByKey = false;
        bool announced = true;
    };

    // Runs one input's handler in the window, then acts on what it changed and asked, in the
    // order effect.h promises. No window opens or closes in the middle of a handler.
    Reply handle(OpenWindow& window, const std::function<host::Request()>& handler, Input input,
                 Reply reply = {}) {
        using host::Request;
        changed.clear();
        std::optional<panels::SpokenChanges> spoken;
        if (input.announced) {
            // Made before the handler and asked straight after it, while the window whose panels
            // it was given is still open.
            spoken.emplace(window.panels());
        }
        const WindowLayout& layout = window.layout(); // the window itself may close
        const Request request = handler();
        const std::string announcement = spoken ? spoken->announcement() : std::string();
        // Taken out of the member so that the rest of this method works on a fixed list; the clear
        // below is needed because a moved-from vector has no promised contents.
        const Changed done = std::move(changed);
        changed.clear();
        const Device by = input.by;
        // The record is read before the windows go, and End is listed ahead of their closing. The
        // early return leaves out draws, announcement and focus, as no window is left for them.
        if (request.kind == Request::Kind::EndProgram) {
            endedWith = record.summary(timeOfDay.secondsSinceMidnight());
            reply.effects.push_back(effects::End{*endedWith});
            while (!windows.empty()) {
                closeTop(reply);
            }
            ended = true;
            return reply;
        }
        std::optional<effects::Focus> focus;
        bool stands = true;
        if (request.kind == Request::Kind::CloseWindow && top() == &window) {
            // Copied out first, since closeTop destroys the window that holds the string.
            std::string opener = top()->opener;
            closeTop(reply);
            stands = false;
            // Closing the last window leaves nothing to focus.
            if (top()) {
                focus = focusOn(*top(), std::move(opener), by);
            }
        }
        for (const auto& [changedIn, panel] : done) {
            // A panel of the window just closed is gone by now, so a Draw for it would carry a
            // dangling pointer.
            if (find(changedIn->name)) {
                reply.effects.push_back(effects::Draw{changedIn, panel});
            }
        }
        if (stands && !announcement.empty()) {
            reply.effects.push_back(effects::Announce{&layout, announcement});
        }
        // A name that placeOf does not find opens nothing, and the reply goes on without it.
        if (const WindowPlace* opened =
                request.kind == Request::Kind::Open ? placeOf(request.window) : nullptr) {
            // The button is copied as the opener, so that closing the new window can give it the
            // focus back; ShowPressed below still needs the name.
            open(*opened, input.button, reply);
            focus = focusOn(*top(), {}, by);
        }
        // Still shown when a new window now covers this one, but not when the press closed it.
        if (input.pressedByKey && stands) {
            reply.effects.push_back(
                effects::ShowPressed{&layout, std::move(input.button), keyFeedbackMs});
        }
        if (focus) {
            reply.effects.push_back(std::move(*focus));
        }
        return reply;
    }

    static effects::Focus focusOn(const OpenWindow& window, std::string control, Device by) {
        // No button is named for a newly opened window, nor on closing one that no button opened;
        // the focus then goes to the first in the layout's order. With an empty order the name
        // stays empty.
        if (control.empty() && !window.layout().focusOrder.empty()) {
            control = window.layout().focusOrder.front();
        }
        return {&window.layout(), std::move(control), by == Device::Keyboard};
    }
};

Session::Session(outside::RandomSource& random, outside::TimeOfDay& timeOfDay,
                 const panels::TextMeasure& measure)
    : random_(random), timeOfDay_(timeOfDay), measure_(measure) {}

Session::~Session() = default;

Reply Session::start(Device by) {
    Reply reply;
    // Starting again closes the old windows in the same reply, ahead of the new menu, and without
    // an End. After a run that ended there are none left to close.
    if (run_) {
        while (!run_->windows.empty()) {
            run_->closeTop(reply);
        }
    }
    // The new run's record takes its starting time from the clock here.
    run_ = std::make_unique<Run>(random_, timeOfDay_, measure_);
    run_->open(windowPlaces().front(), {}, reply); // the menu
    reply.effects.push_back(Run::focusOn(*run_->top(), {}, by));
    return reply;
}

Reply Session::press(std::string_view window, std::string_view button, Device by) {
    OpenWindow* taking = run_ ? run_->taking(window) : nullptr;
    // A late click on a covered or closed window, or a button its layout lacks, changes nothing.
    if (!taking || !layout::hasButton(taking->layout(), button)) {
        return {};
    }
    return run_->handle(*taking, [&] { return taking->window->press(button); },
                        {.button = std::string(button), .by = by});
}

Reply Session::closeBox(std::string_view window, Device by) {
    OpenWindow* taking = run_ ? run_->taking(window) : nullptr;
    if (!taking) {
        return {};
    }
    // The window itself is not asked: its place decides whether the close box ends the whole
    // program or closes this window alone. The handler only hands that request on, so there is
    // nothing to announce.
    const host::Request request = taking->place.closeBoxEnds ? host::endProgram : host::closeWindow;
    return run_->handle(*taking, [&] { return request; }, {.by = by, .announced = false});
}

Reply Session::keyDown(const host::KeyPress& pressed) {
    if (!run_ || run_->ended || !run_->top()) {
        return {};
    }
    OpenWindow& top = *run_->top();
    // Every key is held until let go, whichever window it went down in: a Return held on the
    // menu's button that opens the drill does not check an answer there.
    const host::KeyPress key = run_->held.press(pressed);
    // Tested before takesKeys, so Escape can close a window that takes no other keys.
    if (top.place.escapeCloses && key.named == host::KeyPress::Named::Escape && !key.withCommand) {
        Reply reply = closeBox(top.layout().name, Device::Keyboard);
        reply.keyTaken = true;
        return reply;
    }
    if (!top.place.takesKeys) {
        return {};
    }
    const host::KeyOutcome outcome = top.window->key(key);
    Reply reply;
    reply.keyTaken = outcome.taken;
    // A key may be taken without pressing a button: the reply then has no effects but still tells
    // the face to keep the key.
    if (!outcome.button) {
        return reply;
    }
    // The reply is handed in so that keyTaken survives; handle adds its effects to it.
    return run_->handle(
        top, [&] { return top.window->press(outcome.button); },
        {.button = outcome.button, .by = Device::Keyboard, .pressedByKey = true}, std::move(reply));
}

Reply Session::keyUp(const host::KeyPress& key) {
    if (run_) {
        run_->held.release(key);
    }
    return {};
}

Reply Session::tick(std::string_view window) {
    // Uses find and not taking, so a window under another one goes on ticking. A tick that arrives
    // after its window closed, or for a window without a timer, is dropped.
    OpenWindow* ticking = run_ && !run_->ended ? run_->find(window) : nullptr;
    if (!ticking || ticking->place.timerMs == 0) {
        return {};
    }
    return run_->handle(*ticking,
                        [&] {
                            ticking->window->tick();
                            return host::noRequest;
                        },
                        {.announced = false});
}

Reply Session::focusLost() {
    if (run_) {
        // Keys let go while the focus is elsewhere may send no release here, and would otherwise
        // count as held.
        run_->held.forget();
    }
    return {};
}

// The pointer is good only while that window is open.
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

const host::Window* Session::window(std::string_view name) const {
    const OpenWindow* open = run_ ? run_->find(name) : nullptr;
    return open ? open->window.get() : nullptr;
}

std::optional<record::Summary> Session::endedRun() const {
    // Kept apart from the windows, so the figures can still be read after the end, until the next
    // start; empty while a run goes on.
    return run_ ? run_->endedWith : std::nullopt;
}

bool Session::ended() const {
    return run_ && run_->ended;
}

} // namespace session
