// A school day of visits to the drill under the real window system: memory in use may grow while
// the window system's caches fill, but it stops at a bound.
#include "core/chance/random_draw.h"
#include "desktop/kit/layout_table.h"
#include "testing/desktop_run.h"
#include "testing/drive.h"
#include "testing/set_time_of_day.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

double kilobytesInUse() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes() / 1024.0;
#else
    return mallinfo2().uordblks / 1024.0;
#endif
}

// Opens the drill from the menu, lets it be shown and painted, and closes it with its close box.
void visitTheDrill(QWidget& menu) {
    click(menu, "Command2");
    QWidget* drill = QApplication::activeModalWidget();
    ASSERT_NE(drill, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(drill));
    QCoreApplication::processEvents();
    drill->close();
}

} // namespace

TEST(SchoolDay, TwoThousandDrillVisitsStopGrowingAtABound) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under a real X server";
    chance::MersenneSequence random;
    SetTimeOfDay time;
    DesktopRun run(random, time);
    QWidget& menu = run.menu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));

    std::vector<double> inUse{kilobytesInUse()};
    for (int visit = 1; visit <= 2000; ++visit) {
        visitTheDrill(menu);
        if (visit % 250 == 0) {
            inUse.push_back(kilobytesInUse());
            std::printf("after %4d visits: %.0f KB in use\n", visit, inUse.back());
        }
    }
    const double lastThousand = inUse.back() - inUse[inUse.size() - 5];
    EXPECT_LT(lastThousand, 256.0) << "still growing over the last thousand visits";
}
