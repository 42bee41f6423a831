#pragma once

#include <QColor>

// The three colours the procedures choose at run time; all others come from the layout tables.
namespace display::colours {

inline const QColor black{0x00, 0x00, 0x00};
inline const QColor lightBlue{0x00, 0x00, 0xFF};
inline const QColor lightRed{0xFF, 0x00, 0x00};

// black for zero and positives, light red for negatives: the colour of a signed number.
inline const QColor& forSign(long x) {
    return x < 0 ? lightRed : black;
}

} // namespace display::colours
