// A batch of 10,000 points to the standard protocol with every output item
// on: the conversions alone, and the whole run (reading the file, writing
// the protocol and the computed-point list).  Two batches: a survey of
// 20 × 20 km walked row by row, and points spread over the republic.  The
// survey also as a CSV file in a user format (name;latitude;longitude;height)
// and as one polyline of a shapefile (its conversions: the S-JTSK entry).

#include "batch/batch_run.h"
#include "batch/conversion_params.h"
#include "batch/geographic_readers.h"
#include "batch/output_sink.h"
#include "batch/point_writers.h"
#include "batch/shp_file.h"
#include "batch/user_format.h"
#include "batch/user_format_reader.h"
#include "core/batch_flags.h"
#include "core/conversion_entries.h"
#include "core/conversion_seams.h"
#include "core/conversion_state.h"
#include "core/epoch_date.h"
#include "core/settings.h"
#include "sheets/kfme_quadrants.h"
#include "sheets/sheet_finder.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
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

// One "name;latitude;longitude;height" line a point below the first line.
std::string PointLinesOf(const std::vector<GeoPoint>& points, const std::string& firstLine)
{
    std::string text = firstLine + "\r\n";
    char line[96];
    int i = 0;
    for (const GeoPoint& g : points) {
        ++i;
        std::snprintf(line, sizeof line, "P%d;%.9Lf;%.9Lf;%.3Lf\r\n", i, g.lat, g.lon, 300.0L + (i % 500));
        text += line;
    }
    return text;
}

std::string ZmxOf(const std::vector<GeoPoint>& points) { return PointLinesOf(points, "ZEMETRAX 1"); }

