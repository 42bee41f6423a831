#pragma once

#include "core/drill/drill.h"
#include "core/explanation/explanation_page.h"
#include "core/menu/menu.h"
#include "core/rules/random_draw.h"
#include "web/bridge/browser_world.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace web {

// One run of the program in the page: the menu from the start, the drill or the explanation page
// while one is open, and the panels that changed since the page last drew. Windows are named as
// their layouts name them: "初期メニュー", "Form1", "説明ページ".
class Program {
  public:
    // A new run: the menu, with nothing shown until its first tick.
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the menu in the page.
    void begin();
    // Closes every open window in the page, as a new run replaces this one.
    void closeAll();
    void press(const std::string& window, const std::string& button);
    void tick(const std::string& window);
    // The page's close box of an open window.
    void close(const std::string& window);
    // The panels that changed since the last call, as JSON for the page to draw.
    std::string takeChanges();
    // What screen readers are to be told since the last call, as JSON: [{window, text}].
    std::string takeTold();

  private:
    class Host;
    class Watch;

    bool isOpen(const std::string& window) const;
    void open(host::Window window);
    void watch(const std::string& window, const panels::PanelSet& set);
    // Windows are let go of only once the handler that closed them has returned.
    void dropClosed();

    chance::MersenneSequence random_; // the one sequence of the run
    BrowserTimeOfDay timeOfDay_;
    BrowserTextMeasure measure_;
    std::unique_ptr<Host> menuHost_;
    std::unique_ptr<Host> drillHost_;
    std::unique_ptr<Host> pageHost_;
    std::unique_ptr<menu::Menu> menu_;
    std::unique_ptr<drill::Drill> drill_;
    std::unique_ptr<explanation::ExplanationPage> page_;
    std::vector<std::unique_ptr<Watch>> watches_;
    std::vector<std::pair<std::string, const panels::Panel*>> changed_;
    std::vector<std::pair<std::string, std::string>> told_;
    std::vector<std::string> toClose_;
    bool ended_ = false;
};

} // namespace web
