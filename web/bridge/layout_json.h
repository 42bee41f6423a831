#pragma once

#include "core/layout/control_table.h"
#include "core/panels/text_measure.h"

#include <string>

namespace web {

// A window's layout table as the page builds it: the window's name, title, size, background and
// font; every control with its kind, place, font in pixels, colours, caption, border, parent,
// word wrap, the lines its caption shows in (broken by the core with the page's measure), the
// name a screen reader gives it and its keyboard hint; the tab order.
// A colour as CSS writes it: "#FF0000".
std::string cssColour(layout::Rgb rgb);

std::string layoutJson(const layout::WindowLayout& window, const panels::TextMeasure& measure);

} // namespace web
