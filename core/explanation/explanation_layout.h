#pragma once

#include "core/layout/control_table.h"

namespace explanation {

// The explanation page "説明ページ": every control in its place, with its font, colours and
// caption.
extern const layout::WindowLayout explanationWindow;

} // namespace explanation
