#include "sheets/zm_sheets.h"

#include "core/settings.h"
#include "sheets/sheet_catalogue.h"
#include "sheets/sheet_geometry.h"
#include "sheets/sheet_state.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstddef>
#include <iterator>
#include <string>

namespace zx {
namespace {

struct Node {
    long double Y, X;
};

// 1:200 000 sheet corners, rows north (0) to south (4), columns west (0) to
// east (6); the zero nodes belong to no published sheet.
constexpr Node kZm200NodeGrid[5][7] = {
    {{898025.976L, 909652.427L}, {805128.311L, 924005.956L}, {712015.605L, 936890.983L},
     {618711.070L, 948304.295L}, {525237.966L, 958243.046L}, {0, 0}, {0, 0}},
    {{910223.923L, 984669.559L}, {816140.330L, 999206.325L}, {721838.951L, 1012255.841L},
     {627343.294L, 1023814.855L}, {532676.916L, 1033880.484L}, {437863.417L, 1042450.219L},
     {342926.370L, 1049521.600L}},
    {{922421.867L, 1059686.690L}, {827152.347L, 1074406.693L}, {731662.295L, 1087620.699L},
     {635975.516L, 1099325.415L}, {540115.865L, 1109517.922L}, {444107.238L, 1118195.679L},
     {347973.569L, 1125356.523L}},
    {{934619.813L, 1134703.824L}, {838164.365L, 1149607.063L}, {741485.640L, 1162985.559L},
     {644607.739L, 1174835.976L}, {547554.814L, 1185155.360L}, {450351.058L, 1193941.139L},
     {353020.704L, 1201191.122L}},
    {{0, 0}, {849176.383L, 1224807.432L}, {751308.985L, 1238350.417L},
     {653239.963L, 1250346.536L}, {554993.764L, 1260792.798L}, {456594.882L, 1269686.599L},
     {358067.842L, 1277025.722L}},
};

// The published 1:200 000 sheets, in the order of the walk.
constexpr int kZm200Numbers[] = {1, 2, 3, 4, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26, 32, 33, 34, 35};

struct Fixup {
    const char* Edge;
    const char* Replacement;
};

constexpr Fixup kZm10FixupTable[] = {
    {"11-11-22", "11-11-23"}, {"01-34-20", "01-34-25"}, {"01-43-16", "01-43-21"}, {"21-12-08", "21-12-09"},
    {"21-42-16", "21-42-17"}, {"02-13-25", "02-31-05"}, {"02-22-02", "02-22-01"}, {"32-14-07", "32-14-08"},
    {"03-11-21", "02-22-25"}, {"03-13-07", "03-13-06"}, {"03-11-10", "03-12-06"}, {"03-23-13", "03-23-18"},
    {"04-32-06", "04-32-11"}, {"04-34-07", "04-34-02"}, {"14-12-07", "14-12-12"}, {"04-33-25", "04-33-24"},
    {"14-21-09", "14-21-10"}, {"04-44-16", "04-44-21"}, {"15-14-17", "15-14-16"}, {"15-23-22", "15-23-21"},
    {"15-42-11", "15-41-15"}, {"15-42-18", "15-42-23"}, {"15-44-05", "15-44-04"}, {"15-44-15", "15-44-14"},
    {"16-33-21", "26-11-01"}, {"11-13-03", "11-13-04"}, {"02-23-07", "02-23-08"}, {"02-22-21", "02-24-01"},
    {"04-43-23", "04-43-24"}, {"15-32-05", "15-32-10"}, {"33-24-02", "33-22-22"}, {"32-11-14", "32-11-15"},
    {"22-33-21", "22-33-22"}, {"21-41-10", "21-42-06"}, {"21-14-15", "21-23-11"}, {"11-32-23", "11-32-24"},
};

// A whole 1:10 000 code ("tu-qq-pp"): the fixups are matched by equal text,
// so an entry of another length would silently never apply.
constexpr std::size_t kZm10CodeLength = 8;

constexpr bool FixupsAreZm10Codes()
{
    for (const Fixup& f : kZm10FixupTable)
        if (std::char_traits<char>::length(f.Edge) != kZm10CodeLength)
            return false;
    return true;
}
static_assert(FixupsAreZm10Codes());

constexpr const char* kZm10VvpSheets[] = {"22-12-02", "22-12-03", "22-12-04", "22-12-07",
                                           "22-12-08", "22-12-09", "24-23-20", "24-23-25"};

constexpr long double kInsideTolerance = 0.01L;
// The parts of a sheet tile it, and every sheet is near a rectangle, so a
// point more than this outside a sheet's bounding box lies in none of its
// parts, nor in the sheet itself: the walk skips it.
constexpr long double kWalkMargin = 1.0L;
// Added to the margin where a box stands for the boxes of several parts.
constexpr long double kStripSlack = 1e-3L;

bool NearBox(const PlanePoint& a, const PlanePoint& b, const PlanePoint& c, const PlanePoint& d, long double X,
             long double Y, long double margin = kWalkMargin)
{
    auto below = [margin](long double v, long double p, long double q, long double r, long double s) {
        return v < p - margin && v < q - margin && v < r - margin && v < s - margin;
    };
    auto above = [margin](long double v, long double p, long double q, long double r, long double s) {
        return v > p + margin && v > q + margin && v > r + margin && v > s + margin;
    };
    return !below(Y, a.Y, b.Y, c.Y, d.Y) && !above(Y, a.Y, b.Y, c.Y, d.Y) && !below(X, a.X, b.X, c.X, d.X) &&
           !above(X, a.X, b.X, c.X, d.X);
}

bool NearBox(const SheetQuadrilateral& q, long double X, long double Y) { return NearBox(q.C1, q.C2, q.C3, q.C4, X, Y); }

// A published 1:200 000 sheet with its midpoints, and the bounds of its
// corners the walk skips it by.
struct Zm200Sheet {
    SheetQuadrilateral Quad;
    long double MinY, MaxY, MinX, MaxX;
};

// Built once, in the order of kZm200Numbers: every search starts from them.
const std::array<Zm200Sheet, std::size(kZm200Numbers)>& Zm200Sheets()
{
    static const auto sheets = [] {
        std::array<Zm200Sheet, std::size(kZm200Numbers)> all{};
        for (std::size_t i = 0; i < all.size(); ++i) {
            const int t = kZm200Numbers[i] / 10, u = kZm200Numbers[i] % 10;
            const Node &nw = kZm200NodeGrid[t][u - 1], &ne = kZm200NodeGrid[t][u];
            const Node &sw = kZm200NodeGrid[t + 1][u - 1], &se = kZm200NodeGrid[t + 1][u];
            SheetQuadrilateral& q = all[i].Quad;
            q.C1 = {sw.Y, sw.X};
            q.C2 = {nw.Y, nw.X};
            q.C3 = {ne.Y, ne.X};
            q.C4 = {se.Y, se.X};
            QuadMidpoints(q);
            all[i].MinY = std::min({q.C1.Y, q.C2.Y, q.C3.Y, q.C4.Y});
            all[i].MaxY = std::max({q.C1.Y, q.C2.Y, q.C3.Y, q.C4.Y});
            all[i].MinX = std::min({q.C1.X, q.C2.X, q.C3.X, q.C4.X});
            all[i].MaxX = std::max({q.C1.X, q.C2.X, q.C3.X, q.C4.X});
        }
        return all;
    }();
    return sheets;
}

// The same answer as NearBox of the sheet's corners: subtracting or adding
// the margin keeps the order, so the extreme corner decides.
bool NearBox(const Zm200Sheet& s, long double X, long double Y)
{
    return Y >= s.MinY - kWalkMargin && Y <= s.MaxY + kWalkMargin && X >= s.MinX - kWalkMargin &&
           X <= s.MaxX + kWalkMargin;
}

// The corners (and midpoints) of the 1:200 000 sheet of the designation
// state; false for a number that is not a published sheet.
bool Sheet200Corners(SheetQuadrilateral& q)
{
    const int number = sheetState.ZmSheetNumber;
    const auto found = std::find(std::begin(kZm200Numbers), std::end(kZm200Numbers), number);
    if (found == std::end(kZm200Numbers))
        return false;
    q = Zm200Sheets()[static_cast<std::size_t>(found - std::begin(kZm200Numbers))].Quad;
    return true;
}

bool CornersAtLevel(int level)
{
    SheetState& st = sheetState;
    SheetQuadrilateral& q = st.SheetQuad;
    if (!Sheet200Corners(q))
        return false;
    // 1:100 000 and 1:50 000 are quadrants; 1:25 000 is a quadrant of the
    // 1:50 000 sheet and 1:10 000 one of its 5 × 5 parts.
    for (int step = 2; step <= level && step <= 3; ++step) {
        QuadQuadrant(q, st.ZmQuadrantDigits[step - 1]);
        QuadMidpoints(q);
    }
    if (level == 4) {
        QuadQuadrant(q, st.ZmQuadrantDigits[3]);
        QuadMidpoints(q);
    } else if (level == 5) {
        SubdivideQuad(q, 5, st.Zm10SheetNumber);
        QuadMidpoints(q);
    }
    return true;
}

// printf's "%02d" and "%d" of the designation numbers.
std::string PrintedSheetName(int level)
{
    const SheetState& st = sheetState;
    char text[64];
    const auto& d = st.ZmQuadrantDigits;
    switch (level) {
    case 1: std::snprintf(text, sizeof text, "%02d", st.ZmSheetNumber); break;
    case 2: std::snprintf(text, sizeof text, "%02d-%d", st.ZmSheetNumber, d[1]); break;
    case 3: std::snprintf(text, sizeof text, "%02d-%d%d", st.ZmSheetNumber, d[1], d[2]); break;
    case 4: std::snprintf(text, sizeof text, "%02d-%d%d%d", st.ZmSheetNumber, d[1], d[2], d[3]); break;
    default: std::snprintf(text, sizeof text, "%02d-%d%d-%02d", st.ZmSheetNumber, d[1], d[2], st.Zm10SheetNumber);
    }
    return text;
}

// "tu", "tu-q", "tu-qq", "tu-qqq" or "tu-qq-pp" (the 1:10 000 part replaces
// the third quadrant): the sheets of every level of every point are named,
// so the numbers of a walk (01..35, quadrants 1..4, parts 01..25) are written
// digit by digit; anything else goes the printf way.
std::string SheetName(int level)
{
    const SheetState& st = sheetState;
    const auto& d = st.ZmQuadrantDigits;
    const int quadrants = level == 5 ? 2 : level - 1;
    bool walkNumbers = st.ZmSheetNumber >= 0 && st.ZmSheetNumber <= 99 && level >= 1 && level <= 5 &&
                       (level < 5 || (st.Zm10SheetNumber >= 0 && st.Zm10SheetNumber <= 99));
    for (int step = 1; step <= quadrants; ++step)
        walkNumbers = walkNumbers && d[step] >= 0 && d[step] <= 9;
    if (!walkNumbers)
        return PrintedSheetName(level);
    char text[16];
    int n = 0;
    auto twoDigits = [&](int value) {
        text[n++] = static_cast<char>('0' + value / 10);
        text[n++] = static_cast<char>('0' + value % 10);
    };
    twoDigits(st.ZmSheetNumber);
    if (level >= 2)
        text[n++] = '-';
    for (int step = 1; step <= quadrants; ++step)
        text[n++] = static_cast<char>('0' + d[step]);
    if (level == 5) {
        text[n++] = '-';
        twoDigits(st.Zm10SheetNumber);
    }
    return std::string(text, static_cast<std::size_t>(n));
}

int Digit(char c) { return c - '0'; }

PlanePoint Between(const PlanePoint& a, const PlanePoint& b, long double t)
{
    return {a.Y + t * (b.Y - a.Y), a.X + t * (b.X - a.X)};
}

} // namespace

bool ZmSheetCorners() { return CornersAtLevel(sheetState.SheetKind); }

bool FixZm10SheetCode(const std::string& code, std::string& replacement)
{
    replacement.clear();
    // Every sheet of every level is asked about; only 1:10 000 codes can match.
    if (code.size() != kZm10CodeLength)
        return false;
    for (const Fixup& f : kZm10FixupTable) {
        if (code == f.Edge) {
            replacement = f.Replacement;
            return true;
        }
    }
    return false;
}

bool IsZm10SheetInVvp(const std::string& code)
{
    for (const char* sheet : kZm10VvpSheets)
        if (code == sheet)
            return true;
    return false;
}

namespace {

// TestZmSheet without building the corners: the walk has them already, derived
// from the parent sheet by the very steps ZmSheetCorners takes.
void TestZmSheetInQuad(long double X, long double Y)
{
    SheetState& st = sheetState;
    reclist& entry = st.CurrentSheetEntry;
    const int level = st.SheetKind;
    if (!QuadContains(st.SheetQuad, Y, X, kInsideTolerance))
        return;
    if (entry.Count >= kMaxSheetsPerKind)
        return;
    const int i = ++entry.Count;
    const int savedNumber = st.ZmSheetNumber, savedPart = st.Zm10SheetNumber;
    const auto savedDigits = st.ZmQuadrantDigits;

    entry.Names[i] = SheetName(level);
    if (FixZm10SheetCode(entry.Names[i], entry.SecondNames[i])) {
        // The edge sheet is printed on the replacing sheet: its frame counts.
        const std::string& code = entry.SecondNames[i];
        st.ZmSheetNumber = 10 * Digit(code[0]) + Digit(code[1]);
        st.ZmQuadrantDigits[1] = Digit(code[3]);
        st.ZmQuadrantDigits[2] = Digit(code[4]);
        st.Zm10SheetNumber = 10 * Digit(code[6]) + Digit(code[7]);
        ZmSheetCorners();
    }
    const SheetQuadrilateral& q = st.SheetQuad;
    entry.C1Y[i] = q.C1.Y; entry.C1X[i] = q.C1.X;
    entry.C2Y[i] = q.C2.Y; entry.C2X[i] = q.C2.X;
    entry.C3Y[i] = q.C3.Y; entry.C3X[i] = q.C3.X;
    entry.C4Y[i] = q.C4.Y; entry.C4X[i] = q.C4.X;
    if (level == 5 && settings.MarkZm10SheetsInVvp && IsZm10SheetInVvp(entry.Names[i]))
        entry.Names[i] += " (VVP)";
    StoreSheetReadings(entry, i, Y, X);

    st.ZmSheetNumber = savedNumber;
    st.ZmQuadrantDigits = savedDigits;
    st.Zm10SheetNumber = savedPart;
}

} // namespace

void TestZmSheet(long double X, long double Y)
{
    if (ZmSheetCorners())
        TestZmSheetInQuad(X, Y);
}

void FindZmSheets(long double X, long double Y)
{
    // The walk of every sheet of the level, in designation order, skipping
    // whole sheets whose box is far from the point.  Each quadrilateral is
    // derived from its parent by the same steps ZmSheetCorners takes from the
    // 1:200 000 sheet, to the last bit, so the skip sees the very sheet the
    // test tests, and the test takes the walk's corners instead of deriving
    // them again from the 1:200 000 sheet.
    SheetState& st = sheetState;
    st.CurrentSheetEntry.Count = 0;
    const int target = st.SheetKind;
    auto& digits = st.ZmQuadrantDigits;
    auto test = [&](const SheetQuadrilateral& q) {
        st.SheetQuad = q;
        TestZmSheetInQuad(X, Y);
    };
    // A quadrant far from the point is skipped before its midpoints are
    // computed: they serve only to test it or to cut it further.
    auto nearWithMidpoints = [&](SheetQuadrilateral& q) {
        if (!NearBox(q, X, Y))
            return false;
        QuadMidpoints(q);
        return true;
    };
    for (std::size_t i = 0; i < std::size(kZm200Numbers); ++i) {
        const Zm200Sheet& sheet = Zm200Sheets()[i];
        if (!NearBox(sheet, X, Y))
            continue;
        st.ZmSheetNumber = kZm200Numbers[i];
        if (target == 1) {
            test(sheet.Quad);
            continue;
        }
        const SheetQuadrilateral& sheet200 = sheet.Quad;
        for (digits[1] = 1; digits[1] <= 4; ++digits[1]) {
            SheetQuadrilateral sheet100 = sheet200;
            QuadQuadrant(sheet100, digits[1]);
            if (!nearWithMidpoints(sheet100))
                continue;
            if (target == 2) {
                test(sheet100);
                continue;
            }
            for (digits[2] = 1; digits[2] <= 4; ++digits[2]) {
                SheetQuadrilateral sheet50 = sheet100;
                QuadQuadrant(sheet50, digits[2]);
                if (!nearWithMidpoints(sheet50))
                    continue;
                if (target == 3) {
                    test(sheet50);
                    continue;
                }
                // The 1:25 000 quadrant and the 1:10 000 part share one field.
                if (target == 4) {
                    for (int k = 1; k <= 4; ++k) {
                        st.Zm10SheetNumber = digits[3] = k;
                        SheetQuadrilateral part = sheet50;
                        QuadQuadrant(part, k);
                        if (nearWithMidpoints(part))
                            test(part);
                    }
                    continue;
                }
                // The 6 × 6 corner points of the 5 × 5 parts, as SubdivideQuad
                // computes each part's corners, on the rows of the strips
                // near the point.  A part's corners lie between its strip's
                // (to a few ulps, far within kStripSlack), so a point beyond
                // the strip's box lies beyond each part's.
                PlanePoint left[6], right[6];
                for (int r = 0; r <= 5; ++r) {
                    left[r] = Between(sheet50.C2, sheet50.C1, r / 5.0L);
                    right[r] = Between(sheet50.C3, sheet50.C4, r / 5.0L);
                }
                bool stripNear[5];
                for (int r = 0; r < 5; ++r)
                    stripNear[r] = NearBox(left[r], right[r], left[r + 1], right[r + 1], X, Y, kWalkMargin + kStripSlack);
                PlanePoint grid[6][6];
                bool gridRow[6] = {};
                auto fillGridRow = [&](int r) {
                    if (gridRow[r])
                        return;
                    for (int c = 0; c <= 5; ++c)
                        grid[r][c] = Between(left[r], right[r], c / 5.0L);
                    gridRow[r] = true;
                };
                for (int k = 1; k <= 25; ++k) {
                    const int r = (k - 1) / 5, c = (k - 1) % 5;
                    st.Zm10SheetNumber = k;
                    if (!stripNear[r])
                        continue;
                    fillGridRow(r);
                    fillGridRow(r + 1);
                    if (!NearBox(grid[r][c], grid[r][c + 1], grid[r + 1][c], grid[r + 1][c + 1], X, Y))
                        continue;
                    SheetQuadrilateral part = sheet50;
                    part.C2 = grid[r][c];
                    part.C3 = grid[r][c + 1];
                    part.C1 = grid[r + 1][c];
                    part.C4 = grid[r + 1][c + 1];
                    QuadMidpoints(part);
                    test(part);
                }
            }
        }
    }
}

} // namespace zx
