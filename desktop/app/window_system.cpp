/*
 * Works out which platform plugins Qt would try and, if none of them can open a window, why not.
 * The names come from the argument, else from QT_QPA_PLATFORM, else from the session's type. Each
 * is then checked in order, and the first without an objection ends the check with no problem to
 * report; only when every name is refused are the collected reasons worded into one line. The
 * runtime folder is found separately, from the environment and the user's id. All knowledge of the
 * machine comes through the functions in the place passed in, so nothing is kept between calls.
 */
#include "desktop/app/window_system.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace app {

namespace {

std::string lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char holds for non-ASCII bytes where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> names;
    std::istringstream in(list);
    for (std::string name; std::getline(in, name, ';');) {
        // Empty parts are dropped: "wayland;;xcb" gives two names, not three.
        if (!name.empty()) {
            names.push_back(name.substr(0, name.find(':'))); // "xcb:option" names xcb
        }
    }
    return names;
}

bool isWayland(const std::string& name) {
    // Searching backwards from position 0 can match only at the start, so "wayland-egl" counts as
    // Wayland too.
    return name.rfind("wayland", 0) == 0;
}

// Where a Wayland client looks for its compositor.
std::string waylandSocket(const StartPlace& place) {
    std::string display = place.variable("WAYLAND_DISPLAY");
    if (display.empty()) {
        display = "wayland-0";
    }
    // An absolute path is complete by itself and needs no runtime folder.
    if (display.front() == '/') {
        return display;
    }
    const std::string runtime = place.variable("XDG_RUNTIME_DIR");
    // "wayland-1" under /run/user/1000 becomes "/run/user/1000/wayland-1". Without a runtime
    // folder the result is empty, which reasonAgainst takes as no compositor.
    return runtime.empty() ? std::string() : runtime + "/" + display;
}

// Why this window system cannot open a window here; nothing where it may.
std::optional<std::string> reasonAgainst(const StartPlace& place, const std::string& name) {
    if (name == "xcb") {
        if (!place.hasPlugin(name)) {
            return "X11: Qt's X11 support is not installed (Debian package qt6-qpa-plugins)";
        }
        if (place.variable("DISPLAY").empty()) {
            return "X11: DISPLAY is not set";
        }
        return std::nullopt;
    }
    if (isWayland(name)) {
        if (!place.hasPlugin(name)) {
            return "Wayland: Qt's Wayland support is not installed (Debian package qt6-wayland)";
        }
        const std::string socket = waylandSocket(place);
        if (socket.empty() || !place.exists(socket)) {
            return "Wayland: no compositor listens at \"" +
                   (socket.empty() ? place.variable("WAYLAND_DISPLAY") : socket) + "\"";
        }
        return std::nullopt;
    }
    // Any other platform, such as offscreen, needs only its plugin and no display.
    if (!place.hasPlugin(name)) {
        return "\"" + name + "\" is no window system here";
    }
    return std::nullopt;
}

std::string joined(const std::vector<std::string>& names, const char* between) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : between) + name;
    }
    return text;
}

} // namespace

std::vector<std::string> platformsTried(const StartPlace& place) {
    if (!place.platformArgument.empty()) {
        return split(place.platformArgument);
    }
    if (const std::string chosen = place.variable("QT_QPA_PLATFORM"); !chosen.empty()) {
        return split(chosen);
    }
    // Qt's default, moved by the session's type; X11 stays the fallback.
    const std::string session = place.variable("XDG_SESSION_TYPE");
    const bool gnome =
        lower(place.variable("XDG_CURRENT_DESKTOP")).find("gnome") != std::string::npos ||
        lower(place.variable("XDG_SESSION_DESKTOP")).find("gnome") != std::string::npos;
    if (session == "wayland" && !gnome) {
        return {"wayland", "xcb"};
    }
    return {"xcb"};
}

std::optional<std::string> windowSystemProblem(const StartPlace& place) {
    const std::vector<std::string> names = platformsTried(place);
    std::vector<std::string> reasons;
    for (const std::string& name : names) {
        const std::optional<std::string> reason = reasonAgainst(place, name);
        if (!reason) {
            return std::nullopt; // Qt will try it; if it fails after all, Qt's message is explained
        }
        reasons.push_back(*reason);
    }
    if (names.size() == 1) {
        const std::string& name = names.front();
        if (!place.hasPlugin(name)) {
            return "the window system \"" + name + "\" is not available here; choose one of: " +
                   joined(place.installedPlatforms(), ", ");
        }
        // The plugin is installed here, so the reason begins with "X11: " or "Wayland: ". Cutting
        // after the first space drops that prefix: "X11: DISPLAY is not set" becomes "DISPLAY is
        // not set".
        return "no graphical display: " + reasons.front().substr(reasons.front().find(' ') + 1) +
               "; run it inside a desktop session";
    }
    return "no graphical display for any window system tried (" + joined(names, ";") +
           "): " + joined(reasons, "; ") + "; run it inside a desktop session";
}

std::optional<std::string> privateRuntimeFolder(const RuntimePlace& place) {
    const std::string given = place.variable("XDG_RUNTIME_DIR");
    if (!given.empty() && place.isPrivateFolder(given)) {
        return given;
    }
    const std::string loginManagers = "/run/user/" + std::to_string(place.userId);
    if (place.isPrivateFolder(loginManagers)) {
        return loginManagers;
    }
    return std::nullopt;
}

} // namespace app
