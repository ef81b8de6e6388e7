#pragma once

// The batch run: one press of "VÝPOČET" converts a whole point file.  The run
// checks the choice of files and values, prepares the output beside the
// target file, hands the input to the reader of its kind and, when the reader
// is done, puts the finished output in place of the target in one rename, so
// that a refused input or a failed write leaves the old file as it was.
//
// Readers work inside a BatchFrame: they recognise their input (Refuse with
// their Czech message otherwise), call Begin, then for every record either
// HandOver a converted point or Reject the record.  The frame writes the
// output, the log, the counters and the computed-point list.
//
// Everything runs on the caller's thread; the window sees progress through
// BatchRunUi, never more often than 20 times a second.

#include "batch/output_sink.h"
#include "core/reclist.h"
#include "core/sheet_search.h"

#include <functional>
#include <memory>
#include <string>

namespace zx {

// The input dialog's filter "G7T soubory": a ".TXT" chosen with it is G7T.
inline constexpr int kG7tFilterIndex = 2;

// The run variables of the batch that outlive a run or that other windows read.
struct BatchRunVars {
    std::string BatchInputFile, BatchOutputFile;
    int BatchInputFilterIndex = 3;  // 2 = G7T filter, 3 = user-format text filter
    bool BatchAppend = false;
    std::string BatchResultFile;
    bool BatchLogOn = false;
    std::string BatchLogName;
    int SavedPointCount = 0;
    int RejectedLineCount = 0;
    int GpxEncoding = 2;  // 1 Windows-1250, 2 UTF-8
    std::string GpxTimeStamp;
    // The point's description and the second description (GPX "<desc>") of the record being written.
    std::string PointDescription, GpxDescText;
    int ShpExportCount = 0;
    // The SHAPE folder button confirmed a folder: runs no longer move ShapeOutputFolder.
    bool ShapeFolderChosen = false;
    bool ShapeFilesWritten = false;
    bool ShpLineInput = false;
    // The spatial analysis is computed anew at its next opening.  What the run
    // decides about its points for the map and the identical points lives in
    // computedPointFlags (core/computed_points.h).
    bool PointAnalysisOutdated = false;
    // The input is a user-format file (whether a format is set for it: batch/user_format.h), by InputTypeOf.
    bool InputIsCsv = false, InputIsTxt = false, InputIsDbf = false;
    // The single-result file open for saving, empty when none.
    std::string SingleResultFile;
    bool operator==(const BatchRunVars&) const = default;
};

extern BatchRunVars batchRun;

// The five readers, chosen by the input file's extension.
enum class BatchInputKind { Own, G7t, Gpx, Shapefile, UserFormat };

// What an input file is: the reader, and for the user format which of its
// forms (a text in the format's layout, semicolon-separated CSV, a dBase
// table).  The file panel and the run both ask this one function.
struct BatchInputType {
    BatchInputKind Kind = BatchInputKind::UserFormat;
    bool Csv = false, Txt = false, Dbf = false;
};

// ".ZMX" own; ".G7T" or the G7T filter (2) G7T; ".GPX" GPX; ".SHP" shapefile;
// anything else the user format: ".CSV" CSV, ".DBF" dBase, the rest text.
BatchInputType InputTypeOf(const std::string& inputFile, int filterIndex);
BatchInputKind InputKindOf(const std::string& inputFile, int filterIndex);

// Two names of one file: the same file on disk when both exist, else the same normalised path.
bool SameFile(const std::string& a, const std::string& b);

// Where the SHAPE folder browser starts: in ShapeOutputFolder once a folder
// was chosen or while no output file is set, else in the output file's folder.
std::string ShapeFolderBrowserStart(bool folderChosen, const std::string& shapeOutputFolder,
                                    const std::string& batchOutputFile);

// The user-format inputs need a format set before the run.
bool IsUserFormatInput(const std::string& inputFile, int filterIndex);

// What the window shows and enables during and after the run.  Every member
// has a do-nothing default, so a test overrides only what it watches.
class BatchRunUi {
public:
    virtual ~BatchRunUi() = default;
    virtual void DisableToolbar() {}
    virtual void EnableToolbar() {}
    // Counters of saved and rejected records: "10000/10001" past the list's capacity.
    virtual void ShowCounters(const std::string& /*saved*/, const std::string& /*rejected*/) {}
    virtual void ShowBusy(bool /*busy*/) {}
    // The reader refused its input: the file boxes and counters are emptied.
    virtual void ClearFileBoxes() {}
    // The output file was refused: its box emptied, "VÝPOČET" disabled.
    virtual void ClearOutputBox() {}
    virtual void ClearResults() {}
    // After the run: the buttons of the computed points (map needs the web).
    virtual void EnableResultButtons(bool /*map*/, bool /*analysis*/, bool /*identSelection*/) {}
    virtual void EnableLogButton(bool /*enabled*/) {}
    // The end of every run that reached its reader: the hull and frame that a
    // map window keeps of the computed points it shows are computed anew at
    // its next redraw (their flags live with the map windows' state).
    virtual void MarkComputedHullOutdated() {}
    // Point shapefile export of the run's points; true when written.
    virtual bool WriteShapeFiles(int /*count*/) { return false; }
    virtual bool ShapeExportChosen() { return false; }
    // "Otevřít výstupní soubor ..." is ticked.
    virtual bool OpenResultChosen() { return false; }
};

class BatchFrame;
// A reader: recognises its input, then converts it inside the frame.
using BatchReader = std::function<void(BatchFrame&)>;

// The reader seam: the readers of each input kind.  The own, G7T and GPX
// readers are installed at start; a kind without a reader is refused with a
// Czech message.
void SetBatchReader(BatchInputKind kind, BatchReader reader);
const BatchReader& GetBatchReader(BatchInputKind kind);

// How a reader writes a rejected record: the user-format reader writes the
// separated formats' line without the name.
enum class RejectStyle { Named, UserFormat };

class BatchFrame {
public:
    // search: whether the run's conversions look for the sheets (the output carries them).
    BatchFrame(BatchRunUi& ui, OutputSink& output, OutputSink* log, std::string inputFile, std::string inputText,
               SheetSearch search = SheetSearch::On);
    ~BatchFrame();
    BatchFrame(const BatchFrame&) = delete;
    BatchFrame& operator=(const BatchFrame&) = delete;

