// A batch of 10,000 points to the standard protocol with every output item
// on: the conversions alone, and the whole run (reading the file, writing
// the protocol and the computed-point list).  Two batches: a survey of
// 20 × 20 km walked row by row, and points spread over the republic.

#include "batch/batch_run.h"
#include "batch/conversion_params.h"
#include "batch/geographic_readers.h"
#include "core/batch_flags.h"
#include "core/conversion_entries.h"
#include "core/conversion_seams.h"
#include "core/conversion_state.h"
#include "core/epoch_date.h"
#include "core/settings.h"
#include "sheets/kfme_quadrants.h"
#include "sheets/sheet_finder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct GeoPoint {
    long double lat, lon;
};

constexpr int kPoints = 10000;

// 100 × 100 points 200 m apart, each row walked the other way than the one before.
std::vector<GeoPoint> Survey()
{
    std::vector<GeoPoint> points;
    const long double dLat = 200.0L / 111200.0L, dLon = 200.0L / 71600.0L;
    for (int row = 0; row < 100; ++row)
        for (int k = 0; k < 100; ++k) {
            const int col = row % 2 ? 99 - k : k;
            points.push_back({49.80L + row * dLat, 15.10L + col * dLon});
        }
    return points;
}

// Points scattered over the republic's extent in no order.
std::vector<GeoPoint> Republic()
{
    std::vector<GeoPoint> points;
    unsigned state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return static_cast<long double>((state >> 8) & 0xFFFF) / 65536.0L;
    };
    for (int i = 0; i < kPoints; ++i)
        points.push_back({48.65L + 2.3L * next(), 12.2L + 6.6L * next()});
    return points;
}

void Prepare()
{
    zx::settings = zx::Settings{};
    zx::InitEpochDates(1, 7, 2020);
    zx::conversionSeams.FindMapSheets = zx::FindMapSheets;
    zx::conversionSeams.ComputeKfmeQuadrants = zx::ComputeKfmeQuadrants;
    zx::InstallGeographicReaders();
    zx::ConversionParams& p = zx::conversionParams;
    p = zx::ConversionParams{};
    p.OutputFormat = zx::kFormatProtocol;
    for (bool& box : p.ValueCheckBoxes)
        box = true;
    p.EllipsoidalHeightsBox = true;
    zx::ConfirmConversionParams(p);
}

std::string ZmxOf(const std::vector<GeoPoint>& points)
{
    std::string text = "ZEMETRAX 1\r\n";
    char line[96];
    int i = 0;
    for (const GeoPoint& g : points) {
        ++i;
        std::snprintf(line, sizeof line, "P%d;%.9Lf;%.9Lf;%.3Lf\r\n", i, g.lat, g.lon, 300.0L + (i % 500));
        text += line;
    }
    return text;
}

void ConversionsAlone(benchmark::State& state, const std::vector<GeoPoint>& points)
{
    Prepare();
    zx::flags.BatchRunning = true;
    zx::batchFlags.SheetSearchOn = true;
    zx::SheetListArray sheets;
    for (auto _ : state) {
        int i = 0;
        for (const GeoPoint& g : points) {
            long double X, Y, hBessel;
            int code;
            zx::conversion.CurrentInput.Kind = 1;
            ++i;
            benchmark::DoNotOptimize(
                zx::ConvertFromGeographic(1, true, sheets, g.lat, g.lon, 300.0L + (i % 500), X, Y, hBessel, code));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(points.size()));
}

void WholeRun(benchmark::State& state, const std::vector<GeoPoint>& points)
{
    Prepare();
    const auto folder = std::filesystem::temp_directory_path() / "zx_bench_batch";
    std::filesystem::create_directories(folder);
    const std::string input = (folder / "points.zmx").string(), output = (folder / "out.txt").string();
    std::ofstream(input, std::ios::binary) << ZmxOf(points);
    zx::batchRun.BatchInputFile = input;
    zx::batchRun.BatchOutputFile = output;
    zx::BatchRunUi ui;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(output);
        state.ResumeTiming();
        zx::RunBatch(ui);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(points.size()));
    std::filesystem::remove_all(folder);
}

void SurveyConversions(benchmark::State& state) { ConversionsAlone(state, Survey()); }
void SurveyWholeRun(benchmark::State& state) { WholeRun(state, Survey()); }
void RepublicConversions(benchmark::State& state) { ConversionsAlone(state, Republic()); }
void RepublicWholeRun(benchmark::State& state) { WholeRun(state, Republic()); }

BENCHMARK(SurveyConversions)->Unit(benchmark::kMillisecond);
BENCHMARK(SurveyWholeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(RepublicConversions)->Unit(benchmark::kMillisecond);
BENCHMARK(RepublicWholeRun)->Unit(benchmark::kMillisecond);

} // namespace
