#pragma once

// Saving single results: after a single-point conversion, "Uložit výpočet do
// souboru" appends the current point to an output file in the chosen format;
// the first save chooses and prepares the file, a right click ends the
// output.  Every save leaves a whole file on disk: a GPX file is closed
// after each point and the spreadsheet is rewritten with all its rows.

#include "core/reclist.h"

#include <string>
#include <vector>

namespace zx {

struct SingleResultState {
    bool SingleResultFileClosed = true;
    // The spreadsheet's rows so far, header first.
    std::vector<std::vector<std::string>> ExcelRows;
    bool operator==(const SingleResultState&) const = default;
};

extern SingleResultState singleResult;

// What the main window does for the save.
class SingleResultUi {
public:
    virtual ~SingleResultUi() = default;
    // The save dialog with the filter of the format; false when cancelled.
    virtual bool ChooseFile(const std::string& filter, std::string& file) = 0;
    // The point-name dialog; the typed name.
    virtual std::string AskPointName() = 0;
    // A file was opened or ended: the buttons that depend on it.
    virtual void SetOutputOpen(bool open) = 0;
    // "Výpočet uložen" for a while.
    virtual void ShowSaved() = 0;
};

// The save dialog's filter for a format.
std::string SingleResultFilter(int format);

// One save of the point Y, X (S-JTSK) with its sheet list; false when nothing
// was saved (refused, cancelled or the file could not be written).
bool SaveSingleResult(SingleResultUi& ui, const SheetListArray& sheets, long double Y, long double X);

// The right click: asks and ends the output; false when the user keeps it open.
bool EndSingleResult(SingleResultUi& ui);

// Ends the output without asking.  Every save left a whole file on disk, so
// nothing is written; the next save asks for a file.  Used when the output
// format or values change, so one file never mixes two headers.
void DropSingleResult(SingleResultUi& ui);

} // namespace zx
