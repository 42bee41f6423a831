#pragma once

#include "core/layout/control_table.h"

namespace menu {

// The menu window "初期メニュー": every control in its place, with its font, colours and caption.
extern const layout::WindowLayout menuWindow;

} // namespace menu
