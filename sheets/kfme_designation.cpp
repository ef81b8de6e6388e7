/*
 * Builds the mapping-grid designation texts: the static list of base fields, the items of the
 * page's lists, the composed designation, and the quadrant window's texts, which it reads from the
 * last point's results in `conversion`. `KfmeLevelTexts` and `KfmeLevelItems` only read what
 * `ComputeKfmeQuadrants` wrote, so they reflect the point converted last.
 */
#include "sheets/kfme_designation.h"

#include "core/conversion_state.h"
#include "core/value_text.h"

#include <cstdio>

namespace zx {

namespace {

// One row of base fields and an inclusive column span; a row split by the territory's outline
// appears twice, as rows 55, 56 and 71 to 73 do.
struct ColumnRange {
    int row, first, last;
};

// The rows and column ranges of the base fields over the territory.
constexpr ColumnRange kFieldRanges[] = {
    {48, 51, 58}, {49, 51, 57}, {50, 49, 59}, {51, 47, 62}, {52, 45, 65}, {53, 44, 65}, {54, 41, 64},
    {55, 38, 64}, {55, 67, 69}, {56, 38, 65}, {56, 67, 72}, {57, 38, 72}, {58, 38, 72}, {59, 39, 75},
    {60, 39, 77}, {61, 40, 78}, {62, 40, 78}, {63, 40, 79}, {64, 40, 79}, {65, 41, 79}, {66, 41, 77},
    {67, 43, 76}, {68, 44, 75}, {69, 45, 74}, {70, 46, 74}, {71, 47, 56}, {71, 58, 73}, {72, 48, 56},
    {72, 61, 71}, {73, 49, 54}, {73, 66, 68}, {74, 50, 54},
};

// Gives "1".."count" in the given format, such as "01".."25" for "%02d".
std::vector<std::string> Numbered(int count, const char* format)
{
    std::vector<std::string> items;
    for (int k = 1; k <= count; ++k) {
        char text[8];
        std::snprintf(text, sizeof text, format, k);
        items.emplace_back(text);
    }
    return items;
}

} // namespace

const std::vector<std::string>& KfmeBaseFieldItems()
{
    // Built once, on the first call; row 48 with columns 51 to 58 gives "4851" to "4858".
    static const std::vector<std::string> items = [] {
        std::vector<std::string> list;
        for (const ColumnRange& r : kFieldRanges)
            for (int column = r.first; column <= r.last; ++column) {
                char text[8];
                std::snprintf(text, sizeof text, "%02d%02d", r.row, column);
                list.emplace_back(text);
            }
        return list;
    }();
    return items;
}

std::string ComposeKfmeDesignation(KfmeDepth depth, const KfmeDesignationParts& p)
{
    switch (depth) {
    case KfmeDepth::BaseField:
        return p.field;
    case KfmeDepth::FirstDivision:
        return p.field + "/" + p.quadrant;
    case KfmeDepth::SecondDivision:
        // With the 25-part cell the slash is left out: field "4851", quadrant "a" and part "12"
        // give "4851a12".
        return p.field + (p.cell25 ? "" : "/") + p.quadrant + p.part;
    case KfmeDepth::ThirdDivision:
        return p.field + "/" + p.quadrant + p.part + p.third;
    }
    // Reached only for a depth outside the four enumerators.
    return p.field;
}

std::vector<std::string> KfmePartItems(bool cell25) { return cell25 ? Numbered(25, "%02d") : Numbered(4, "%d"); }

std::vector<std::string> KfmeQuadrantItems(bool combined)
{
    return combined ? std::vector<std::string>{"a", "b", "c", "d"} : Numbered(4, "%d");
}

std::vector<std::string> KfmeThirdItems(bool combined)
{
    return combined ? std::vector<std::string>{"A", "B", "C", "D"} : Numbered(4, "%d");
}

std::array<std::string, 10> KfmeLevelTexts(int level, bool geographic)
{
    std::array<std::string, 10> texts;
    if (level < 0 || level > 4)
        return texts;
    // The cell arrays are one-based, so level 0 reads cell 1.
    const std::size_t cell = static_cast<std::size_t>(level + 1);
    // Stored order: north-west, north-east, south-west, south-east, centre.
    constexpr std::array<std::size_t, 5> kShownOrder{5, 1, 2, 3, 4};
    for (std::size_t k = 0; k < 5; ++k) {
        // Texts hold latitude at 2 × point − 1 and longitude at 2 × point; k = 0 takes the centre
        // (point 5) from texts 9 and 10.
        const std::size_t point = kShownOrder[k];
        if (geographic) {
            texts[2 * k] = conversion.KfmeCellCornerTexts[cell][2 * point - 1];
            texts[2 * k + 1] = conversion.KfmeCellCornerTexts[cell][2 * point];
        } else {
            const JtskPoint& p = conversion.KfmeCellCorners[cell][point];
            texts[2 * k] = "Y =" + PlaneText(p.Y, 3, 12);
            texts[2 * k + 1] = "X =" + PlaneText(p.X, 3, 12);
        }
    }
    return texts;
}

std::array<std::string, 5> KfmeLevelItems()
{
    const std::string& full = conversion.KfmeText;
    // Prefixes of "4851/a1A" are "4851/a1", "4851/a" and "4851", which rests on each label being a
    // single character.
    return {full, full.substr(0, 7), full.substr(0, 6), full.substr(0, 4), conversion.KfmePartText};
}

} // namespace zx
