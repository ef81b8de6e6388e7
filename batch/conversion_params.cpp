/*
 * Holds the one program-wide ConversionParams and the tables behind the output items: each item's
 * name and the value check box that switches it, plus the default writing order.
 * ConfirmConversionParams copies the check boxes into the switches through
 * StoreOutputValueSelection, then derives caption, separator and the OutputIs* flags from
 * OutputFormat, so the check boxes, separator choice and OutputFormat must be set before it is
 * called. The extension helpers fit an output file name to the format, and the order helpers
 * rearrange OutputItemOrder, whose positions hold item numbers.
 */
#include "batch/conversion_params.h"

#include "core/batch_flags.h"
#include "core/text_conversion.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace zx {

// Starts from the struct's member initialisers; only the parameter window and the functions below
// change it.
ConversionParams conversionParams;

namespace {

struct ItemRow {
    const char* name;
    int checkBox;
};

// Row k-1 describes output item k, so item 1 is the first row and CheckBoxOfItem and MakeNames
// subtract one.
const ItemRow kItems[kOutputItemCount] = {
    {"ZM 1:200000", 1},           {"ZM 1:100000", 2},          {"ZM 1:50000", 3},
    {"ZM 1:25000", 4},            {"ZM 1:10000", 5},           {"SMO 1:5000", 15},
    {"TM 1:50000", 7},            {"TM 1:25000", 8},           {"TM 1:10000", 9},
    {"KM/ZMVM 1:2000", 16},       {"KM/ZMVM 1:1000", 17},      {"KM/ZMVM 1:500", 18},
    {"KM/ZMVM 1:250", 19},        {"KM/ZMVM 1:200", 20},       {"1:2880 [Gusterberg]", 27},
    {"1:2880 [Sv.Štěpán]", 27},   {"TM 1:5000", 10},           {"TM 1:2000", 11},
    {"TM 1:1000", 12},            {"TM 1:500", 13},            {"TM 1:100000", 6},
    {"SMO 1:50000", 14},          {"TL 1:100000", 21},         {"TL 1:20000", 22},
    {"TL 1:2000", 23},            {"TL 1:1000", 24},           {"TL 1:500", 25},
    {"Nomenklatura TL", 26},      {"S-JTSK", 28},              {"Nadmořská výška Bpv", 33},
    {"S-42", 29},                 {"S-42 - pás 3", 30},        {"UTM", 31},
    {"UTM - zóna 33", 32},        {"Geografické - Bessel", 35}, {"Geografické - Krasovskij", 36},
    {"Geografické - WGS84", 37},  {"Geografické - GRS80", 38}, {"Geocentrické - Bessel", 39},
    {"Geocentrické - Krasovskij", 40}, {"Geocentrické - WGS84", 41}, {"Geocentrické - GRS80", 42},
    {"Kvazigeoid EGG97", 34},     {"Kvazigeoid CR2005", 43},   {"Kvadrant mapovací sítě", 44},
    {"ETRS-LAEA", 45},            {"ETRS-LCC", 46},            {"ETRS-TMzn", 47},
    {"ETRS-TMzn - zóna 33", 48},  {"MGRS", 49},                {"Geoid EGM08", 50},
    {"Epocha dat", 51},           {"TM 1:100000 [WGS84]", 52}, {"TM 1:50000 [WGS84]", 53},
    {"TM 1:25000 [WGS84]", 54},   {"GEOREF", 55},              {"1:1440 [Gusterberg]", 56},
    {"1:1440 [Sv.Štěpán]", 56},   {"1:720 [Gusterberg]", 57},  {"1:720 [Sv.Štěpán]", 57},
    {"Nadmořská výška EVRS-NR", 58}, {"Nadmořská výška EVRS-2007", 59},
};

// Runs during static initialisation; kItems sits earlier in this file, so it is already filled
// when OutputItemNames is built.
OneBasedArray<const char*, kOutputItemCount> MakeNames()
{
    OneBasedArray<const char*, kOutputItemCount> names{};
    for (int k = 1; k <= kOutputItemCount; ++k)
        names[k] = kItems[k - 1].name;
    return names;
}

// The comparison is upper-cased, so "data.gpx" and "DATA.GPX" both count as known.
bool KnownExtension(const std::string& name)
{
    const std::string ext = UpperCaseCp1250(std::filesystem::path(name).extension().string());
    for (const char* known : {".TXT", ".CSV", ".GPX", ".G7T", ".XLS", ".XLSX"})
        if (ext == known)
            return true;
    return false;
}

} // namespace

