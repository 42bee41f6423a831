#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// A window's layout written as a table of controls, one row a control, in pixels of a 96-dpi
// screen. Every face builds its controls from these rows and names each after its row.
namespace layout {

using Rgb = std::uint32_t; // 0xRRGGBB

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

enum class Kind {
    Label,      // static text
    Button,     // push button; the caption wraps when it is wider than the button
    Panel,      // picture panel, printed on line by line
    CardPlace,  // picture panel that shows a card
    Outline,    // rectangle outline, no fill
    FilledRect, // filled rectangle with a border
    GroupBox,   // group box without a caption
};

enum class Border { None, Sunken };

// The width of a sunken border, inside the control's place.
inline constexpr int sunkenBorderWidth = 2;

struct Colour {
    constexpr Colour() = default;
    constexpr Colour(Rgb rgb) : rgb(rgb) {}
    std::optional<Rgb> rgb;
};

// What an unset colour stands for where one must be drawn: the system's window text (black) for
// a shape's line, and white for a panel's ground.
inline constexpr Rgb unsetLineColour = 0x000000;
inline constexpr Rgb unsetPanelGround = 0xFFFFFF;

// The layouts' font, "ＭＳ Ｐゴシック", at a size in points of the 96-dpi layout.
struct Font {
    double points = 0; // 0: the control has no font of its own
    bool bold = false;
    // Pixels at 96 dpi: points × 4 / 3, to the nearest whole pixel.
    constexpr int pixels() const { return static_cast<int>(std::lround(points * 4.0 / 3.0)); }
    friend constexpr bool operator==(const Font&, const Font&) = default;
};

inline constexpr bool bold = true;

struct ControlRow {
    const char* name;
    Kind kind;
    Rect place;
    Font font{};
    Colour text{};
    Colour back{};
    Border border = Border::None;
    const char* caption = "";
    Colour line{}; // shapes: border colour; unset: the system's window-text colour
    int lineWidth = 0;
    const char* parent = nullptr; // the group box that holds it; nullptr: the window
    bool wordWrap = false;
    const char* spoken = ""; // panels: what a screen reader calls it, before what it shows
    bool announced = false; // panels: a change is announced to screen readers wherever the focus is
    bool expression = false; // panels: shows a chain of terms, read with its operations
    // labels: the panel it names; screen readers hear it once, in that panel's name
    const char* captionOf = nullptr;
};

struct WindowLayout {
    const char* name; // the window's own name, as the controls have theirs
    const char* title;
    const char* spoken = ""; // what a screen reader calls the window
    Size client;
    Rgb background;
    Font font{};
    std::span<const ControlRow> controls{};
    // Tab order of the named controls; the first one takes the keyboard focus.
    std::span<const char* const> focusOrder{};
};

// The row of that name; a missing name is a fault in the program, not in its input.
const ControlRow& rowNamed(const WindowLayout& window, std::string_view name);

// Whether the window has a button of that name: input from outside names one.
bool hasButton(const WindowLayout& window, std::string_view name);

// The font a control prints in: its own, or the window's where it has none.
inline Font fontOf(const WindowLayout& window, const ControlRow& row) {
    return row.font.points > 0 ? row.font : window.font;
}

} // namespace layout
