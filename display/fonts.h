#pragma once

#include <QFont>

namespace display {

// The layouts' face, "ＭＳ Ｐゴシック", at a size in points of the 96-dpi layout, given to Qt in
// pixels (pt × 4 / 3) so text keeps its proportion to the pixel layout on any screen. Where the
// face is missing, the substitutes are other proportional Japanese Gothic faces.
QFont layoutFont(double points, bool bold = false);

// The faces tried in turn; the first is the one the layouts name.
const QStringList& japaneseGothicFamilies();

} // namespace display
