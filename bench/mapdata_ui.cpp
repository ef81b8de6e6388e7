// Cost of the user's point files: a 10,000-waypoint GPX read into the basic
// layer, the same file drawn as a data layer at one redraw, a shapefile of
// 10,000 line vertices imported, and the points table of 10,000 sorted by
// name (the rows re-sorted and written into the grid).

#include <benchmark/benchmark.h>

#include "batch/shp_file.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "mapdata/data_layers.h"
#include "mapdata/point_files.h"
#include "mapdata/shp_import.h"
#include "mapdata/ui/data_layer_drawing.h"
#include "mapdata/ui/point_table_window.h"
#include "mapdata/user_points.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// Makes the one offscreen QApplication on first call. argc and argv are static because
// QApplication keeps them for its whole life, and the platform is chosen at construction.
QApplication& Application()
{
    static int argc = 1;
    static char name[] = "bench_mapdata_ui";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

// 10,000 waypoints round Prague, with names, comments and heights.
const std::string& GpxText()
{
    // Built on first call, then shared. For i = 250 the waypoint lies at 50.08, 14.3818, with
    // height 450.5 and name Bod 251: a 100 × 100 lattice.
    static const std::string text = [] {
        std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\">\n";
        for (int i = 0; i < 10000; ++i) {
            t += "<wpt lat=\"" + zx::FormatFixed(50.05L + 0.0006L * (i % 100), 0, 9) + "\" lon=\"" +
                 zx::FormatFixed(14.38L + 0.0009L * (i / 100), 0, 9) + "\">\n<ele>" + std::to_string(200 + i % 300) +
                 ".5</ele>\n<name>Bod " + std::to_string(i + 1) + "</name>\n<cmt>hranik</cmt>\n</wpt>\n";
        }
        return t + "</gpx>\n";
    }();
    return text;
}

// One store shared by the GPX and shapefile imports; nothing here clears it between passes or
// benchmarks.
std::unique_ptr<zx::UserPointStore> store = std::make_unique<zx::UserPointStore>();

void Settings()
{
    // Both epochs are set equal, so these runs do not depend on epochs left by other benchmarks.
    zx::settings.InputEpoch = zx::settings.OutputEpoch = 2025.0L;
}

void BM_GpxImport10000(benchmark::State& state)
{
    Settings();
    for (auto _ : state) {
        zx::PointFileContent content;
        zx::ReadGpxPoints(GpxText(), content);
        benchmark::DoNotOptimize(zx::ImportFilePoints(*store, content, true));
    }
}
BENCHMARK(BM_GpxImport10000)->Unit(benchmark::kMillisecond);

// Parsing alone: its time subtracted from BM_GpxImport10000 leaves the import into the store.
void BM_GpxParse10000(benchmark::State& state)
{
    for (auto _ : state) {
        zx::PointFileContent content;
        benchmark::DoNotOptimize(zx::ReadGpxPoints(GpxText(), content));
    }
}
BENCHMARK(BM_GpxParse10000)->Unit(benchmark::kMillisecond);

void BM_GpxLayerRedraw10000(benchmark::State& state)
{
    Application();
    Settings();
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "zx_bench_layer.gpx";
    std::ofstream(file, std::ios::binary) << GpxText();
    zx::DataLayers& layers = zx::dataLayers;
    // Layer slot 1 gets the file written above, visible, with symbol 1 at size 4, and the layer
    // count is set to 1.
    layers.UserLayerCount = 1;
    layers.UserLayerFiles[1] = file.string();
    layers.UserLayerVisible[1] = true;
    layers.UserLayerSymbols[1] = 1;
    layers.UserLayerSymbolSizes[1] = 4;
    zx::LayerView view;
    view.CentreX = 1044000.0L;
    view.CentreY = 741000.0L;
    view.Resolution = 8.0L;  // zoom 12
    QImage picture(800, 620, QImage::Format_RGB32);
    for (auto _ : state) {
        // A fresh painter each pass begins painting on the same picture and ends it when destroyed
        // at the end of the pass.
        QPainter painter(&picture);
        benchmark::DoNotOptimize(zx::DrawDataLayers(painter, view, layers));
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_GpxLayerRedraw10000)->Unit(benchmark::kMillisecond);

void BM_ShapefileImport10000(benchmark::State& state)
{
    Settings();
    zx::ShpFile file;
    file.shapeType = zx::kShpTypePolyline;
    // 100 single-part polylines of 100 vertices each, 10 units apart, near the negated Y and X of
    // the redraw's view centre.
    for (int s = 0; s < 100; ++s) {
        zx::ShpShape shape;
        shape.partStarts = {0};
        for (int i = 0; i < 100; ++i)
            shape.points.push_back({-740000.0 - 10.0 * i, -1044000.0 - 10.0 * s});
        file.shapes.push_back(shape);
    }
    int read = 0;
    for (auto _ : state)
        zx::ImportShpPoints(*store, file, {}, nullptr, read);
}
BENCHMARK(BM_ShapefileImport10000)->Unit(benchmark::kMillisecond);

void BM_PointTableSort10000(benchmark::State& state)
{
    Application();
    Settings();
    // The global store is emptied first. Because 7919 is coprime to 10,000, each number from 0 to
    // 9999 occurs once, out of order: i = 1 gives Čáp 7919 and i = 2 gives chata 5838.
    zx::userPointStore.UserPointCount = 0;
    for (int i = 0; i < 10000; ++i) {
        zx::JTSKUser u;
        u.Name = (i % 2 ? "Čáp " : "chata ") + std::to_string((i * 7919) % 10000);
        u.Description = "popis";
        zx::AddUserPoint(zx::userPointStore, u);
    }
    // Made after the application exists and the store is filled. The grid is filled once, so the
    // passes time only the sort.
    zx::TForm31 form;
    form.FillPointGrid(1, true);
    int column = 1;
    for (auto _ : state) {
        form.SortPointGridByColumn(column);
        column = 3 - column;  // name, description, name ...
    }
}
BENCHMARK(BM_PointTableSort10000)->Unit(benchmark::kMillisecond);

} // namespace
