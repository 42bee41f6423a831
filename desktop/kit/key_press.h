#pragma once

#include "core/host/keys.h"

class QKeyEvent;

namespace desktop {

// A key event of Qt's as the program's keyboard rules take it.
host::KeyPress keyPress(const QKeyEvent& event);

} // namespace desktop
