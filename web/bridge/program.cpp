#include "web/bridge/program.h"

#include "core/drill/drill_layout.h"
#include "core/explanation/explanation_layout.h"
#include "core/menu/menu_layout.h"
#include "web/bridge/json_writer.h"

#include <algorithm>
#include <cstdio>
#include <emscripten.h>

// What the page does when a handler reaches beyond its window (see face.js).
// The bodies are JavaScript.
// clang-format off
EM_JS(void, pageOpened, (const char* window), { Module.face.opened(UTF8ToString(window)); });
EM_JS(void, pageClosed, (const char* window), { Module.face.closed(UTF8ToString(window)); });
EM_JS(void, pageEnded, (), { Module.face.ended(); });
// clang-format on

namespace web {

namespace {
const std::string menuName = menu::menuWindow.name;
const std::string drillName = drill::drillWindow.name;
const std::string pageName = explanation::explanationWindow.name;

std::string colourText(layout::Rgb rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}
} // namespace

// The window host of one window of the page.
class Program::Host final : public host::WindowHost {
  public:
    Host(Program& program, std::string window) : program_(program), window_(std::move(window)) {}
    void openWindow(host::Window window) override { program_.open(window); }
    void closeWindow() override { program_.toClose_.push_back(window_); }
    void endProgram() override {
        program_.ended_ = true;
        program_.toClose_ = {pageName, drillName, menuName};
    }
    void announce(std::string_view text) override {
        program_.told_.emplace_back(window_, std::string(text));
    }

  private:
    Program& program_;
    std::string window_;
};

// Writes down each panel that changes, once until the page has drawn it.
class Program::Watch final : public panels::PanelObserver {
  public:
    Watch(Program& program, std::string window, panels::Panel& panel)
        : program_(program), window_(std::move(window)), panel_(panel) {
        panel_.setObserver(this);
    }
    ~Watch() override { panel_.setObserver(nullptr); }
    void shownChanged() override { note(); }
    void spokenChanged() override { note(); }
    const std::string& window() const { return window_; }

  private:
    void note() {
        auto& changed = program_.changed_;
        const std::pair<std::string, const panels::Panel*> entry{window_, &panel_};
        if (std::find(changed.begin(), changed.end(), entry) == changed.end()) {
            changed.push_back(entry);
        }
    }
    Program& program_;
    std::string window_;
    panels::Panel& panel_;
};

Program::Program()
    : menuHost_(std::make_unique<Host>(*this, menuName)),
      drillHost_(std::make_unique<Host>(*this, drillName)),
      pageHost_(std::make_unique<Host>(*this, pageName)),
      menu_(std::make_unique<menu::Menu>(random_, measure_, *menuHost_)) {
    watch(menuName, menu_->panels());
}

Program::~Program() = default;

void Program::watch(const std::string& window, const panels::PanelSet& set) {
    for (const auto& panel : set.all()) {
        watches_.push_back(std::make_unique<Watch>(*this, window, *panel));
    }
}

void Program::open(host::Window window) {
    if (window == host::Window::Drill) {
        drill_ = std::make_unique<drill::Drill>(random_, timeOfDay_, measure_, *drillHost_);
        watch(drillName, drill_->panels());
        pageOpened(drillName.c_str());
    } else {
        page_ = std::make_unique<explanation::ExplanationPage>(measure_, *pageHost_);
        watch(pageName, page_->panels());
        pageOpened(pageName.c_str());
    }
}

bool Program::isOpen(const std::string& window) const {
    return (window == menuName && menu_) || (window == drillName && drill_) ||
           (window == pageName && page_);
}

void Program::press(const std::string& window, const std::string& button) {
    // A window under an open one takes no input, as the desktop's modal windows keep it.
    const bool covered = window == menuName && (drill_ || page_);
    if (ended_ || covered) {
        return;
    }
    if (window == menuName && menu_) {
        menu_->press(button);
    } else if (window == drillName && drill_) {
        drill_->press(button);
    } else if (window == pageName && page_) {
        page_->press(button);
    }
    dropClosed();
}

void Program::tick(const std::string& window) {
    if (window == menuName && menu_) {
        menu_->demoTick();
    } else if (window == drillName && drill_) {
        drill_->clockTick();
    }
}

void Program::close(const std::string& window) {
    if (window == menuName) {
        ended_ = true; // the menu's close box ends the program, as on the desktop
        toClose_ = {pageName, drillName, menuName};
    } else {
        toClose_.push_back(window);
    }
    dropClosed();
}

void Program::begin() {
    pageOpened(menuName.c_str());
}

void Program::closeAll() {
    ended_ = false; // replaced, not ended: the page shows no closing screen
    toClose_ = {pageName, drillName, menuName};
    dropClosed();
}

void Program::dropClosed() {
    const std::vector<std::string> closing = std::move(toClose_);
    toClose_.clear();
    // The closing screen first, while the windows still stand: the page moves the focus there
    // before the focused window goes, or a screen reader loses the focus and says nothing.
    if (ended_ && menu_ && std::find(closing.begin(), closing.end(), menuName) != closing.end()) {
        pageEnded();
    }
    for (const std::string& window : closing) {
        if (!isOpen(window)) {
            continue;
        }
        std::erase_if(changed_, [&](const auto& entry) { return entry.first == window; });
        std::erase_if(watches_, [&](const auto& w) { return w->window() == window; });
        if (window == drillName) {
            drill_.reset();
        } else if (window == pageName) {
            page_.reset();
        } else {
            menu_.reset();
        }
        pageClosed(window.c_str());
    }
}

std::string Program::takeTold() {
    JsonWriter json;
    json.beginArray();
    for (const auto& [window, text] : told_) {
        json.beginObject();
        json.key("window").value(window);
        json.key("text").value(text);
        json.endObject();
    }
    json.endArray();
    told_.clear();
    return json.text();
}

std::string Program::takeChanges() {
    JsonWriter json;
    json.beginArray();
    for (const auto& [window, panel] : changed_) {
        json.beginObject();
        json.key("window").value(window);
        json.key("name").value(panel->row().name);
        json.key("lines").beginArray();
        for (const panels::PrintedLine& line : panel->lines()) {
            json.beginObject();
            json.key("text").value(line.text);
            json.key("colour").value(colourText(line.colour));
            json.key("top").value(line.top);
            json.key("stretch").value(panels::drawnStretch(line.stretch));
            json.endObject();
        }
        json.endArray();
        json.key("card");
        if (const cards::Card* card = panel->picture()) {
            json.value(card->faceName());
        } else {
            json.null();
        }
        json.key("spoken").value(panel->spokenText());
        json.key("readByAnother").value(panel->isReadByAnother());
        json.endObject();
    }
    json.endArray();
    changed_.clear();
    return json.text();
}

} // namespace web
