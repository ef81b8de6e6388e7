#pragma once

// How batch input files are read and how every converted point is written:
// the program-wide conversion parameters, one instance, compiled-in defaults.
// The parameter window changes them; nothing is saved at exit.  Two of them
// live where the conversion core reads them and have no copy here: the EVRS
// output choice is batchFlags.BatchEvrsOutput (core/batch_flags.h) and the
// terrain heights of a batch run settings.BatchHeightFromSrtm.  The version of
// the spreadsheet program is the main window's mainState.ExcelVersion, probed
// once at start.

#include "core/one_based_array.h"

#include <cstdint>
#include <string>

namespace zx {

inline constexpr int kOutputItemCount = 62;
inline constexpr int kParameterCheckBoxCount = 59;

enum OutputFormatCode : int {
    kFormatProtocol = 0,
    kFormatSeparated = 1,
    kFormatJtskLine = 2,
    kFormatFixed = 3,
    kFormatCsv = 4,
    kFormatMapOnly = 5,
    kFormatGpx = 6,
    kFormatG7t = 7,
    kFormatExcel = 8,
};

struct ConversionParams {
    int FileInputGeoSystem = 1;  // own and G7T input: 1 WGS84, 3 S-42
    bool FileInputHeightIsBpv = true;
    bool OutputEllipsoidalHeights = false;
    bool OutputAnglesDms = true;
    bool OutputAnglesDecimal = false;
    int OutputFormat = kFormatMapOnly;
    int OutputSeparatorKind = 1;  // 1 TAB, 2 blanks, 3 semicolon
    int OutputBlankCount = 3;
    std::string OutputSeparator = "\t";
    bool OutputIsCsv = false, OutputIsGpx = false, OutputIsG7t = false, OutputIsExcel = false;
    std::string OutputFormatCaption = "pouze mapový výstup";  // of the format chosen at start
    OneBasedArray<bool, kOutputItemCount> OutputValueSwitches{};
    OneBasedArray<std::int32_t, kOutputItemCount> OutputItemOrder = DefaultOutputItemOrder();
    bool MapSeriesOutputSelected = false;
    int PointNameMaxLength = 50;

    // The parameter window's value check boxes (1..59) and "elipsoidické
    // výšky" with the angle choice: the .par file stores these, the switches
    // follow them at the window's confirmation.
    OneBasedArray<bool, kParameterCheckBoxCount> ValueCheckBoxes{};
    bool EllipsoidalHeightsBox = false;  // CheckBox6
    bool DmsChosen = true;               // RadioButton5

    static OneBasedArray<std::int32_t, kOutputItemCount> DefaultOutputItemOrder();

    bool operator==(const ConversionParams&) const = default;
};

extern ConversionParams conversionParams;

// Names of the output items as the order window lists them.
extern const OneBasedArray<const char*, kOutputItemCount> OutputItemNames;

// The value check box (1..59) that switches item k.
int CheckBoxOfItem(int item);

// Items 1-28, 53-55 and 57-60: the 35 map series of a point's sheet list.
bool IsMapSeriesItem(int item);
// Sheet-list entry (1..35) of a map-series item.
int SheetKindOfItem(int item);

// No value chosen for a format that writes values (0, 1, 3, 4, 8).
bool NeedsOutputValue(const ConversionParams& p);

// Copies the check boxes into the switches and sets the two derived flags
// (the map-series flag here, the EVRS output flag in batchFlags).
void StoreOutputValueSelection(ConversionParams& p);

// The confirmation of the parameter window without its main-window part:
// switches, angle choice, caption, separator and the OutputIs* flags.
void ConfirmConversionParams(ConversionParams& p);

// The extension (without the dot) an output file of the format gets.
const char* OutputExtension(int format);

// A name whose extension is none the batch knows gets the format's one; a
// name with a known extension stays, except that the spreadsheet always
// gets ".xlsx" and the other formats never ".xls" or ".xlsx" (their
// extension replaces it).
std::string WithOutputExtension(const std::string& name, int format);
// The name with its extension replaced by the format's one (a name without
// one gets it appended).
std::string ReplaceOutputExtension(const std::string& name, int format);

// Moves the item at position from to position to (1-based), the others closing up.
void MoveOutputItem(OneBasedArray<std::int32_t, kOutputItemCount>& order, int from, int to);
// Switched-on items first, each group keeping its order.
void MoveSelectedOutputItemsFirst(ConversionParams& p);

} // namespace zx
