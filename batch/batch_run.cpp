/*
 * Runs a batch conversion of a point file: RunBatch checks the input and output files, asks about
 * overwriting and GPX encoding, opens the output as text, spreadsheet or nothing for map-only
 * runs, and hands a BatchFrame to the reader registered for the input kind. The reader works
 * through the frame's Begin, HandOver, Reject and Refuse; RunBatch then ends the frame and commits
 * the outputs only if it was begun and not refused, otherwise it abandons them. Points flow
 * through HandOverPoint into the shared computedPoints lists and shapefile export records, each
 * capped at kComputedPointCapacity, while batchRun counts every saved and rejected record. The
 * result buttons, map point list and closing messages are then set from those counts.
 */
#include "batch/batch_run.h"

#include "batch/conversion_params.h"
#include "batch/gpx_writer.h"
#include "batch/point_writers.h"
#include "batch/user_format.h"
#include "batch/xlsx_sink.h"
#include "batch/xml_encoding.h"
#include "core/computed_points.h"
#include "core/conversion_state.h"
#include "core/file_name_text.h"
#include "core/settings.h"
#include "core/text_conversion.h"
#include "core/text_encoding.h"
#include "core/whole_file.h"
#include "platform/clock.h"
#include "platform/file_attributes.h"
#include "platform/message_box.h"
#include "platform/url_opener.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace zx {

// Global run state: counters, file names and flags shared by RunBatch, BatchFrame and
// HandOverPoint.
BatchRunVars batchRun;

namespace {

// Counters are repainted at most this often, so that a fast run is not slowed by painting.
constexpr long long kProgressIntervalMs = 50;

// The batch converts every line of its input, so no record count bounds it;
// a file beyond what any survey brings (1 GB, some ten million points) is
// refused by its size before it is read.
constexpr std::uintmax_t kBatchInputMostBytes = std::uintmax_t{1} << 30;
constexpr const char* kInputTooLarge = "Vstupní soubor je větší než 1 GB, tak velký soubor bodů převod nezpracuje";

bool LargerThanAnyBatchInput(const std::string& file)
{
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(file, unknown);
    // An unknown size, as for a missing file or a pipe, counts as not too large; the read bounds
    // it later.
    return !unknown && size > kBatchInputMostBytes;
}

// Upper-cased extension with its dot: "data.gpx" gives ".GPX"; a name without extension gives an
// empty string.
std::string UpperExtension(const std::string& file) { return UpperCaseCp1250(std::filesystem::path(file).extension().string()); }



// Whether the output can be made where it is to stand: it is written beside
// the file it replaces (also through a link) and renamed over it, so its
// folder must take new files; permissions and a read-only mount both count.
bool OutputFolderWritable(const std::string& output)
{
    // The folder of ReplacedFile(output) is checked; an empty parent means the working directory,
    // tested as ".".
    const std::filesystem::path folder = ReplacedFile(output).parent_path();
    return ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

std::array<BatchReader, 5>& Readers()
{
    // One reader slot per BatchInputKind, empty until SetBatchReader fills it; kind values must
    // stay below 5.
    static std::array<BatchReader, 5> readers;
    return readers;
}

std::string LogNameOf(const std::string& output, int format)
{
    // Map-only runs have no output file, so their log goes to err.log in the program folder;
    // otherwise "out/pts.csv" logs to "out/pts.log".
    if (format == kFormatMapOnly)
        return environment.ProgramDir + "err.log";
    return std::filesystem::path(output).replace_extension(".log").string();
}

} // namespace

Overwrite AskOverwrite(const std::string& output, bool excel)
{
    platform::MessageBoxRequest request;
    request.icon = platform::MessageIcon::Exclamation;
    request.title = "Upozornění";
    request.text = "Soubor " + FileNameShown(output) + " již existuje";
    // Excel output is offered no append choice; the last button is always the cancel one.
    request.buttons = excel ? std::vector<std::string>{"Přepsat", "Storno"}
                            : std::vector<std::string>{"Přepsat", "Přidat záznamy", "Storno"};
    request.cancelButton = static_cast<int>(request.buttons.size()) - 1;
    const int answer = platform::ShowMessageBox(request);
    // Answers map by button index: 0 replaces, 1 appends only when three buttons were shown,
    // anything else, Storno or closing, cancels.
    if (answer == 0)
        return Overwrite::Replace;
    if (!excel && answer == 1)
        return Overwrite::Append;
    return Overwrite::Cancel;
}

namespace {

void OpenResult(const std::string& file, bool excel)
{
    // Only a failed opening of an Excel file is reported; other formats fail silently.
    if (!platform::OpenFile(file) && excel)
        platform::ShowErrorMessage("Nelze otevřít Microsoft Excel");
}

} // namespace

bool SameFile(const std::string& a, const std::string& b)
{
    // An empty name never matches, so an absent log or output is never taken for the input.
    if (a.empty() || b.empty())
        return false;
    std::error_code error;
    // equivalent needs both files to exist; otherwise the normalized paths are compared, so a
    // not-yet-created file is still caught by its name.
    if (std::filesystem::exists(a, error) && std::filesystem::exists(b, error))
        return std::filesystem::equivalent(a, b, error);
    return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error);
}