    const std::string& InputFile() const { return inputFile_; }
    // The whole input: a GPX as read (it declares its encoding), any other
    // text in Windows-1250 (a UTF-8 file converted, core/text_encoding.h).
    const std::string& InputText() const { return inputText_; }

    // The input is not of the reader's format: the message, boxes emptied, nothing written.
    void Refuse(const std::string& message);
    bool Refused() const { return refused_; }

    // Reader frame start: counters, computed-point list emptied, the fixed
    // input kind (0 none) into CurrentInput, the output header.
    void Begin(int fixedInputKind);
    bool Begun() const { return begun_; }

    // The sheet list the reader's conversions fill and the writers read, and
    // whether the conversions are to fill it.
    SheetListArray& Sheets() { return sheets_; }
    SheetSearch Search() const { return search_; }

    // One converted point: WriteConvertedPoint, then the hand-over to the
    // computed-point list and the shapefile records, counters.  toMapList
    // false keeps the point out of the computed-point list (a shapefile
    // record whose vertices do not all fit there any more).
    void HandOver(const std::string& name, long double Y, long double X, bool toMapList = true);
    // A record that could not be converted; an empty record leaves no trace.
    void Reject(const std::string& name, const std::string& recordText, RejectStyle style = RejectStyle::Named);

    // Reader frame end: closing line of a GPX output, final counters.
    void End();


private:
    void Progress(bool force);

    BatchRunUi& ui_;
    OutputSink& output_;
    OutputSink* log_;
    std::string inputFile_;
    std::string inputText_;
    bool refused_ = false;
    bool begun_ = false;
    long long lastProgressMs_ = 0;
    SheetListArray sheets_{};
    SheetSearch search_;
};

// The hand-over of one converted point into the computed-point list, without
// writing; what BatchFrame::HandOver does after the writer.
void HandOverPoint(const std::string& name, long double Y, long double X, bool toMapList = true);

// The counter text of saved points: the count, or "10000/" + count beyond the list.
std::string SavedCounterText(int saved);

// "Soubor X již existuje": "Přepsat", "Přidat záznamy" (not for the
// spreadsheet) or "Storno"; closing the box is "Storno".
enum class Overwrite { Replace, Append, Cancel };
Overwrite AskOverwrite(const std::string& output, bool excel);

// The encoding of an existing GPX file: windows-1250 when its declaration
// names that page (XmlTextCodePage), else UTF-8.
int GpxEncodingOfFile(const std::string& name);
// "Soubor uložit s kódováním": the encoding chosen, 1 Windows-1250 or 2 UTF-8.
// Esc and the close box answer `closed`, which each caller gives: the batch
// keeps its previous choice, the user map's save takes UTF-8.
int AskGpxEncoding(int closed);

// The batch run ("VÝPOČET") with the run variables and conversion parameters
// of this moment.  Messages through the platform's message boxes.  True when
// the run reached its end (also when the reader refused its input).
bool RunBatch(BatchRunUi& ui);

} // namespace zx
