#pragma once

#include "core/host/window_host.h"

#include <string>
#include <vector>

// A window host that writes down what the handlers asked of it.
class WindowHostLog final : public host::WindowHost {
  public:
    void openWindow(host::Window window) override {
        asked.push_back(window == host::Window::Drill ? "open drill" : "open explanation");
    }
    void closeWindow() override { asked.push_back("close"); }
    void endProgram() override { asked.push_back("end program"); }
    void announce(std::string_view text) override { announced.emplace_back(text); }

    std::vector<std::string> asked;
    std::vector<std::string> announced;
};