void ConversionsAlone(benchmark::State& state, const std::vector<GeoPoint>& points)
{
    Prepare();
    zx::flags.BatchRunning = true;
    zx::SheetListArray sheets;
    zx::ConversionState& c = zx::conversion;
    for (auto _ : state) {
        int i = 0;
        for (const GeoPoint& g : points) {
            long double X, Y, hBessel;
            int code;
            ++i;
            const long double height = 300.0L + (i % 500);
            // The typed position as the reader hands it over: the hub takes the
            // WGS84 results from it, so without it the later outputs would be
            // computed at 0° 0° and cost less than in a run.
            c.CurrentInput.Kind = 1;
            c.CurrentInput.Value1 = g.lat;
            c.CurrentInput.Value2 = g.lon;
            c.CurrentInput.Value3 = height;
            c.CurrentInput.PerSystem = true;
            c.InputSystemCode = 38;
            c.InputHeight = height;
            benchmark::DoNotOptimize(
                zx::ConvertFromGeographic(1, true, sheets, g.lat, g.lon, height, X, Y, hBessel, code));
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

// The survey's points in S-JTSK, as a shapefile holds them (x = −Y, y = −X).
std::vector<zx::ShpVertex> SurveyVertices()
{
    Prepare();
    std::vector<zx::ShpVertex> vertices;
    zx::SheetListArray sheets;
    for (const GeoPoint& g : Survey()) {
        long double X, Y, hBessel;
        int code;
        zx::ConvertFromGeographic(1, true, sheets, g.lat, g.lon, 300.0L, X, Y, hBessel, code);
        vertices.push_back({-static_cast<double>(Y), -static_cast<double>(X)});
    }
    return vertices;
}

void PutInt(std::string& bytes, std::size_t at, std::uint32_t value, bool bigEndian)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (bigEndian ? 24 - 8 * i : 8 * i));
}

// One polyline record of one part through every vertex.
std::string PolylineShapefile(const std::vector<zx::ShpVertex>& vertices)
{
    const std::size_t content = 44 + 4 + 16 * vertices.size();
    std::string bytes(100 + 8 + content, '\0');
    PutInt(bytes, 0, zx::kShpFileCode, true);
    PutInt(bytes, 24, static_cast<std::uint32_t>(bytes.size() / 2), true);
    PutInt(bytes, 28, 1000, false);
    PutInt(bytes, 32, zx::kShpTypePolyline, false);
    PutInt(bytes, 100, 1, true);
    PutInt(bytes, 104, static_cast<std::uint32_t>(content / 2), true);
    PutInt(bytes, 108, zx::kShpTypePolyline, false);
    PutInt(bytes, 108 + 36, 1, false);
    PutInt(bytes, 108 + 40, static_cast<std::uint32_t>(vertices.size()), false);
    std::size_t at = 108 + 48;
    for (const zx::ShpVertex& v : vertices) {
        std::memcpy(&bytes[at], &v.x, 8);
        std::memcpy(&bytes[at + 8], &v.y, 8);
        at += 16;
    }
    return bytes;
}

std::string CsvOf(const std::vector<GeoPoint>& points) { return PointLinesOf(points, "nazev;sirka;delka;vyska"); }

// The user format of the CSV file, set as the editor sets it.
void SetGeographicCsvFormat()
{
    zx::UserInputFormat& f = zx::userInputFormat;
    f = zx::UserInputFormat{};
    f.UserFormatKind = zx::kFormatGeographic;
    f.UserFormatItemCount = 4;
    f.UserFormatItemCodes[1] = zx::kCodeName;
    f.UserFormatItemCodes[2] = zx::kCodeLatitude;
    f.UserFormatItemCodes[3] = zx::kCodeLongitude;
    f.UserFormatItemCodes[4] = zx::kCodeHeight;
    zx::UserFormatChoices choices;
    choices.GroupIndex = 3;
    choices.AngleIndex = 2;
    choices.HeaderIndex = 1;
    choices.SeparatorIndex = zx::kSeparatorSemicolon;
    zx::ItemPreviews previews;
    previews[2] = "49.8";
    previews[3] = "15.1";
    zx::ConfirmUserFormat(f, choices, previews, false);
}

// A whole run of an input in one of the shapes' formats; the format is set anew before each run.
void ShapeRun(benchmark::State& state, const std::string& name, const std::string& content, bool csv)
{
    Prepare();
    zx::InstallShapeAndUserFormatReaders();
    const auto folder = std::filesystem::temp_directory_path() / "zx_bench_batch_shapes";
    std::filesystem::create_directories(folder);
    const std::string input = (folder / name).string(), output = (folder / "out.txt").string();
    std::ofstream(input, std::ios::binary) << content;
    zx::batchRun.BatchInputFile = input;
    zx::batchRun.BatchOutputFile = output;
    zx::batchRun.InputIsCsv = csv;
    zx::BatchRunUi ui;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(output);
        if (csv)
            SetGeographicCsvFormat();
        state.ResumeTiming();
        zx::RunBatch(ui);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
    std::filesystem::remove_all(folder);
}

void SurveyCsvWholeRun(benchmark::State& state) { ShapeRun(state, "points.csv", CsvOf(Survey()), true); }

void PolylineConversions(benchmark::State& state)
{
    const std::vector<zx::ShpVertex> vertices = SurveyVertices();
    zx::flags.BatchRunning = true;
    zx::SheetListArray sheets;
    for (auto _ : state)
        for (const zx::ShpVertex& v : vertices) {
            zx::conversion.CurrentInput.Kind = 50;
            benchmark::DoNotOptimize(zx::ConvertFromJtsk(true, false, true, v.x, v.y, 450.0L, 450.0L, sheets));
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(vertices.size()));
}

void PolylineWholeRun(benchmark::State& state)
{
    ShapeRun(state, "line.shp", PolylineShapefile(SurveyVertices()), false);
}

void SurveyConversions(benchmark::State& state) { ConversionsAlone(state, Survey()); }
void SurveyWholeRun(benchmark::State& state) { WholeRun(state, Survey()); }
void RepublicConversions(benchmark::State& state) { ConversionsAlone(state, Republic()); }
void RepublicWholeRun(benchmark::State& state) { WholeRun(state, Republic()); }

BENCHMARK(SurveyConversions)->Unit(benchmark::kMillisecond);
BENCHMARK(SurveyWholeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(RepublicConversions)->Unit(benchmark::kMillisecond);
BENCHMARK(RepublicWholeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(SurveyCsvWholeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(PolylineConversions)->Unit(benchmark::kMillisecond);
BENCHMARK(PolylineWholeRun)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// Writing alone: one converted point written again and again in the protocol.
void ProtocolWriter(benchmark::State& state)
{
    Prepare();
    zx::SheetListArray sheets;
    long double X, Y, hBessel;
    int code;
    zx::conversion.CurrentInput.Kind = 1;
    zx::ConvertFromGeographic(1, true, sheets, 49.9L, 15.2L, 300.0L, X, Y, hBessel, code);
    // One sink for all rounds, as a run has one file: its growth is not the writer's.
    zx::MemorySink sink;
    for (auto _ : state) {
        sink.text.clear();
        zx::WriteConvertedPoint(sink, sheets, "P1", Y, X);
        benchmark::DoNotOptimize(sink.text.data());
    }
}
BENCHMARK(ProtocolWriter)->Unit(benchmark::kMicrosecond);

} // namespace
