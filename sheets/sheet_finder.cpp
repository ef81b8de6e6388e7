/*
 * Builds the sheet list of one S-JTSK point. FindMapSheets zeroes every series and runs the ZM,
 * SMO-5 and TOPO finders one kind at a time, passing the kind through sheetState.SheetKind and the
 * result through sheetState.CurrentSheetEntry. It copies each non-empty result into
 * conversion.SheetListWork, then fills the remaining series and the ZABAGED segment names. For the
 * whole run the SMO town table is switched to the output naming, and it is switched back at the
 * end.
 */
#include "sheets/sheet_finder.h"

#include "core/conversion_state.h"
#include "core/rounding.h"
#include "core/settings.h"
#include "sheets/cadastral_sheets.h"
#include "sheets/sheet_state.h"
#include "sheets/smo_derivatives.h"
#include "sheets/smo_sheets.h"
#include "sheets/smo_towns.h"
#include "sheets/topo_sheets.h"
#include "sheets/triangulation_sheets.h"
#include "sheets/zm_sheets.h"

#include <string>
#include <utility>

namespace zx {
namespace {

using Finder = void (*)(long double X, long double Y);

// The finder of each kind searched one by one; the others are filled together
// after the loop.
Finder FinderOfKind(int kind)
{
    // Kinds that get nullptr are skipped by the loop and filled, if at all, by the calls that
    // follow it.
    if (kind >= 1 && kind <= 5)
        return FindZmSheets;
    if (kind == 6)
        return FindSmoSheet;
    if ((kind >= 7 && kind <= 9) || (kind >= 17 && kind <= 21))
        return FindTopoS42Sheets;
    if (kind >= 29 && kind <= 31)
        return FindTopoWgsSheets;
    return nullptr;
}

bool StartsWith(const std::string& text, const char* prefix)
{
    // A text shorter than the prefix fails at its end instead of being read past it. An empty
    // prefix matches any text.
    std::size_t i = 0;
    for (; prefix[i] != '\0'; ++i)
        if (i == text.size() || text[i] != prefix[i])
            return false;
    return true;
}

// Block nomenclature of an SMO-5 sheet name in either naming.  Every row is
// compared and the last match wins, so FRÝDLANT NAD OSTRAVICÍ is not taken
// for FRÝDLANT.
std::string SmoBlockNomenclature(const std::string& sheetName)
{
    std::string found;
    for (const SmoDesignationRow& row : kSmoDesignationTable)
        if (StartsWith(sheetName, row.CzechName) || StartsWith(sheetName, row.FederalName))
            found = row.Nomenclature;
    // The result stays empty when no row matches either naming.
    return found;
}

// The same for the sheet of the point before, which a survey mostly meets
// again: the last name is kept with its answer (the table never changes).
const std::string& RememberedSmoBlockNomenclature(const std::string& sheetName)
{
    // Only the most recent name is cached. A different name triggers a new table search and
    // replaces the cache.
    static std::string lastName, lastNomenclature;
    if (sheetName != lastName) {
        lastNomenclature = SmoBlockNomenclature(sheetName);
        lastName = sheetName;
    }
    return lastNomenclature;
}

std::string SegmentText(long long km)
{
    const std::string digits = std::to_string(km);
    // Pads values below 1000 to four digits. For example, 742 becomes "0742" and 1123 stays
    // "1123".
    return km < 1000 ? "0" + digits : digits;
}

} // namespace

void PutPrimarySheetFirst(reclist& entry)
{
    // The strict < keeps the earliest of equal sums. With sums 3.1, 0.4 and 0.4 in slots 1 to 3,
    // slot 2 wins and is swapped with slot 1. The other slots keep their order.
    int best = 1;
    for (int i = 2; i <= entry.Count; ++i)
        if (entry.Z2[i] + entry.J2[i] < entry.Z2[best] + entry.J2[best])
            best = i;
    if (best == 1)
        return;
    std::swap(entry.Names[1], entry.Names[best]);
    std::swap(entry.SecondNames[1], entry.SecondNames[best]);
    // Every per-sheet array is swapped at the same two slots, so each sheet keeps its own name,
    // readings and corners. An array missing from this list would end up paired with the wrong
    // sheet.
    for (auto* values : {&entry.Z1, &entry.J1, &entry.Z2, &entry.J2, &entry.ZK, &entry.JK, &entry.C1Y, &entry.C1X,
                         &entry.C2Y, &entry.C2X, &entry.C3Y, &entry.C3X, &entry.C4Y, &entry.C4X})
        std::swap((*values)[1], (*values)[best]);
}

void ComputeZabagedSegments(long double X, long double Y)
{
    auto& names = sheetState.ZabagedSegmentNames;
    // Kind 5 is ZM 1:10 000. When the point has no sheet of that series, every segment slot gets
    // the fixed text.
    if (conversion.SheetListWork[5].Count == 0) {
        for (std::string& name : names)
            name = "mimo území ČR";
        return;
    }
    // Both coordinates are truncated to whole kilometres. For X = 1123456.7 and Y = 742300, this
    // gives x = 1123 and y = 742.
    const long long x = TruncToInt(X / 1000.0L);
    const long long y = TruncToInt(Y / 1000.0L);
    const int steps[] = {2, 5, 10, 50};
    for (int i = 1; i <= 4; ++i) {
        const int s = steps[i - 1];
        // Each coordinate is rounded down to a multiple of the step. With step 10, x becomes 1120
        // and y becomes 740.
        const std::string xText = SegmentText(x - x % s), yText = SegmentText(y - y % s);
        // Only step 10 puts Y first. The example gives "07401120" for step 10 and "11220742" for
        // step 2.
        names[i] = s == 10 ? yText + xText : xText + yText;
    }
}

void FindMapSheets(long double X, long double Y, const std::optional<S42AtDefaultHeight>& s42)
{
    // This has to run before the finder loop so that the hub's S-42 position is in place when the
    // finders run.
    if (s42)
        TakeS42PointOfHub(X, Y, *s42);
    const bool switchNaming = settings.FederalSmoNamesIn != settings.FederalSmoNamesOut;
    // Only switches when the input and output namings differ, which saves two table switches in
    // the common case.
    if (switchNaming)
        SelectSheetTownTable(settings.FederalSmoNamesOut);

    SheetState& st = sheetState;
    SheetListArray& list = conversion.SheetListWork;
    for (reclist& entry : list)
        entry.Count = 0;
    for (int kind = 1; kind <= 31; ++kind) {
        const Finder finder = FinderOfKind(kind);
        if (!finder)
            continue;
        // Each finder receives only X and Y, and one finder serves several kinds. The kind
        // therefore has to be set here before every call.
        st.SheetKind = kind;
        finder(X, Y);
        reclist& entry = st.CurrentSheetEntry;
        if (kind <= 5)
            for (int i = 1; i <= entry.Count; ++i)
                if (!entry.SecondNames[i].empty())
                    entry.Names[i] = entry.SecondNames[i] + " + " + entry.Names[i];
        if (entry.Count > 1)
            PutPrimarySheetFirst(entry);
        if (kind == 6)
            st.SelectedSmoSheet = entry.Count > 0 ? RememberedSmoBlockNomenclature(entry.Names[1]) : std::string();
        if (entry.Count > 0)
            AssignListed(list[kind], entry);  // an empty entry keeps count 0 from above
    }
    DeriveSmoSubsheets();
    FindCadastralSheets(X, Y);
    FindTriangulationSheets(X, Y);
    // Has to follow the loop because it reads the kind 5 count that the loop stores.
    ComputeZabagedSegments(X, Y);

    if (switchNaming)
        SelectSheetTownTable(settings.FederalSmoNamesIn);
}

} // namespace zx
