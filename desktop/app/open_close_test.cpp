// Opening and closing the drill window and the explanation page many times leaves no leak (the
// test build runs under LeakSanitizer) and no growth of the memory in use.
#include "core/chance/random_draw.h"
#include "desktop/kit/layout_table.h"
#include "testing/desktop_run.h"
#include "testing/drive.h"
#include "testing/set_time_of_day.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// From the AddressSanitizer runtime (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

std::size_t bytesInUse() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class OpenClose : public ::testing::TestWithParam<const char*> {
  protected:
    // Clicks the menu button and closes the window it opens with its close box, the events of
    // each step handled in between, as the program's event loop does.
    void openAndClose(const char* button) {
        click(menu, button);
        QCoreApplication::processEvents();
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
        QCoreApplication::processEvents();
    }

    chance::MersenneSequence random;
    SetTimeOfDay time;
    // The demonstration would load card pictures midway, once; only the windows are measured here.
    DesktopRun run{random, time};
    QWidget& menu = run.menu();
};

} // namespace

TEST_P(OpenClose, AThousandTimesLeavesNoGrowth) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    for (int i = 0; i < 50; ++i) { // caches of fonts and styles fill up first
        openAndClose(GetParam());
    }
    const std::size_t before = bytesInUse();
    for (int i = 0; i < 1000; ++i) {
        openAndClose(GetParam());
    }
    const std::size_t after = bytesInUse();
    EXPECT_EQ(menu.findChildren<QDialog*>().size(), 0);
    EXPECT_LT(static_cast<double>(after) - static_cast<double>(before), 64.0 * 1024)
        << "before " << before << " after " << after;
}

INSTANTIATE_TEST_SUITE_P(Windows, OpenClose, ::testing::Values("Command1", "Command2"));
