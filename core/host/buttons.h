#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

// A window's buttons and the handler each click runs, by the button's name in the layout.
class Buttons {
  public:
    void on(const char* name, std::function<void()> handler) {
        handlers_.emplace_back(name, std::move(handler));
    }
    // Runs the handler of the named button; false where the window has no such button.
    bool press(std::string_view name) const {
        for (const auto& [button, handler] : handlers_) {
            if (name == button) {
                handler();
                return true;
            }
        }
        return false;
    }

  private:
    std::vector<std::pair<const char*, std::function<void()>>> handlers_;
};

} // namespace host
