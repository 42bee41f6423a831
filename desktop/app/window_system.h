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

// The session's runtime folder as Qt needs to find it without making one: Qt creates a folder
// wherever XDG_RUNTIME_DIR names none, or a folder in the temporary directory where it is unset.
struct RuntimePlace {
    std::function<std::string(const std::string&)> variable; // the environment
    unsigned userId = 0;
    std::function<bool(const std::string&)> isPrivateFolder; // a folder of the user's, mode 0700
};

// XDG_RUNTIME_DIR where it names a private folder, else the login manager's /run/user/<id>
// where that is one; nothing where there is none.
std::optional<std::string> privateRuntimeFolder(const RuntimePlace& place);

} // namespace app
