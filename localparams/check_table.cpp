/*
 * Builds the check tables of the local parameter computation, one grid per page of
 * kCheckTablePageList, each with titles, a centre row, a row per identical point and three summary
 * texts. It also picks the style of each cell when a grid is drawn. FillLocalTable reads the
 * computation's chain values, where index 0 is the centre and index k+1 is the list's k-th point.
 * CheckTableCellStyle then works only from the flags the rows carry (Used, OverLimit, InsideHull,
 * NotWorseThanGlobal) and the options.
 */
#include "localparams/check_table.h"

#include "core/angle_text.h"
#include "core/c_format.h"
#include "core/text_trim.h"

#include <cstdio>

namespace zx {
namespace {

constexpr TColor kCentreYellow = RGBColor(255, 255, 0);
constexpr TColor kUnusedGrey = RGBColor(210, 211, 215);
constexpr TColor kOverLimitOrange = RGBColor(246, 128, 78);
constexpr TColor kNotWorseGreen = RGBColor(212, 246, 141);
constexpr TColor kOutsideHullViolet = RGBColor(232, 166, 231);

std::string Format(const char* format, long double value)
{
    return FormatInC(format, value);
}

std::string Angle(long double degrees, bool dms) { return dms ? DegToDmsString(degrees) : Format("%12.9Lf", degrees); }

// Only chains 3 and 4 end in JTSK/05, so only they show the /05 titles and coordinates; chains 5
// to 8 pass through JTSK/05 but show plain JTSK and BpV.
bool IsJtsk05(int chain) { return chain == 3 || chain == 4; }

std::vector<std::string> Titles(const CheckTablePage& page)
{
    const bool j05 = IsJtsk05(page.Chain);
    const std::string y = j05 ? "Y-JTSK/05" : "Y-JTSK", x = j05 ? "X-JTSK/05" : "X-JTSK", h = j05 ? "BpV/05" : "BpV";
    std::vector<std::string> titles;
    // When the chain gives ETRS, the JTSK identical values come first and the computed columns are
    // ETRS; otherwise the order swaps, so the target system's identical values always sit just
    // before the computed ones, with ERRxy after them.
    if (ChainGivesEtrs(page.Chain))
        titles = {"č.bodu", y + " [ID]", x + " [ID]", h + " [ID]", "ETRS-šířka [ID]", "ETRS-délka [ID]",
                  "ETRS-Hel [ID]", "ETRS-šířka", "ETRS-délka", "ETRS-Hel", "ERRxy"};
    else
        titles = {"č.bodu", "ETRS-šířka [ID]", "ETRS-délka [ID]", "ETRS-Hel [ID]", y + " [ID]", x + " [ID]",
                  h + " [ID]", y, x, h, "ERRxy"};
    if (page.GlobalChain)
        titles.push_back("ERRxy-glb");
    return titles;
}

CheckTableRow Row(const CheckTablePage& page, int number, const IdentPoint& p,
                  const std::array<ChainValue, kEvaluationChains>& chains, const CheckTableOptions& o)
{
    // Chain is 1-based, so a page with Chain 5 reads chains[4].
    const ChainValue& v = chains[static_cast<std::size_t>(page.Chain - 1)];
    const bool j05 = IsJtsk05(page.Chain);
    const std::string y = Format("%11.3Lf", j05 ? p.Y05 : p.Y), x = Format("%11.3Lf", j05 ? p.X05 : p.X);
    const std::string hBpv = Format("%7.3Lf", p.H);
    const std::string b = Angle(p.B, o.Dms), l = Angle(p.L, o.Dms), hEll = Format("%7.3Lf", p.h);
    CheckTableRow row;
    row.Cells.push_back(std::to_string(number));
    if (ChainGivesEtrs(page.Chain))
        row.Cells.insert(row.Cells.end(), {y, x, hBpv, b, l, hEll, Angle(v.A, o.Dms), Angle(v.B, o.Dms),
                                           Format("%7.3Lf", v.H)});
    else
        row.Cells.insert(row.Cells.end(), {b, l, hEll, y, x, hBpv, Format("%11.3Lf", v.B), Format("%11.3Lf", v.A),
                                           Format("%7.3Lf", v.H)});
    row.Cells.push_back(Format("%6.3Lf", v.ErrXy));
    // An error equal to the limit counts as over it.
    row.OverLimit = v.ErrXy >= o.Limit;
    if (page.GlobalChain) {
        const long double global = chains[static_cast<std::size_t>(page.GlobalChain - 1)].ErrXy;
        row.Cells.push_back(Format("%6.3Lf", global));
        // A tie with the global chain's error counts as not worse.
        row.NotWorseThanGlobal = v.ErrXy <= global;
    }
    return row;
}

std::array<std::string, 3> Summary(const CheckTablePage& page, const ChainStats& s)
{
    // ETRS results show max and mean as angle / metres, trimmed so no padding surrounds the slash,
    // and leave the third text empty.
    if (ChainGivesEtrs(page.Chain))
        return {TrimBlanks(Format("%6.4Lf", s.MaxAngle), " ") + " / " + TrimBlanks(Format("%5.3Lf", s.Max), " "),
                TrimBlanks(Format("%6.4Lf", s.MeanAngle), " ") + " / " + TrimBlanks(Format("%5.3Lf", s.Mean), " "), std::string()};
    return {Format("%5.3Lf", s.Max), Format("%5.3Lf", s.Mean), Format("%5.3Lf", s.Mxy)};
}

} // namespace

// Each page holds a title, the chain shown (1-based) and the chain whose error fills the global
// column (0 for none).
const std::array<CheckTablePage, kCheckTablePages> kCheckTablePageList = {{
    {"ETRS -> JTSK", 1, 0},
    {"JTSK -> ETRS", 2, 0},
    {"ETRS -> JTSK/05  -> JTSK", 5, 7},
    {"JTSK -> JTSK/05  -> ETRS", 6, 8},
    {"ETRS -> JTSK/05", 3, 0},
    {"JTSK/05 -> ETRS", 4, 0},
    {"glob. ETRS -> JTSK/05  -> JTSK", 7, 0},
    {"glob. JTSK -> JTSK/05  -> ETRS", 8, 0},
}};

std::array<CheckTableGrid, kCheckTablePages> FillLocalTable(const std::vector<IdentPoint>& list,
                                                            const IdentPoint& centre, const LocalParamComputation& c,
                                                            const CheckTableOptions& o)
{
    std::array<CheckTableGrid, kCheckTablePages> grids;
    // A computation whose chains do not match the list yields grids with no titles or rows.
    if (c.Chains.size() != list.size() + 1)
        return grids;
    for (int g = 0; g < kCheckTablePages; ++g) {
        const CheckTablePage& page = kCheckTablePageList[static_cast<std::size_t>(g)];
        CheckTableGrid& grid = grids[static_cast<std::size_t>(g)];
        grid.Titles = Titles(page);
        CheckTableRow centreRow = Row(page, 0, centre, c.Chains[0], o);
        centreRow.Centre = true;
        centreRow.Used = true;
        grid.Rows.push_back(std::move(centreRow));
        // Rows are numbered by list position, so skipping unused points leaves gaps, e.g. 1 and 3
        // when the second is unused.
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (!o.IncludeUnused && !list[k].Used)
                continue;
            CheckTableRow row = Row(page, static_cast<int>(k) + 1, list[k], c.Chains[k + 1], o);
            row.Used = list[k].Used;
            // A point missing from InsideHull is taken as inside and not marked violet.
            row.InsideHull = k < c.InsideHull.size() ? c.InsideHull[k] : true;
            grid.Rows.push_back(std::move(row));
        }
        const auto& stats = o.IncludeUnused ? c.StatsAll : c.StatsUsed;
        grid.Summary = Summary(page, stats[static_cast<std::size_t>(page.Chain - 1)]);
    }
    return grids;
}

