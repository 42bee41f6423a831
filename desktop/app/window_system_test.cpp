/*
 * Runs the start-up checks against made-up machines, so the results do not depend on the computer
 * running the tests. Each test walks a table of cases, turns each case into the lookup functions
 * the code expects, and compares the whole result with the expected one. An empty optional stands
 * for no problem in the window system cases, and for no usable folder in the runtime folder cases.
 */
#include "desktop/app/window_system.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

// A machine as the start-up check sees it: its environment, its platform plugins, its sockets.
struct Machine {
    // Every field has a default, so a case names only what differs from a machine with an empty
    // environment and no sockets.
    std::map<std::string, std::string> environment{};
    // Wayland is absent by default: a case that needs it must list its plugins itself, and that
    // list replaces this one whole.
    std::set<std::string> plugins{"xcb", "offscreen", "minimal"};
    std::set<std::string> files{};
    std::string platformArgument{};

    // The lookups capture this and read the machine when called, so the returned place must not
    // outlive it. The tests keep their machines in the table and use each place within a single
    // expression.
    app::StartPlace place() const {
        return {
            .platformArgument = platformArgument,
            .variable =
                [this](const std::string& name) {
                    // A variable that is not set reads as an empty string, the same as one set to
                    // nothing; the code under test makes no difference between them.
                    const auto found = environment.find(name);
                    return found == environment.end() ? std::string() : found->second;
                },
            .hasPlugin = [this](const std::string& name) { return plugins.count(name) > 0; },
            .exists = [this](const std::string& path) { return files.count(path) > 0; },
            .installedPlatforms =
                [this] { return std::vector<std::string>(plugins.begin(), plugins.end()); },
        };
    }
};

} // namespace