const OneBasedArray<const char*, kOutputItemCount> OutputItemNames = MakeNames();

OneBasedArray<std::int32_t, kOutputItemCount> ConversionParams::DefaultOutputItemOrder()
{
    // Position k of the result holds the item written k-th; the values are item numbers, not check
    // boxes.
    static constexpr std::int32_t kOrder[kOutputItemCount] = {
        52, 35, 29, 30, 61, 62, 37, 33, 34, 50, 56, 36, 31, 32, 38, 46, 47, 48, 49, 39, 40,
        41, 42, 43, 44, 51, 1,  2,  3,  4,  5,  21, 7,  8,  9,  17, 18, 19, 20, 53, 54, 55,
        22, 6,  10, 11, 12, 13, 14, 15, 16, 57, 58, 59, 60, 23, 24, 25, 26, 27, 28, 45};
    OneBasedArray<std::int32_t, kOutputItemCount> order{};
    std::copy(std::begin(kOrder), std::end(kOrder), order.begin());
    return order;
}

int CheckBoxOfItem(int item)
{
    // Throws instead of reading outside kItems, so a bad item number surfaces at once.
    if (item < 1 || item > kOutputItemCount)
        throw std::out_of_range("output item");
    return kItems[item - 1].checkBox;
}

bool IsMapSeriesItem(int item)
{
    return (item >= 1 && item <= 28) || (item >= 53 && item <= 55) || (item >= 57 && item <= 60);
}

int SheetKindOfItem(int item)
{
    // Items 1..28 map onto sheet-list entries of the same number.
    if (item >= 1 && item <= 28)
        return item;
    // 53..55 continue the list after 28, so item 53 gives entry 29 and item 55 gives entry 31.
    if (item >= 53 && item <= 55)
        return item - 24;
    return item - 25;  // 57..60 -> 32..35
}

bool NeedsOutputValue(const ConversionParams& p)
{
    const int f = p.OutputFormat;
    if (f == kFormatJtskLine || f == kFormatMapOnly || f == kFormatGpx || f == kFormatG7t)
        return false;
    // True only when every switch is off; the four formats above never need a value, whatever the
    // switches say.
    return std::none_of(p.OutputValueSwitches.begin(), p.OutputValueSwitches.end(), [](bool on) { return on; });
}

void StoreOutputValueSelection(ConversionParams& p)
{
    for (int k = 1; k <= kOutputItemCount; ++k)
        p.OutputValueSwitches[k] = p.ValueCheckBoxes[CheckBoxOfItem(k)];
    // The EVRS choice is kept in batchFlags rather than here, so the conversion core reads it from
    // there.
    batchFlags.BatchEvrsOutput = p.OutputValueSwitches[61] || p.OutputValueSwitches[62];
    bool series = false;
    for (int k = 1; k <= kOutputItemCount; ++k)
        series = series || (IsMapSeriesItem(k) && p.OutputValueSwitches[k]);
    // Recomputed on every call, so clearing the last map-series switch also clears the flag.
    p.MapSeriesOutputSelected = series;
}

