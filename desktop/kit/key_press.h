#pragma once

#include "core/drill/keyboard.h"

class QKeyEvent;

namespace desktop {

// A key event of Qt's as the program's keyboard rules take it.
drill::KeyPress keyPress(const QKeyEvent& event);

} // namespace desktop