// The rows go from the weakest source to the strongest. The last sets both the variable and the
// argument, and only "offscreen" may come back, which shows that the argument replaces the
// variable's list instead of adding to it. In "xcb:nomitshm" the option after the colon must be
// gone.
TEST(WindowSystem, QtTriesTheArgumentTheVariableOrTheSessionsDefault) {
    const struct {
        Machine machine;
        std::vector<std::string> tried;
    } cases[] = {
        {{}, {"xcb"}},
        {{.environment = {{"XDG_SESSION_TYPE", "x11"}}}, {"xcb"}},
        {{.environment = {{"XDG_SESSION_TYPE", "wayland"}}}, {"wayland", "xcb"}},
        {{.environment = {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_CURRENT_DESKTOP", "GNOME"}}},
         {"xcb"}}, // Qt ignores the Wayland session on GNOME
        {{.environment = {{"QT_QPA_PLATFORM", "wayland;xcb"}}}, {"wayland", "xcb"}},
        {{.environment = {{"QT_QPA_PLATFORM", "xcb:nomitshm"}}}, {"xcb"}},
        {{.environment = {{"QT_QPA_PLATFORM", "wayland"}}, .platformArgument = "offscreen"},
         {"offscreen"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::platformsTried(c.machine.place()), c.tried);
    }
}

TEST(WindowSystem, OneLineWhereNoWindowCanOpenAndNoneWhereOneMay) {
    // Listed in a machine's files where a compositor is to be found. The case without one leaves
    // its files empty and sets no WAYLAND_DISPLAY, so the path in its message also proves the
    // default name wayland-0.
    const std::string socket = "/run/user/1000/wayland-0";
    const struct {
        const char* what;
        Machine machine;
        std::optional<std::string> line;
    } cases[] = {
        {"an X11 session", {.environment = {{"DISPLAY", ":0"}}}, std::nullopt},
        {"no display at all",
         {},
         "no graphical display: DISPLAY is not set; run it inside a desktop session"},
        {"a platform list in an X11 session, no Wayland plugin",
         {.environment = {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}},
         std::nullopt},
        {"a platform list and no display",
         {.environment = {{"QT_QPA_PLATFORM", "wayland;xcb"}}},
         "no graphical display for any window system tried (wayland;xcb): Wayland: Qt's Wayland "
         "support is not installed (Debian package qt6-wayland); X11: DISPLAY is not set; run it "
         "inside a desktop session"},
        {"a Wayland session without Qt's Wayland support, no X11",
         {.environment = {{"XDG_SESSION_TYPE", "wayland"},
                          {"WAYLAND_DISPLAY", "wayland-0"},
                          {"XDG_RUNTIME_DIR", "/run/user/1000"}},
          .files = {socket}},
         "no graphical display for any window system tried (wayland;xcb): Wayland: Qt's Wayland "
         "support is not installed (Debian package qt6-wayland); X11: DISPLAY is not set; run it "
         "inside a desktop session"},
        {"a Wayland session with Qt's Wayland support",
         {.environment = {{"XDG_SESSION_TYPE", "wayland"},
                          {"WAYLAND_DISPLAY", "wayland-0"},
                          {"XDG_RUNTIME_DIR", "/run/user/1000"}},
          .plugins = {"xcb", "wayland"},
          .files = {socket}},
         std::nullopt},
        {"Qt's Wayland support but no compositor",
         {.environment = {{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
          .plugins = {"xcb", "wayland"}},
         "no graphical display: no compositor listens at \"/run/user/1000/wayland-0\"; run it "
         "inside a desktop session"},
        {"a platform that is not installed",
         {.environment = {{"DISPLAY", ":0"}}, .platformArgument = "nosuch"},
         "the window system \"nosuch\" is not available here; choose one of: minimal, offscreen, "
         "xcb"},
        {"the offscreen platform needs no display",
         {.platformArgument = "offscreen"},
         std::nullopt},
    };
    for (const auto& c : cases) {
        // The lines are compared word for word, so a changed message needs its row changed too.
        // The installed platforms come out of a std::set, hence the alphabetical "minimal,
        // offscreen, xcb".
        EXPECT_EQ(app::windowSystemProblem(c.machine.place()), c.line) << c.what;
        // Where no line is expected there is no text to search, and reading the empty optional
        // would be undefined.
        if (c.line) {
            EXPECT_EQ(c.line->find("Reinstall"), std::string::npos) << c.what;
        }
    }
}

TEST(WindowSystem, TheRuntimeFolderIsOneThatNeedsNoMaking) {
    // Only these two paths pass as private. User 1001 therefore has no login manager's folder to
    // fall back on, and /tmp/nosuch is refused for everyone.
    const std::set<std::string> privateFolders{"/run/user/1000", "/home/pupil/run"};
    const struct {
        const char* what;
        std::map<std::string, std::string> environment;
        unsigned userId;
        std::optional<std::string> folder;
    } cases[] = {
        {"the session's own", {{"XDG_RUNTIME_DIR", "/home/pupil/run"}}, 1000, "/home/pupil/run"},
        {"unset: the login manager's", {}, 1000, "/run/user/1000"},
        {"naming no folder (or someone else's): the login manager's",
         {{"XDG_RUNTIME_DIR", "/tmp/nosuch"}},
         1000,
         "/run/user/1000"},
        {"unset, and the login manager made none for this user", {}, 1001, std::nullopt},
        {"naming no folder, and none from the login manager",
         {{"XDG_RUNTIME_DIR", "/tmp/nosuch"}},
         1001,
         std::nullopt},
    };
    for (const auto& c : cases) {
        // The place is built anew for each case because its lookups refer to the current case; it
        // is used up before the loop moves on.
        const app::RuntimePlace place{
            .variable =
                [&](const std::string& name) {
                    const auto found = c.environment.find(name);
                    return found == c.environment.end() ? std::string() : found->second;
                },
            .userId = c.userId,
            .isPrivateFolder =
                [&](const std::string& path) { return privateFolders.count(path) > 0; },
        };
        EXPECT_EQ(app::privateRuntimeFolder(place), c.folder) << c.what;
    }
}