void ConfirmConversionParams(ConversionParams& p)
{
    // The window's raw choices become the output flags; decimal angles are always the opposite of
    // DMS.
    p.OutputEllipsoidalHeights = p.EllipsoidalHeightsBox;
    p.OutputAnglesDms = p.DmsChosen;
    p.OutputAnglesDecimal = !p.DmsChosen;
    StoreOutputValueSelection(p);
    auto separated = [&p](std::string caption) {
        // Kind 1 gives a TAB and kind 3 a semicolon; any other kind gives blanks.
        if (p.OutputSeparatorKind == 1) {
            p.OutputFormatCaption = caption + " [TAB]";
            p.OutputSeparator = "\t";
        } else if (p.OutputSeparatorKind == 3) {
            p.OutputFormatCaption = caption + " [;]";
            p.OutputSeparator = ";";
        } else {
            p.OutputFormatCaption = caption + " [" + std::to_string(p.OutputBlankCount) + "x mezera]";
            // The blank count is held to 1..10: a count of 0 gives one blank, and 15 gives ten.
            p.OutputSeparator = std::string(static_cast<std::size_t>(std::clamp(p.OutputBlankCount, 1, 10)), ' ');
        }
    };
    // Fixed, protocol, GPX and G7T keep whatever separator was there before; an unlisted format
    // keeps both caption and separator.
    switch (p.OutputFormat) {
    case kFormatMapOnly: p.OutputFormatCaption = "pouze mapový výstup"; p.OutputSeparator.clear(); break;
    case kFormatCsv: p.OutputFormatCaption = "textový CSV [;]"; p.OutputSeparator = ";"; break;
    case kFormatFixed: p.OutputFormatCaption = "řádkový pevné délky"; break;
    case kFormatProtocol: p.OutputFormatCaption = "standardní"; break;
    case kFormatGpx: p.OutputFormatCaption = "GPS výměnný formát GPX"; break;
    case kFormatG7t: p.OutputFormatCaption = "G7T formát"; break;
    case kFormatExcel: p.OutputFormatCaption = "Microsoft Excel"; p.OutputSeparator = "\xFF"; break;
    case kFormatSeparated: separated("řádkový s oddělovači"); break;
    case kFormatJtskLine: separated("pouze S-JTSK s oddělovači"); break;
    default: break;
    }
    p.OutputIsCsv = p.OutputFormat == kFormatCsv;
    p.OutputIsGpx = p.OutputFormat == kFormatGpx;
    p.OutputIsG7t = p.OutputFormat == kFormatG7t;
    p.OutputIsExcel = p.OutputFormat == kFormatExcel;
}

const char* OutputExtension(int format)
{
    switch (format) {
    case kFormatCsv: return "csv";
    case kFormatGpx: return "gpx";
    case kFormatG7t: return "g7t";
    case kFormatExcel: return "xlsx";
    default: return "txt";
    }
}

std::string WithOutputExtension(const std::string& name, int format)
{
    // A name with no known extension gets one added rather than replaced: "body.dat" with CSV
    // becomes "body.dat.csv", and "body" becomes "body.csv".
    if (!KnownExtension(name))
        return name + "." + OutputExtension(format);
    // A workbook only in ".xlsx", and no text in a name a spreadsheet program would open as a workbook.
    const std::string ext = UpperCaseCp1250(std::filesystem::path(name).extension().string());
    const bool workbookName = ext == ".XLS" || ext == ".XLSX";
    // Examples: "a.txt" as spreadsheet becomes "a.xlsx", "a.xls" as CSV becomes "a.csv", while
    // "a.csv" as GPX stays "a.csv".
    if (format == kFormatExcel ? ext != ".XLSX" : workbookName)
        return ReplaceOutputExtension(name, format);
    return name;
}

std::string ReplaceOutputExtension(const std::string& name, int format)
{
    std::filesystem::path path(name);
    // replace_extension also appends when the name has no extension.
    path.replace_extension(std::string(".") + OutputExtension(format));
    return path.string();
}

void MoveOutputItem(OneBasedArray<std::int32_t, kOutputItemCount>& order, int from, int to)
{
    // Positions outside 1..kOutputItemCount or an equal pair leave the order untouched.
    if (from == to || from < 1 || to < 1 || from > kOutputItemCount || to > kOutputItemCount)
        return;
    auto first = order.begin();
    // Moving from 2 to 5: the item at 2 lands on 5 and those at 3..5 move up to 2..4.
    if (from < to)
        std::rotate(first + (from - 1), first + from, first + to);
    else
        std::rotate(first + (to - 1), first + (from - 1), first + from);
}

void MoveSelectedOutputItemsFirst(ConversionParams& p)
{
    // stable_partition keeps the relative order inside both the switched-on and the switched-off
    // group; every stored item must be in 1..kOutputItemCount to index the switches.
    std::stable_partition(p.OutputItemOrder.begin(), p.OutputItemOrder.end(),
                          [&p](std::int32_t item) { return p.OutputValueSwitches[item]; });
}

} // namespace zx
