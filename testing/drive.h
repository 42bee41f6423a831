#pragma once

#include "desktop/kit/layout_table.h"

#include <QPushButton>
#include <QTest>

// Clicks the window's button of that name with the mouse, as a learner would.
inline void click(const QWidget& window, const char* name) {
    QTest::mouseClick(&desktop::control<QPushButton>(window, name), Qt::LeftButton);
}
