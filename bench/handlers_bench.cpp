// The time of each drill handler, including the repaint it causes, under the offscreen platform;
// and opening and closing the drill window.
#include "core/chance/random_draw.h"
#include "desktop/kit/layout_table.h"
#include "testing/desktop_run.h"
#include "testing/drive.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

class SteadyTime final : public outside::TimeOfDay {
  public:
    double secondsSinceMidnight() override { return now += 1.0; }
    double now = 36000.0;
};

chance::MersenneSequence randomSequence;
SteadyTime timeOfDay;

// A shown drill window with a problem on it, the timers stopped so only the benchmark acts.
struct ShownDrill {
    ShownDrill() {
        if (!QTest::qWaitForWindowExposed(&window)) {
            qFatal("the drill window was never exposed");
        }
        press("Command1");
    }
    void press(const char* name) {
        click(window, name);
        QCoreApplication::processEvents(); // the repaint the handler asked for
    }
    DesktopRun run{randomSequence, timeOfDay};
    desktop::DrillWindow& window = run.openDrill();
};

void pressing(benchmark::State& state, const char* button) {
    ShownDrill drill;
    for (auto _ : state) {
        drill.press(button);
    }
}

void BM_StartButton(benchmark::State& state) {
    pressing(state, "Command1");
}
void BM_NextProblem(benchmark::State& state) {
    pressing(state, "Command2");
}
void BM_Check(benchmark::State& state) {
    pressing(state, "Command4");
}
void BM_Hint(benchmark::State& state) {
    pressing(state, "Command19");
}

void BM_Key(benchmark::State& state) {
    ShownDrill drill;
    int typed = 0;
    for (auto _ : state) {
        drill.press("Command11");
        if (++typed == 3) { // answers of up to three characters, as a learner types them
            state.PauseTiming();
            drill.press("Command17");
            typed = 0;
            state.ResumeTiming();
        }
    }
}

void BM_ClockTick(benchmark::State& state) {
    ShownDrill drill;
    for (auto _ : state) {
        drill.run.tick("Form1");
        QCoreApplication::processEvents();
    }
}

void BM_OpenAndCloseDrill(benchmark::State& state) {
    DesktopRun run{randomSequence, timeOfDay};
    for (auto _ : state) {
        run.openDrill();
        QCoreApplication::processEvents();
        run.face.window("Form1")->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

BENCHMARK(BM_StartButton)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Key)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Check)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NextProblem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClockTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenAndCloseDrill)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