namespace {

// The folder of a file as ShapeOutputFolder keeps folders: with a trailing "/".
std::string ShapeFolderOf(const std::string& file)
{
    std::string folder = std::filesystem::path(file).parent_path().string();
    // Example: "/data/out.csv" gives "/data/".
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

std::string ShapeFolderBrowserStart(bool folderChosen, const std::string& shapeOutputFolder,
                                    const std::string& batchOutputFile)
{
    // A folder the user picked, or no batch output yet, keeps the stored folder; otherwise
    // browsing starts beside the batch output.
    if (folderChosen || batchOutputFile.empty())
        return shapeOutputFolder;
    return ShapeFolderOf(batchOutputFile);
}

int GpxEncodingOfFile(const std::string& name)
{
    // Only the declaration at the head of the file matters.
    std::string content;
    ReadFileUpTo(name, 4096, content);
    // 1 stands for Windows 1250 and 2 for UTF-8 or any other declared encoding, the same numbers
    // AskGpxEncoding returns.
    return XmlTextCodePage(content) == DbfCodePage::Cp1250 ? 1 : 2;
}

BatchInputType InputTypeOf(const std::string& inputFile, int filterIndex)
{
    const std::string ext = UpperExtension(inputFile);
    BatchInputType t;
    // The extension decides first, except that the G7T filter index claims any non-ZMX file. CSV,
    // DBF and other extensions keep BatchInputType's default Kind and set one of three flags, TXT
    // covering everything else.
    if (ext == ".ZMX")
        t.Kind = BatchInputKind::Own;
    else if (ext == ".G7T" || filterIndex == kG7tFilterIndex)
        t.Kind = BatchInputKind::G7t;
    else if (ext == ".GPX")
        t.Kind = BatchInputKind::Gpx;
    else if (ext == ".SHP")
        t.Kind = BatchInputKind::Shapefile;
    else {
        t.Csv = ext == ".CSV";
        t.Dbf = ext == ".DBF";
        t.Txt = !t.Csv && !t.Dbf;
    }
    return t;
}

BatchInputKind InputKindOf(const std::string& inputFile, int filterIndex)
{
    return InputTypeOf(inputFile, filterIndex).Kind;
}

bool IsUserFormatInput(const std::string& inputFile, int filterIndex)
{
    return InputKindOf(inputFile, filterIndex) == BatchInputKind::UserFormat;
}

// A later call for the same kind replaces the earlier reader.
void SetBatchReader(BatchInputKind kind, BatchReader reader) { Readers()[static_cast<std::size_t>(kind)] = std::move(reader); }

const BatchReader& GetBatchReader(BatchInputKind kind) { return Readers()[static_cast<std::size_t>(kind)]; }

std::string SavedCounterText(int saved)
{
    // Past the capacity the counter shows kept/saved: if the capacity were 5000, 5200 saved points
    // would show "5000/5200".
    if (saved <= kComputedPointCapacity)
        return std::to_string(saved);
    return std::to_string(kComputedPointCapacity) + "/" + std::to_string(saved);
}

void HandOverPoint(const std::string& name, long double Y, long double X, bool toMapList)
{
    BatchRunVars& r = batchRun;
    ComputedPoints& list = computedPoints;
    // Every point is counted, even when both lists are full.
    ++r.SavedPointCount;
    // Slots are 1-based: the pre-increment gives the first point index 1, and index 0 is never
    // written.
    if (toMapList && list.ComputedPointCount < kComputedPointCapacity) {
        const int k = ++list.ComputedPointCount;
        const auto i = static_cast<std::size_t>(k);
        // Names are cut to 100 characters here and in the export records, descriptions to 50.
        list.MapPointData[i] = {X, Y, name.substr(0, 100)};
        list.ComputedPointsXY[i] = {X, Y};
        AddMapPoint(k, name, r.PointDescription, false);
    }
    if (r.ShpExportCount < kComputedPointCapacity) {
        const auto m = static_cast<std::size_t>(++r.ShpExportCount);
        const ConversionState& c = conversion;
        // Without a known point height, marked by a negative value, the WGS84 ellipsoidal height
        // less 45 is stored.
        list.ShpExportRecords[m] = {X, Y, c.PointHeight >= 0.0L ? c.PointHeight : c.Wgs84EllipsoidalHeight - 45.0L,
                                    name.substr(0, 100), r.PointDescription.substr(0, 50)};
    }
}

BatchFrame::BatchFrame(BatchRunUi& ui, OutputSink& output, OutputSink* log, std::string inputFile,
                       std::string inputText, SheetSearch search)
    : ui_(ui), output_(output), log_(log), inputFile_(std::move(inputFile)), inputText_(std::move(inputText)),
      search_(search)
{
}

BatchFrame::~BatchFrame() = default;

void BatchFrame::Refuse(const std::string& message)
{
    // Marks the frame refused so RunBatch abandons the outputs instead of committing them.
    refused_ = true;
    ui_.ClearFileBoxes();
    platform::ShowErrorMessage(message);
}

void BatchFrame::Begin(int fixedInputKind)
{
    BatchRunVars& r = batchRun;
    begun_ = true;
    ui_.DisableToolbar();
    // The identification list is marked stale, as the point list is about to be replaced.
    flags.IdentListOutdated = true;
    ui_.ShowBusy(true);
    r.SavedPointCount = 0;
    r.RejectedLineCount = 0;
    // A forced repaint shows the zeroed counters at once.
    Progress(true);
    // 0 leaves the current input kind as it was.
    if (fixedInputKind != 0)
        conversion.CurrentInput.Kind = fixedInputKind;
    r.ShpExportCount = 0;
    computedPoints.ComputedPointCount = 0;
    r.GpxDescText.clear();
    WriteOutputHeader(output_);
}

void BatchFrame::HandOver(const std::string& name, long double Y, long double X, bool toMapList)
{
    WriteConvertedPoint(output_, sheets_, name, Y, X);
    HandOverPoint(name, Y, X, toMapList);
    Progress(false);
}

void BatchFrame::Reject(const std::string& name, const std::string& recordText, RejectStyle style)
{
    // A record with no text is neither written, counted nor logged.
    if (recordText.empty())
        return;
    WriteRejectedRecord(output_, name, style);
    ++batchRun.RejectedLineCount;
    // The raw record goes to the log only when a log sink exists and logging is on.
    if (log_ && batchRun.BatchLogOn)
        log_->Line(recordText);
    Progress(false);
}

void BatchFrame::End()
{
    // Only GPX output needs a closing tag.
    if (conversionParams.OutputFormat == kFormatGpx)
        output_.Line(kGpxClosingTag);
    Progress(true);
}

void BatchFrame::Progress(bool force)
{
    const long long now = platform::TickCountMs();
    // Example: after a repaint at 1000 ms, a call at 1030 is skipped and one at 1060 repaints; a
    // forced call always repaints and restarts the interval.
    if (!force && now - lastProgressMs_ < kProgressIntervalMs)
        return;
    lastProgressMs_ = now;
    ui_.ShowCounters(SavedCounterText(batchRun.SavedPointCount), std::to_string(batchRun.RejectedLineCount));
}

int AskGpxEncoding(int closed)
{
    // Any value but 1 means UTF-8 when the box is closed.
    const int whenClosed = closed == 1 ? 1 : 2;
    platform::MessageBoxRequest request;
    request.icon = platform::MessageIcon::Question;
    request.title = "Formát výstupu";
    request.text = "Soubor uložit s kódováním";
    request.buttons = {"Windows 1250", "UTF-8"};
    // The box leaves through Esc or its close box only by a cancel button:
    // the button of the encoding that closing means.
    request.cancelButton = whenClosed - 1;
    const int answer = platform::ShowMessageBox(request);
    // Returns 1 for Windows 1250 and 2 for UTF-8, else the encoding that closing means.
    return answer == 0 || answer == 1 ? answer + 1 : whenClosed;
}

bool RunBatch(BatchRunUi& ui)
{
    BatchRunVars& r = batchRun;
    const ConversionParams& p = conversionParams;
    const int format = p.OutputFormat;
    const bool mapOnly = format == kFormatMapOnly;
    const bool excel = format == kFormatExcel;
    // Checked before any state changes, so a run refused here leaves batchRun untouched.
    if (NeedsOutputValue(p)) {
        platform::ShowErrorMessage("Není zvolena žádná výstupní hodnota");
        return false;
    }
    flags.BatchRunning = true;
    r.BatchAppend = false;
    r.ShpLineInput = false;
    ui.EnableResultButtons(false, false, false);
    ui.EnableLogButton(false);
    computedPointFlags.RelevantIdentSelection = false;
    // A map-only run needs only the input file.
    if (r.BatchInputFile.empty() || (!mapOnly && r.BatchOutputFile.empty())) {
        platform::ShowErrorMessage("Není zadán vstupní nebo výstupní soubor");
        return false;
    }
    if (!mapOnly && SameFile(r.BatchInputFile, r.BatchOutputFile)) {
        platform::ShowErrorMessage("Výstupní soubor je totožný se vstupním");
        // The clashing output name is dropped so the user must pick another.
        r.BatchOutputFile.clear();
        ui.ClearOutputBox();
        return false;
    }
    const BatchInputType type = InputTypeOf(r.BatchInputFile, r.BatchInputFilterIndex);
    const BatchInputKind kind = type.Kind;
    r.InputIsCsv = type.Csv;
    r.InputIsTxt = type.Txt;
    r.InputIsDbf = type.Dbf;
    if (kind == BatchInputKind::UserFormat && !userInputFormat.UserFormatSet) {
        platform::ShowErrorMessage("Není nastaven uživatelský vstupní formát");
        return false;
    }
    // A read-only file is refused first, so the overwrite question is put only for files that can
    // be written.
    if (!mapOnly && std::filesystem::exists(r.BatchOutputFile)) {
        if (platform::IsReadOnly(r.BatchOutputFile)) {
            platform::ShowErrorMessage("Výstupní soubor je pouze pro čtení");
            return false;
        }
        const Overwrite choice = AskOverwrite(r.BatchOutputFile, excel);
        if (choice == Overwrite::Cancel)
            return false;
        r.BatchAppend = choice == Overwrite::Append;
    }
    // Checked after the overwrite answer and for new files too, since the output is made beside
    // its target.
    if (!mapOnly && !OutputFolderWritable(r.BatchOutputFile)) {
        platform::ShowErrorMessage("Do složky výstupního souboru nelze zapisovat");
        return false;
    }
    // A dBase table is read by its own reader, which opens it itself.
    std::string inputText;
    const bool dbase = UpperExtension(r.BatchInputFile) == ".DBF";
    if (!dbase && kind != BatchInputKind::Shapefile) {
        // Sized files over the bound are refused without reading them.
        if (LargerThanAnyBatchInput(r.BatchInputFile)) {
            platform::ShowErrorMessage(kInputTooLarge);
            return false;
        }
        // A failed read is reported as the file being in use by another program.
        if (!ReadFileUpTo(r.BatchInputFile, kBatchInputMostBytes, inputText)) {
            platform::ShowErrorMessage("Vstupní soubor je používán jiným programem");
            return false;
        }
        // A source that tells no size (a pipe) is bounded while it is read.
        if (inputText.size() > kBatchInputMostBytes) {
            platform::ShowErrorMessage(kInputTooLarge);
            return false;
        }
    }
    // GPX declares its encoding itself; the other texts are taken as they come.
    if (kind == BatchInputKind::Own || kind == BatchInputKind::G7t || kind == BatchInputKind::UserFormat)
        inputText = TextInputToCp1250(inputText);
    const std::string logName = LogNameOf(r.BatchOutputFile, format);
    // Example: with logging on, an input "pts.log" and an output "pts.csv" would have the log
    // overwrite the input.
    if (r.BatchLogOn && SameFile(logName, r.BatchInputFile)) {
        platform::ShowErrorMessage("Soubor log by přepsal vstupní soubor " + FileNameShown(r.BatchInputFile));
        return false;
    }
    if (format == kFormatGpx) {
        // Appending keeps the file's existing encoding; a new file asks, with the last choice as
        // the answer on closing.
        if (r.BatchAppend)
            r.GpxEncoding = GpxEncodingOfFile(r.BatchOutputFile);
        else
            r.GpxEncoding = AskGpxEncoding(r.GpxEncoding);
    }

    TextFileSink textOutput;
    XlsxSink sheetOutput;
    NullSink noOutput;
    // Map-only runs write to the null sink, so the frame writes the same way whatever the format.
    OutputSink* output = &noOutput;
    if (excel) {
        if (!sheetOutput.Open(r.BatchOutputFile)) {
            platform::ShowErrorMessage("Výstupní soubor je používán jiným programem");
            return false;
        }
        output = &sheetOutput;
    } else if (!mapOnly) {
        // Appending to GPX uses its own open; other text appends use the plain open with append
        // set.
        const bool opened = format == kFormatGpx && r.BatchAppend ? textOutput.OpenGpxForAppend(r.BatchOutputFile)
                                                                   : textOutput.Open(r.BatchOutputFile, r.BatchAppend);
        if (!opened) {
            platform::ShowErrorMessage("Výstupní soubor je používán jiným programem");
            return false;
        }
        output = &textOutput;
    }
    if (!mapOnly) {
        r.BatchResultFile = r.BatchOutputFile;
        if (!r.ShapeFolderChosen)
            environment.ShapeOutputFolder = ShapeFolderOf(r.BatchOutputFile);
    }
    TextFileSink logOutput;
    if (r.BatchLogOn) {
        r.BatchLogName = logName;
        if (!logOutput.Open(logName, false)) {
            platform::ShowErrorMessage("Soubor log " + FileNameShown(logName) + " nelze vytvořit");
            return false;
        }
    }
    // Sheet search is off for JTSK line, G7T and map-only output even when map series output is
    // selected.
    const bool sheetsWanted =
        p.MapSeriesOutputSelected && format != kFormatJtskLine && !mapOnly && format != kFormatG7t;

    BatchFrame frame(ui, *output, r.BatchLogOn ? &logOutput : nullptr, r.BatchInputFile, std::move(inputText),
                     sheetsWanted ? SheetSearch::On : SheetSearch::Off);
    // With no reader registered for the kind, the frame is refused without being begun, so no
    // output is committed.
    const BatchReader& reader = GetBatchReader(kind);
    if (reader)
        reader(frame);
    else
        frame.Refuse(kind == BatchInputKind::Shapefile
                         ? "Čtení souborů ESRI Shape zatím není k dispozici"
                         : "Čtení souborů v uživatelském vstupním formátu zatím není k dispozici");

    bool written = true;
    if (frame.Begun() && !frame.Refused()) {
        frame.End();
        // A map-only run has nothing to commit and counts as written.
        written = excel ? sheetOutput.Commit() : mapOnly || textOutput.Commit();
    } else {
        sheetOutput.Abandon();
        textOutput.Abandon();
    }
    // The log is committed whether or not the run was refused.
    const bool logWritten = !r.BatchLogOn || logOutput.Commit();

    // Messages, shapefiles and the toolbar follow only a begun run, as only Begin disabled the
    // toolbar.
    if (frame.Begun()) {
        // The run's points have replaced the list: the map names their file
        // from now on.  A run stopped before this keeps the last run's name
        // with its points.
        computedPointFlags.ComputedPointsFile = FileNameShown(frame.InputFile());
        if (r.ShpExportCount > 0 && ui.ShapeExportChosen())
            r.ShapeFilesWritten = ui.WriteShapeFiles(r.ShpExportCount);
        ui.ShowBusy(false);
        // Only the first failure is reported: the output write, then the log write, then a run
        // with no points.
        if (!written)
            platform::ShowErrorMessage("Výstupní soubor " + FileNameShown(r.BatchOutputFile) +
                  " se nepodařilo zapsat, jeho dřívější obsah zůstal beze změny");
        else if (!logWritten)
            platform::ShowErrorMessage("Soubor log " + FileNameShown(logName) + " se nepodařilo zapsat");
        else if (r.SavedPointCount == 0)
            // "Výpočet dokončen" alone would report a run that converted nothing as a success.
            platform::ShowOkMessage(platform::MessageIcon::Exclamation, "Upozornění",
                                    "Výpočet dokončen, nebyl převeden žádný bod (odmítnuté záznamy: " +
                                        std::to_string(r.RejectedLineCount) + ")");
        else
            platform::ShowOkMessage(platform::MessageIcon::Info, "Informace",
                                    r.ShpExportCount > 0 && ui.ShapeExportChosen() && r.ShapeFilesWritten
                                        ? "Výpočet dokončen, vytvořen SHAPE"
                                        : "Výpočet dokončen");
        ui.ClearResults();
        ui.EnableToolbar();
    }

    ComputedPoints& list = computedPoints;
    const int count = list.ComputedPointCount;
    // The count is reset only in Begin, so a run that never began leaves the buttons following the
    // previous run's points.
    ui.EnableResultButtons(environment.OnlineAvailable && count > 0, count > 0, count > 0);
    ComputedPointFlags& kept = computedPointFlags;
    kept.RelevantIdentSelection = count > 0;
    // Copies the kept points, 1-based, into the map's point array with flag 1.
    for (int k = 1; k <= count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        list.MapComputedPoints[i] = {list.ComputedPointsXY[i].X, list.ComputedPointsXY[i].Y, 1};
    }
    kept.FilePointsAvailable = true;
    kept.ManyComputedPoints = count > 300;
    r.PointAnalysisOutdated = true;
    ui.MarkComputedHullOutdated();
    // Above 300 points the hull and area work is allowed only if the user answers OK; Ne or
    // closing the box disallows it.
    if (count > 300) {
        platform::MessageBoxRequest request;
        request.icon = platform::MessageIcon::Exclamation;
        request.title = "Upozornění";
        request.text = "Výpočty rámce a plochy pro tento počet bodů\nmohou trvat delší dobu.\nPovolit tyto výpočty?";
        request.buttons = {"Ne", "OK"};
        request.cancelButton = 0;
        kept.FilePointsAvailable = platform::ShowMessageBox(request) == 1;
        ui.EnableResultButtons(environment.OnlineAvailable && count > 0, kept.FilePointsAvailable, count > 0);
    }
    // The result is opened only after a written, begun and unrefused run whose opening the user
    // chose.
    if (written && !mapOnly && frame.Begun() && !frame.Refused() && ui.OpenResultChosen())
        OpenResult(r.BatchResultFile, excel);
    ui.EnableLogButton(r.BatchLogOn);
    // The user format must be set again before the next user-format run.
    userInputFormat.UserFormatSet = false;
    return true;
}

} // namespace zx
