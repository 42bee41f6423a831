#pragma once

#include <string_view>

// What a window's button asks beyond the window itself; the session acts on it once the button's
// handler has returned.
namespace host {

struct Request {
    enum class Kind {
        None,
        Open,        // another window over this one
        CloseWindow, // this window, discarding it and all it holds
        EndProgram,  // the whole program, from any window
    };
    Kind kind = Kind::None;
    std::string_view window{}; // Open: the window to open, by its layout's name

    friend constexpr bool operator==(const Request&, const Request&) = default;
};

inline constexpr Request noRequest{};
inline constexpr Request closeWindow{Request::Kind::CloseWindow};
inline constexpr Request endProgram{Request::Kind::EndProgram};
constexpr Request openWindow(std::string_view window) {
    return {Request::Kind::Open, window};
}

} // namespace host
