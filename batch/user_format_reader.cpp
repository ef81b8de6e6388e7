#include "batch/user_format_reader.h"

#include "batch/conversion_params.h"
#include "batch/dbf_view.h"
#include "batch/shp_reader.h"
#include "batch/text_lines.h"
#include "batch/user_format_parser.h"
#include "core/batch_flags.h"
#include "core/settings.h"
#include "core/typed_input_values.h"

#include <string_view>
#include <vector>

namespace zx {

namespace {

void ConvertUserFormatRecord(BatchFrame& frame, UserFormatParser& parser, std::string_view text,
                             const DbfTable* table)
{
    UserRecordResult result;
    const bool gpx = conversionParams.OutputFormat == kFormatGpx;
    if (!ReadUserFormatRecord(parser, text, table, gpx, frame.Sheets(), result)) {
        frame.Reject(result.Name, std::string(text), RejectStyle::UserFormat);
        return;
    }
    RestoreInputValues();
    batchRun.PointDescription = result.Description.substr(0, 100);
    batchRun.GpxDescText = result.SecondDescription;
    frame.HandOver(result.Name, result.Y, result.X);
}

// The height reading of the format for the time of the run.
class RunHeightReading {
public:
    explicit RunHeightReading(const UserInputFormat& f)
        : normal_(settings.NormalHeightInput), bpv_(conversionParams.FileInputHeightIsBpv), evrs_(batchFlags.BatchEvrsHeightInput),
          evrsNr_(batchFlags.BatchEvrsNrHeightInput)
    {
        settings.NormalHeightInput = f.UserFormatHeightKind == 1;
        conversionParams.FileInputHeightIsBpv = f.UserFormatHeightKind == 1;
        batchFlags.BatchEvrsHeightInput = f.UserFormatHeightsEvrs;
        batchFlags.BatchEvrsNrHeightInput = f.UserFormatHeightsEvrsNr;
    }
    ~RunHeightReading()
    {
        settings.NormalHeightInput = normal_;
        conversionParams.FileInputHeightIsBpv = bpv_;
        batchFlags.BatchEvrsHeightInput = evrs_;
        batchFlags.BatchEvrsNrHeightInput = evrsNr_;
    }
    RunHeightReading(const RunHeightReading&) = delete;
    RunHeightReading& operator=(const RunHeightReading&) = delete;

private:
    bool normal_, bpv_, evrs_, evrsNr_;
};

} // namespace

void ConvertUserFormatFile(BatchFrame& frame)
{
    const UserInputFormat& format = userInputFormat;
    DbfTable table;
    if (batchRun.InputIsDbf && table.Open(frame.InputFile(), inputDbfView.Translate) != DbfOpenResult::Opened) {
        frame.Refuse("Vstupní soubor není čitelná tabulka dBase");
        return;
    }
    frame.Begin(0);
    const RunHeightReading heights(format);
    UserFormatParser parser(format, batchRun.InputIsCsv);
    if (batchRun.InputIsDbf) {
        for (table.First(); !table.Eof(); table.Next())
            ConvertUserFormatRecord(frame, parser, "DBF", &table);
        return;
    }
    const std::vector<std::string_view> lines = SplitLineFeedLines(frame.InputText());
    for (std::size_t i = static_cast<std::size_t>(format.UserFormatHeaderLines); i < lines.size(); ++i)
        ConvertUserFormatRecord(frame, parser, lines[i], nullptr);
}

void InstallShapeAndUserFormatReaders()
{
    SetBatchReader(BatchInputKind::Shapefile, ConvertShpFile);
    SetBatchReader(BatchInputKind::UserFormat, ConvertUserFormatFile);
}

} // namespace zx
