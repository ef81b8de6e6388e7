/*
 * Reads a batch input in the user input format, one record at a time, from either a dBase table or
 * the line-feed lines of a text, and hands each point over to the frame or rejects it.
 * ConvertUserFormatFile opens the table or splits the text and skips the format's header lines. It
 * refuses a CSV whose data uses commas but no semicolon, then calls Begin and drives one parser
 * over every record. ConvertUserFormatRecord reads a record, stores its descriptions in batchRun
 * and hands over the name and coordinates. InstallShapeAndUserFormatReaders registers this reader
 * and the shapefile reader.
 */
#include "batch/user_format_reader.h"

#include "batch/conversion_params.h"
#include "batch/dbf_view.h"
#include "batch/shp_reader.h"
#include "batch/text_lines.h"
#include "batch/user_format_parser.h"
#include "core/typed_input_values.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace zx {

namespace {

void ConvertUserFormatRecord(BatchFrame& frame, UserFormatParser& parser, std::string_view text,
                             const DbfTable* table)
{
    UserRecordResult result;
    const bool gpx = conversionParams.OutputFormat == kFormatGpx;
    // A record that fails to read is rejected with its name and text, and nothing is handed over
    // for it.
    if (!ReadUserFormatRecord(parser, text, table, gpx, frame.Sheets(), result, frame.Search())) {
        // For a dBase row the text is the literal "DBF" that the caller passes.
        frame.Reject(result.Name, std::string(text), RejectStyle::UserFormat);
        return;
    }
    // Called only after a successful read and before the hand-over.
    RestoreInputValues();
    // Keeps at most the first 100 characters; a shorter description stays whole because substr
    // clamps the count.
    batchRun.PointDescription = result.Description.substr(0, 100);
    batchRun.GpxDescText = result.SecondDescription;
    // HandOver takes Y before X.
    frame.HandOver(result.Name, result.Y, result.X);
}

} // namespace

void ConvertUserFormatFile(BatchFrame& frame)
{
    const UserInputFormat& format = userInputFormat;
    DbfTable table;
    // Anything other than Opened refuses the whole file before Begin is called.
    if (batchRun.InputIsDbf && table.Open(frame.InputFile(), inputDbfView.Translate) != DbfOpenResult::Opened) {
        frame.Refuse("Vstupní soubor není čitelná tabulka dBase");
        return;
    }
    // A dBase input has no lines, so data stays empty and only the table loop runs.
    const std::vector<std::string_view> lines =
        batchRun.InputIsDbf ? std::vector<std::string_view>{} : SplitLineFeedLines(frame.InputText());
    // The min keeps subspan in range: with 1 line and 3 header lines, first is 1 and data is
    // empty.
    const auto first = std::min(lines.size(), static_cast<std::size_t>(format.UserFormatHeaderLines));
    const auto data = std::span(lines).subspan(first);
    // Every line would be rejected on its own, with a message that does not say why.
    if (batchRun.InputIsCsv && std::ranges::any_of(data, IsCommaSeparatedLine) &&
        std::ranges::none_of(data, [](std::string_view line) { return line.find(';') != std::string_view::npos; })) {
        // This needs at least one comma-separated data line and no semicolon on any data line, so
        // a single semicolon anywhere lets the file through.
        frame.Refuse(UserFormatMessages[kCsvNotSemicolonCode]);
        return;
    }
    // Reached only when no refusal applied.
    frame.Begin(0);
    // One parser serves every record of the file.
    UserFormatParser parser(format, batchRun.InputIsCsv);
    if (batchRun.InputIsDbf) {
        // Header lines are not skipped for dBase; each row is read through the table pointer.
        for (table.First(); !table.Eof(); table.Next())
            ConvertUserFormatRecord(frame, parser, "DBF", &table);
        return;
    }
    for (std::string_view line : data)
        ConvertUserFormatRecord(frame, parser, line, nullptr);
}

void InstallShapeAndUserFormatReaders()
{
    // Both readers are registered in the run's reader seam.
    SetBatchReader(BatchInputKind::Shapefile, ConvertShpFile);
    SetBatchReader(BatchInputKind::UserFormat, ConvertUserFormatFile);
}

} // namespace zx
