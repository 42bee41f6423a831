#include "core/panels/caption_lines.h"

#include "core/text/utf8.h"

#include <algorithm>
#include <cmath>

namespace panels {

namespace {

bool isLatinWordCharacter(std::string_view character) {
    if (character.size() != 1) {
        return false;
    }
    const char c = character.front();
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isBlank(std::string_view unit) {
    return unit == " " || unit == "\u3000";
}

bool among(std::string_view unit, std::initializer_list<std::string_view> marks) {
    return std::find(marks.begin(), marks.end(), unit) != marks.end();
}

// Marks a line may not start with (kinsoku: closing brackets, stops, the long-vowel mark, small
// kana, iteration marks).
bool mayNotStartLine(std::string_view unit) {
    return among(unit, {"、", "。", "，", "．", "・", "：", "；", "？", "！", "）", "」", "』",
                        "】", "〕", "］", "｝", "〉", "》", "ー", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ",
                        "っ", "ゃ", "ゅ", "ょ", "ゎ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ",
                        "ュ", "ョ", "ヮ", "ヵ", "ヶ", "々", "ゝ", "ゞ", "ヽ", "ヾ", ")",  "]",
                        "}",  ",",  ".",  "!",  "?",  ":",  ";",  "%"});
}

// Marks a line may not end with: opening brackets.
bool mayNotEndLine(std::string_view unit) {
    return among(unit, {"（", "「", "『", "【", "〔", "［", "｛", "〈", "《", "(", "[", "{"});
}

// The text cut into the units a line may break between: a run of Latin letters and digits is one
// unit, every other character one of its own.
std::vector<std::string_view> unitsOf(std::string_view text) {
    std::vector<std::string_view> units;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = at + utf8::firstLength(text.substr(at));
        if (isLatinWordCharacter(text.substr(at, end - at))) {
            while (end < text.size() && isLatinWordCharacter(text.substr(end, 1))) {
                ++end;
            }
        }
        units.push_back(text.substr(at, end - at));
        at = end;
    }
    return units;
}

std::string joined(const std::vector<std::string_view>& units, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        text += units[i];
    }
    return text;
}

} // namespace

std::vector<std::string> breakLines(std::string_view text, double width,
                                    const std::function<double(std::string_view)>& advance) {
    const std::vector<std::string_view> units = unitsOf(text);
    const std::size_t count = units.size();
    const auto mayBreakBefore = [&](std::size_t i) {
        return isBlank(units[i - 1]) || isBlank(units[i]) ||
               (!mayNotStartLine(units[i]) && !mayNotEndLine(units[i - 1]));
    };
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < count) {
        // The line takes units while they fit, blanks always (they hang at its end). A longer run
        // is never narrower than the run it starts, so the longest run that fits is found by
        // halving: a few runs measured rather than every one.
        std::size_t fits = start + 1;    // a run end that fits, or the one unit taken anyway
        std::size_t tooWide = count + 1; // a run end that does not fit, or past the last
        while (tooWide - fits > 1) {
            const std::size_t middle = fits + (tooWide - fits) / 2;
            (advance(joined(units, start, middle)) <= width ? fits : tooWide) = middle;
        }
        std::size_t end = fits;
        while (end < count && isBlank(units[end])) {
            ++end;
        }
        if (end < count) {
            // Back to the last place a line may break; where there is none, the rule gives way.
            std::size_t at = end;
            while (at > start + 1 && !mayBreakBefore(at)) {
                --at;
            }
            if (mayBreakBefore(at)) {
                end = at;
            }
        }
        std::size_t shown = end;
        while (shown > start && isBlank(units[shown - 1])) {
            --shown;
        }
        lines.push_back(joined(units, start, shown));
        start = end;
        while (start < count && isBlank(units[start])) {
            ++start; // the break's blanks hang at the end of the line before
        }
    }
    return lines;
}

int captionWidth(const layout::ControlRow& row) {
    return row.kind == layout::Kind::Button ? row.place.width - 2 * buttonCaptionInset
                                            : row.place.width;
}

std::vector<std::string> captionLines(const layout::ControlRow& row, const layout::Font& font,
                                      const TextMeasure& measure) {
    const std::string_view caption = row.caption;
    const auto advance = [&](std::string_view text) { return measure.advance(font, text); };
    if (row.kind == layout::Kind::Button) {
        const double captionArea = captionWidth(row);
        if (advance(caption) <= captionArea) {
            return {std::string(caption)};
        }
        return breakLines(caption, captionArea, advance);
    }
    if (row.kind == layout::Kind::Label && row.wordWrap) {
        return breakLines(caption, row.place.width, advance);
    }
    return {std::string(caption)};
}

double captionStretch(double widest, double width) {
    constexpr double slack = 0.5;
    if (widest <= width + slack) {
        return 1.0;
    }
    // Counted in whole hundredths: a scale summed from 0.01 steps would drift off them.
    const int floor = static_cast<int>(std::lround(narrowestStretch * 100));
    for (int hundredths = 99; hundredths >= floor; --hundredths) {
        const double stretch = hundredths / 100.0;
        if (widest * stretch <= width + slack) {
            return stretch;
        }
    }
    return (width + slack) / widest;
}

double captionStretch(const layout::ControlRow& row, const layout::Font& font,
                      const TextMeasure& measure) {
    double widest = 0;
    for (const std::string& line : captionLines(row, font, measure)) {
        widest = std::max(widest, measure.advance(font, line));
    }
    return captionStretch(widest, captionWidth(row));
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += (i > 0 ? "\n" : "") + lines[i];
    }
    return text;
}

} // namespace panels
