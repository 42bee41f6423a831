#pragma once

#include "core/host/request.h"

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace host {

// A window's buttons and the handler each click runs, by the button's name in the layout.
class Buttons {
  public:
    // A handler that works inside the window, or one that gives a request beyond it.
    template <class Handler> void on(const char* name, Handler handler) {
        if constexpr (std::is_same_v<std::invoke_result_t<Handler>, Request>) {
            handlers_.emplace_back(name, std::move(handler));
        } else {
            handlers_.emplace_back(name, [handler = std::move(handler)] {
                handler();
                return noRequest;
            });
        }
    }
    // Runs the handler of the named button; nothing where the window has no such button.
    Request press(std::string_view name) const {
        for (const auto& [button, handler] : handlers_) {
            if (name == button) {
                return handler();
            }
        }
        return noRequest;
    }

  private:
    std::vector<std::pair<const char*, std::function<Request()>>> handlers_;
};

} // namespace host
