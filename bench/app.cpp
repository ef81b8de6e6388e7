// Start-up as far as the main window: the window built, its creation handler
// run and the window shown and painted once, on the offscreen platform and
// without the network probe (which only waits).  Target: the whole program
// shows its main window within 0.2 s.

#include <benchmark/benchmark.h>

#include "app/form1.h"
#include "app/logic/startup.h"
#include "core/conversion_hub.h"

#include <QApplication>

namespace {

QApplication& Application()
{
    static int argc = 1;
    static char name[] = "bench_app";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

void BM_MainWindowShown(benchmark::State& state)
{
    Application();
    zx::TransfInitialization();
    zx::InstallConversionServices();
    const std::string programPath = QApplication::applicationFilePath().toStdString();
    for (auto _ : state) {
        zx::TForm1 form;
        form.FormCreate(programPath);
        form.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.isVisible());
    }
}
BENCHMARK(BM_MainWindowShown)->Unit(benchmark::kMillisecond);

} // namespace
