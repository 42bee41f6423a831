#pragma once

#include "display/layout_table.h"

#include <array>
#include <span>

namespace drill {

extern const display::WindowLayout drillWindow;
extern const std::span<const display::ControlRow> drillControls;

// An answer key and the plain one-byte character it types, whatever its caption shows.
struct KeypadKey {
    const char* name;
    const char* appends;
};
extern const std::array<KeypadKey, 12> keypad;

// The drill's controls by role, resolved once from a window built from drillControls.
struct DrillControls {
    explicit DrillControls(const QWidget& window);

    QPushButton& basicStart;
    QPushButton& standardStart;
    QPushButton& nextProblem;
    QPushButton& end;
    std::array<QPushButton*, 12> keys; // in the order of keypad
    QPushButton& clearAnswer;          // "CLS（訂正）"
    QPushButton& check;                // "答え合わせ"
    QPushButton& hint;

    display::PicturePanel& problemNumber;
    std::array<display::PicturePanel*, 5> terms;
    display::PicturePanel& answer;
    display::PicturePanel& verdict;
    display::PicturePanel& clock;
    display::PicturePanel& rightCount;
    std::array<display::PicturePanel*, 5> hintCells; // term 1 ... 5
    display::PicturePanel& hintCaption;
};

} // namespace drill
