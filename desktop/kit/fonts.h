#pragma once

#include "core/layout/control_table.h"

#include <QFont>

namespace desktop {

// The layouts' face, "ＭＳ Ｐゴシック", at a size in points of the 96-dpi layout, given to Qt in
// pixels (pt × 4 / 3) so text keeps its proportion to the pixel layout on any screen. Where the
// face is missing, the substitutes are other proportional Japanese Gothic faces.
QFont layoutFont(layout::Font font);
inline QFont layoutFont(double points, bool bold = false) {
    return layoutFont(layout::Font{points, bold});
}

// The faces tried in turn; the first is the one the layouts name.
const QStringList& japaneseGothicFamilies();

} // namespace desktop
