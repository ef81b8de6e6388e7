// The horizon read from the grid file and drawn into its window: the default
// extent (81 rings) and the largest (201 rings, 144,720 heights).

#include "bench/bench_support.h"
#include "bench/terrain_grid.h"

#include "terrain/ui/horizon_window.h"
#include "terrain/ui/progress_window.h"

#include <QApplication>
#include <QComboBox>

namespace {

QApplication& Application()
{
    static int argc = 1;
    static char name[] = "bench_terrain_ui";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

void Horizon(benchmark::State& state)
{
    Application();
    zx::bench::UseBenchTerrainGrid();
    zx::TForm61 progressWindow;
    zx::TForm60 window(progressWindow);
    window.ShowModally = [] {};
    long double x = 1060000.0L;
    if (state.range(0) == 100) {
        window.ComputeHorizon(false, -1, x, 700000.0L);
        window.ComboBox5->setCurrentText(QStringLiteral("100"));
    }
    bool shifted = false;
    for (auto _ : state) {
        if (state.range(0) == 100) {
            // 20..120 and 25..125 km in turn: neither lies within the other,
            // so "Překreslit" reads and draws every height each time.
            state.PauseTiming();
            shifted = !shifted;
            window.ComboBox4->setCurrentText(shifted ? QStringLiteral("25") : QStringLiteral("20"));
            state.ResumeTiming();
            window.Button5Click();
        } else {
            x += 1.0L;  // another station: all heights read anew
            window.ComputeHorizon(false, -1, x, 700000.0L);
        }
    }
    state.counters["rings"] = window.Table().RingCount();
}

} // namespace

BENCHMARK(Horizon)->Arg(40)->Arg(100)->Unit(benchmark::kMillisecond);
