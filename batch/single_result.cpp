/*
 * Keeps one output file for single-point results across saves. On the first save, or after the
 * output is dropped, PrepareFile asks for a file, adds the extension, refuses read-only files,
 * asks whether to overwrite or append, writes the header, and records the file. Every later save
 * adds one point. Text formats are opened for append and committed, GPX gets its closing tag
 * written again, and the spreadsheet is rewritten from the rows kept in singleResult.ExcelRows.
 * EndSingleResult and DropSingleResult reset the state, so the next save prepares a file again.
 */
#include "batch/single_result.h"

#include "batch/batch_run.h"
#include "batch/conversion_params.h"
#include "batch/g7t_writer.h"
#include "batch/gpx_writer.h"
#include "batch/output_sink.h"
#include "batch/point_writers.h"
#include "batch/xlsx_sink.h"
#include "core/conversion_state.h"
#include "core/file_name_text.h"
#include "core/settings.h"
#include "core/text_conversion.h"
#include "platform/clock.h"
#include "platform/file_attributes.h"
#include "platform/message_box.h"

#include <algorithm>
#include <filesystem>

namespace zx {

// SingleResultFileClosed starts true, so the first save prepares a file.
SingleResultState singleResult;

namespace {


// The header of a new (or appended) single-result file.
void WriteSingleHeader(OutputSink& sink, int format, bool append)
{
    const ConversionParams& p = conversionParams;
    switch (format) {
    case kFormatJtskLine:
        sink.Line("Název bodu" + p.OutputSeparator + "Y-JTSK [m]" + p.OutputSeparator + "X-JTSK [m]" +
                  p.OutputSeparator + "Bpv");
        break;
    case kFormatSeparated:
    case kFormatCsv: sink.Line(SeparatedHeaderLine()); break;
    case kFormatFixed: sink.Line(FixedHeaderLine()); break;
    case kFormatGpx:
        if (!append) {
            // A stored encoding of 1 is kept; any other value maps to 2.
            const auto encoding = static_cast<GpxEncodingKind>(batchRun.GpxEncoding == 1 ? 1 : 2);
            sink.Raw(GpxByteOrderMark(encoding));
            for (const std::string& line : GpxHeaderLines(encoding))
                sink.Line(line);
        }
        break;
    case kFormatG7t:
        // An appended G7t file already has its header, so only a new file gets one.
        if (!append)
            for (const std::string& line : G7tHeaderLines(UtcTimeOf(platform::UnixTime())))
                sink.Line(line);
        break;
    default: break;
    }
}

// Opens the target for one more piece: a GPX file loses its closing tag, which the piece writes again.
bool OpenForAppend(TextFileSink& sink, const std::string& file, bool gpx)
{
    // Only an existing GPX file goes through OpenGpxForAppend; a new one is opened as plain text.
    if (gpx && std::filesystem::exists(file))
        return sink.OpenGpxForAppend(file);
    return sink.Open(file, true);
}

bool PrepareFile(SingleResultUi& ui)
{
    const ConversionParams& p = conversionParams;
    const int format = p.OutputFormat;
    std::string file;
    if (!ui.ChooseFile(SingleResultFilter(format), file))
        return false;
    file = WithOutputExtension(file, format);
    bool append = false;
    if (std::filesystem::exists(file)) {
        // A read-only file is refused before the overwrite question is asked.
        if (platform::IsReadOnly(file)) {
            platform::ShowErrorMessage("Výstupní soubor je pouze pro čtení");
            return false;
        }
        const Overwrite choice = AskOverwrite(file, format == kFormatExcel);
        if (choice == Overwrite::Cancel)
            return false;
        append = choice == Overwrite::Append;
    }
    if (format == kFormatGpx) {
        // An appended GPX keeps the encoding already in the file. A new file asks, offering the
        // previous choice.
        if (append)
            batchRun.GpxEncoding = GpxEncodingOfFile(file);
        else
            batchRun.GpxEncoding = AskGpxEncoding(batchRun.GpxEncoding);
        // The time stamp is fixed once for each prepared file.
        batchRun.GpxTimeStamp = GpxTimeElement(UtcTimeOf(platform::UnixTime()));
    }
    if (format == kFormatExcel) {
        // The rows restart with the header, and the workbook is written at once to test that the
        // file can be written.
        singleResult.ExcelRows = {ExcelHeaderCells()};
        if (!WriteXlsxFile(file, singleResult.ExcelRows)) {
            platform::ShowErrorMessage("Výstupní soubor je používán jiným programem");
            return false;
        }
    } else if (format != kFormatMapOnly) {
        TextFileSink sink;
        const bool opened = append ? OpenForAppend(sink, file, format == kFormatGpx) : sink.Open(file, false);
        if (!opened) {
            platform::ShowErrorMessage("Výstupní soubor je používán jiným programem");
            return false;
        }
        // The header is skipped only when appending with NoRepeatHeader set; BatchAppend then
        // keeps its previous value.
        if (!(append && settings.NoRepeatHeader)) {
            batchRun.BatchAppend = append;
            WriteSingleHeader(sink, format, append);
        }
        // Closing the file now leaves a whole GPX on disk even before the first point.
        if (format == kFormatGpx)
            sink.Line(kGpxClosingTag);
        if (!sink.Commit()) {
            platform::ShowErrorMessage("Výstupní soubor je používán jiným programem");
            return false;
        }
    }
    // This is recorded only on success. On any earlier return the state stays closed, and the next
    // save asks again.
    batchRun.SingleResultFile = file;
    singleResult.SingleResultFileClosed = false;
    ui.SetOutputOpen(true);
    return true;
}

} // namespace

std::string SingleResultFilter(int format)
{
    // Each filter is a description and a pattern separated by "|". All other formats use *.txt.
    switch (format) {
    case kFormatCsv: return "textové soubory (*.csv)|*.csv";
    case kFormatExcel: return "soubory Microsoft Excel (*.xlsx)|*.xlsx";
    case kFormatGpx: return "výměnný formát GPX (*.gpx)|*.gpx";
    case kFormatG7t: return "G7t formát (*.g7t)|*.g7t";
    default: return "textové soubory (*.txt)|*.txt";
    }
}

bool SaveSingleResult(SingleResultUi& ui, const SheetListArray& sheets, long double Y, long double X)
{
    const ConversionParams& p = conversionParams;
    const int format = p.OutputFormat;
    // Refused before any file is prepared or opened.
    if (NeedsOutputValue(p)) {
        platform::ShowErrorMessage("Není zvolena žádná výstupní hodnota");
        return false;
    }
    if (singleResult.SingleResultFileClosed && !PrepareFile(ui))
        return false;
    conversion.InputEcho.Kind = 0;
    const std::string name = settings.AskPointName ? ui.AskPointName() : settings.UniformPointName;
    // Cleared so that values left over from a batch run are not written with this point.
    batchRun.PointDescription.clear();
    batchRun.GpxDescText.clear();
    const std::string& file = batchRun.SingleResultFile;
    if (format == kFormatExcel) {
        MemorySink row;
        WriteConvertedPoint(row, sheets, name, Y, X);
        // The point's rows are appended and the whole workbook is rewritten. On failure they are
        // removed again, so 5 rows + 1 goes back to 5 and the kept rows match the file.
        singleResult.ExcelRows.insert(singleResult.ExcelRows.end(), row.rows.begin(), row.rows.end());
        if (!WriteXlsxFile(file, singleResult.ExcelRows)) {
            singleResult.ExcelRows.resize(singleResult.ExcelRows.size() - row.rows.size());
            platform::ShowErrorMessage("Výstupní soubor je používán jiným programem");
            return false;
        }
    } else if (format != kFormatMapOnly) {
        TextFileSink sink;
        if (!OpenForAppend(sink, file, format == kFormatGpx)) {
            platform::ShowErrorMessage("Výstupní soubor je používán jiným programem");
            return false;
        }
        WriteConvertedPoint(sink, sheets, name, Y, X);
        if (format == kFormatGpx)
            sink.Line(kGpxClosingTag);
        if (!sink.Commit()) {
            platform::ShowErrorMessage("Výstupní soubor je používán jiným programem");
            return false;
        }
    }
    ui.ShowSaved();
    return true;
}

bool EndSingleResult(SingleResultUi& ui)
{
    if (singleResult.SingleResultFileClosed)
        return false;
    platform::MessageBoxRequest request;
    request.icon = platform::MessageIcon::Question;
    request.title = "Ukončení výstupu";
    request.text = "Ukončit výstup do souboru " + FileNameShown(batchRun.SingleResultFile) + "?";
    request.buttons = {"Ukončit", "Storno"};
    request.cancelButton = 1;
    // Any answer other than the first button, including closing the box, keeps the output open.
    if (platform::ShowMessageBox(request) != 0)
        return false;
    DropSingleResult(ui);
    return true;
}

void DropSingleResult(SingleResultUi& ui)
{
    if (singleResult.SingleResultFileClosed)
        return;
    // The default state marks the output closed and empties ExcelRows.
    singleResult = SingleResultState{};
    batchRun.SingleResultFile.clear();
    ui.SetOutputOpen(false);
}

} // namespace zx
