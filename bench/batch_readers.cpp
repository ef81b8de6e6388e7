// The batch readers without the conversions: 100,000 lines of each text
// format cut into records (the own file, G7T, the user format's CSV, each
// handed over in UTF-8 so that the encoding detection and conversion are
// measured too), and a GPX track of 100,000 points cut into its records.
// Targets: 0.1 s per text reader, 0.2 s for the GPX track.

#include "batch/geographic_readers.h"
#include "batch/text_lines.h"
#include "batch/user_format.h"
#include "batch/user_format_parser.h"
#include "core/text_conversion.h"
#include "core/text_encoding.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// This count is used both for the data lines of each text format and for the GPX track points, and
// the checks below compare against it.
constexpr int kLines = 100000;

// Names with Czech letters, in UTF-8 as today's editors save them.
std::string Name(int i) { return zx::Cp1250ToUtf8("Bod č. ") + std::to_string(i); }

std::string OwnFileText()
{
    // The header comes first, and OwnFile starts cutting records at index 1.
    std::string text = "ZEMETRAX 1\r\n";
    char line[96];
    for (int i = 0; i < kLines; ++i) {
        // Each line follows a name; coordinates step by 1e-6 degrees and heights cycle from 300 to
        // 799.
        std::snprintf(line, sizeof line, ";%.7f;%.7f;%.3f\r\n", 49.8 + i * 1e-6, 15.1 + i * 1e-6, 300.0 + i % 500);
        text += Name(i) + line;
    }
    return text;
}

std::string G7tText()
{
    // There are four header lines (version, date, datum, angle form), so G7tFile starts at index
    // 4.
    std::string text = "Version 2:G7T\r\n#Tue Nov 14 22:13:20 2023 GMT\r\nD WGS-84\r\nM DMS\r\n";
    char line[160];
    for (int i = 0; i < kLines; ++i) {
        std::snprintf(line, sizeof line,
                      "W  P%-14d N49 48 %05.2f E015 06 %05.2f Tue Nov 14 22:13:20 2023 %-50s ^   18^Black       ^S+N^0\r\n",
                      i, (i % 5900) / 100.0, (i % 5700) / 100.0, "popis");
        text += line;
    }
    return text;
}

std::string CsvText()
{
    // The header line is skipped by the loop starting at 1, matching HeaderIndex 1.
    std::string text = "nazev;Y;X;H\r\n";
    char line[96];
    for (int i = 0; i < kLines; ++i) {
        // Y and X start near the values given as previews in UserFormatCsv.
        std::snprintf(line, sizeof line, ";%.3f;%.3f;%.3f\r\n", 742000.0 + i * 0.01, 1044000.0 + i * 0.01, 300.0 + i % 500);
        text += Name(i) + line;
    }
    return text;
}

std::string GpxTrack()
{
    // The declaration names UTF-8, matching the page that GpxTrackCut passes.
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"GPSBabel\">\n<trk>\n<trkseg>\n";
    char line[160];
    for (int i = 0; i < kLines; ++i) {
        std::snprintf(line, sizeof line,
                      "<trkpt lat=\"%.9f\" lon=\"%.9f\">\n  <ele>%.3f</ele>\n  <time>2023-11-14T22:13:20Z</time>\n</trkpt>\n",
                      49.8 + i * 1e-6, 15.1 + i * 1e-6, 300.0 + i % 500);
        text += line;
    }
    return text + "</trkseg>\n</trk>\n</gpx>\n";
}

void OwnFile(benchmark::State& state)
{
    const std::string bytes = OwnFileText();
    for (auto _ : state) {
        // The text is converted inside the loop, so encoding detection and conversion are timed in
        // every round.
        const std::string text = zx::TextInputToCp1250(bytes);
        const auto lines = zx::SplitLines(text);
        // The header is checked once per round and its kind is used for every record.
        const auto kind = zx::CheckOwnFileHeader(lines[0]);
        for (std::size_t i = 1; i < lines.size(); ++i)
            benchmark::DoNotOptimize(zx::CutOwnRecord(lines[i], *kind));
    }
}
BENCHMARK(OwnFile)->Unit(benchmark::kMillisecond);

void G7tFile(benchmark::State& state)
{
    const std::string bytes = G7tText();
    for (auto _ : state) {
        const std::string text = zx::TextInputToCp1250(bytes);
        const auto lines = zx::SplitLines(text);
        for (std::size_t i = 4; i < lines.size(); ++i)
            benchmark::DoNotOptimize(zx::CutG7tWaypoint(lines[i], 1));
    }
}
BENCHMARK(G7tFile)->Unit(benchmark::kMillisecond);

void UserFormatCsv(benchmark::State& state)
{
    const std::string bytes = CsvText();
    // The format is set as the editor sets it, and ConfirmUserFormat must accept it.
    zx::UserInputFormat& f = zx::userInputFormat;
    f.UserFormatKind = zx::kFormatJtsk;
    f.UserFormatItemCount = 4;
    f.UserFormatItemCodes[1] = zx::kCodeName;
    f.UserFormatItemCodes[2] = zx::kCodePlaneFirst;
    f.UserFormatItemCodes[3] = zx::kCodePlaneSecond;
    f.UserFormatItemCodes[4] = zx::kCodeHeight;
    zx::UserFormatChoices choices;
    choices.GroupIndex = zx::kGroupPlane;
    choices.SubgroupIndex = zx::kSubgroupJtsk;
    choices.SeparatorIndex = zx::kSeparatorSemicolon;
    choices.HeaderIndex = 1;
    zx::ItemPreviews previews;
    previews[2] = "742000";
    previews[3] = "1044000";
    // A nonzero code means the format was refused, so the benchmark is marked skipped.
    if (zx::ConfirmUserFormat(f, choices, previews, false).code != 0)
        state.SkipWithError("format not set");
    for (auto _ : state) {
        const std::string text = zx::TextInputToCp1250(bytes);
        // The user-format reader splits lines on line feeds only.
        const auto lines = zx::SplitLineFeedLines(text);
        // The parser is made anew in each round and reads CSV.
        zx::UserFormatParser parser(f, true);
        int read = 0;
        for (std::size_t i = 1; i < lines.size(); ++i)
            read += parser.SplitUserLine(lines[i]) && parser.InterpretUserFields();
        if (read != kLines)
            state.SkipWithError("lines refused");
    }
}
BENCHMARK(UserFormatCsv)->Unit(benchmark::kMillisecond);

void GpxTrackCut(benchmark::State& state)
{
    const std::string text = GpxTrack();
    for (auto _ : state) {
        // Records are cut straight from the UTF-8 text, and every point must come out as its own
        // record.
        const auto records = zx::CutGpxRecords(text, zx::DbfCodePage::Utf8);
        if (records.size() != kLines)
            state.SkipWithError("points lost");
    }
}
BENCHMARK(GpxTrackCut)->Unit(benchmark::kMillisecond);

} // namespace
