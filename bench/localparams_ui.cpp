// Opening the identical-point editor on a database the size of the national
// one: the file read, the grid filled, row 1 selected and shown.

#include "bench/ident_fixture.h"
#include "core/settings.h"
#include "localparams/ui/ident_editor_window.h"

#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

void LoadEditorGrid(benchmark::State& state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    zx::environment.IdentBinPath = zx::bench::WriteIdentBenchFile();
    zx::TForm32 form;
    for (auto _ : state) {
        benchmark::DoNotOptimize(form.LoadIdentEditorGrid());
        form.EmiStringGrid1->grab();  // the first screen of rows painted
    }
    std::filesystem::remove(zx::environment.IdentBinPath);
}
BENCHMARK(LoadEditorGrid)->Unit(benchmark::kMillisecond);

} // namespace
