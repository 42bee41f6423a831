#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Which window system Qt will try, and whether any of them can open a window here: Qt's own rules
// for choosing (the -platform argument, QT_QPA_PLATFORM with its ";"-separated fallbacks,
// XDG_SESSION_TYPE), checked before Qt starts so that a machine that cannot show the program gets
// one line in the user's terms.
namespace app {

struct StartPlace {
    std::string platformArgument;                                 // after -platform, if given
    std::function<std::string(const std::string&)> variable;      // the environment
    std::function<bool(const std::string&)> hasPlugin;            // a platform plugin is installed
    std::function<bool(const std::string&)> exists;               // a file (a socket) exists
    std::function<std::vector<std::string>()> installedPlatforms; // for the user to choose from
};

// The window systems Qt will try, in its order.
std::vector<std::string> platformsTried(const StartPlace& place);

// Why no window can open, in one line; nothing where one of the window systems may open one.
std::optional<std::string> windowSystemProblem(const StartPlace& place);

} // namespace app