CheckCellStyle CheckTableCellStyle(int page, const CheckTableGrid& grid, int r, int c, const CheckTableOptions& o)
{
    CheckCellStyle style;
    style.Bold = c == 0;
    // r counts grid rows from 1, with the centre at 1; other r values have no row, so only the
    // bold first column, the centre yellow and the text colours can apply.
    const CheckTableRow* row = r >= 1 && r <= static_cast<int>(grid.Rows.size()) ? &grid.Rows[static_cast<std::size_t>(r - 1)] : nullptr;
    if (r == 1)
        style.Background = kCentreYellow;
    else if (row && !row->Used)
        style.Background = kUnusedGrey;
    // Later assignments win: an unused point over the limit gets orange in its error column, and
    // violet beats grey in its number column.
    if (c == kErrColumn && row && o.Indicate && row->OverLimit)
        style.Background = kOverLimitOrange;
    if (c == 0 && r > 1 && row && !row->InsideHull)
        style.Background = kOutsideHullViolet;
    // Pages 2 and 3 are the only ones with a global chain.
    if ((page == 2 || page == 3) && c == kErrGlobalColumn && row && row->NotWorseThanGlobal)
        style.Background = kNotWorseGreen;
    // Columns 1-3, 4-6 and 7-9 are the three value triples Titles lays out; ERRxy onward keeps the
    // default text colour.
    if (c > 0 && o.ColourColumns) {
        if (c <= 3)
            style.Text = clGreen;
        else if (c <= 6)
            style.Text = clNavy;
        else if (c <= 9)
            style.Text = clRed;
    }
    return style;
}

} // namespace zx
