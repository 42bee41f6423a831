#pragma once

#include "core/layout/control_table.h"
#include "core/panels/text_measure.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Where a caption's lines break, decided once for every face: the faces draw exactly these lines
// and condense a line they measure wider than its box, never breaking it elsewhere.
namespace panels {

// The lines of text no wider than width, by the advance the measure gives, broken as Japanese is
// set: between any two characters but inside a run of Latin letters and digits; never so that a
// line starts with a closing mark (、。）」！ー small kana ...) or ends with an opening one (（「
// ...), the character before such a mark going down with it. Blanks where a line breaks hang at its
// end and are left out. A unit wider than the whole width stands on a line of its own.
std::vector<std::string> breakLines(std::string_view text, double width,
                                    const std::function<double(std::string_view)>& advance);

// How far in from each side of a button its caption area begins, where a long caption may reach.
inline constexpr int buttonCaptionInset = 2;

// The width a control's caption fits in: a button's width less buttonCaptionInset each side; else
// the control's width.
int captionWidth(const layout::ControlRow& row);

// The lines a control shows its caption in: a button's caption wraps within the button's caption
// area (2 px in from each side) when it is wider than that; a label's where its row says it wraps.
std::vector<std::string> captionLines(const layout::ControlRow& row, const layout::Font& font,
                                      const TextMeasure& measure);

// The horizontal scale a caption is drawn at whose widest line is `widest` pixels long in a box
// `width` pixels wide: 1 where it fits, else the largest hundredth at which it fits, "fits"
// meaning it ends within half a pixel of the box's edge on screen; below narrowestStretch where
// even the floor does not fit (drawnStretch holds it at the floor, and what is left over is cut).
double captionStretch(double widest, double width);

// The scale a control's caption is drawn at, in its lines, measured by the measure's advances.
double captionStretch(const layout::ControlRow& row, const layout::Font& font,
                      const TextMeasure& measure);

// The lines joined with line feeds, as a face's text takes them.
std::string joinedLines(const std::vector<std::string>& lines);

} // namespace panels
