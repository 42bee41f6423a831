#include "web/bridge/browser_world.h"

#include <emscripten.h>
#include <string>

// The page's side of the seams: the local time of day, and a canvas measuring text in the
// program's font (see face/font.js).
// The bodies are JavaScript.
// clang-format off
EM_JS(double, pageSecondsSinceMidnight, (), {
    const now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() +
           now.getMilliseconds() / 1000;
});
EM_JS(double, pageInkRight, (int pixels, int bold, const char* text),
      { return Module.measures.inkRight(pixels, bold ? true : false, UTF8ToString(text)); });
EM_JS(double, pageAdvance, (int pixels, int bold, const char* text),
      { return Module.measures.advance(pixels, bold ? true : false, UTF8ToString(text)); });
EM_JS(int, pageLineHeight, (int pixels, int bold),
      { return Module.measures.lineHeight(pixels, bold ? true : false); });
// clang-format on

namespace web {

double BrowserTimeOfDay::secondsSinceMidnight() {
    return pageSecondsSinceMidnight();
}

double BrowserTextMeasure::inkRight(const layout::Font& font, std::string_view text) const {
    const std::string line(text);
    return pageInkRight(font.pixels(), font.bold, line.c_str());
}

double BrowserTextMeasure::advance(const layout::Font& font, std::string_view text) const {
    const std::string line(text);
    return pageAdvance(font.pixels(), font.bold, line.c_str());
}

int BrowserTextMeasure::lineHeight(const layout::Font& font) const {
    return pageLineHeight(font.pixels(), font.bold);
}

} // namespace web
