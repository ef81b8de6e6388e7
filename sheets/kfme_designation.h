#pragma once

// The mapping-grid designation composed on the main window's input page from
// its lists, the base fields of the territory the page offers, and the texts
// of the quadrant extent window.

#include <array>
#include <string>
#include <vector>

namespace zx {

// The 738 base fields RRCC of the territory, ascending row by row.
const std::vector<std::string>& KfmeBaseFieldItems();

// Depth of the designation: the page's four radio buttons.
enum class KfmeDepth { BaseField, FirstDivision, SecondDivision, ThirdDivision };

// The page's choices as texts of the selected items.
struct KfmeDesignationParts {
    std::string field;       // "4851"
    std::string quadrant;    // "a" (or "1" in the numeric form)
    std::string part;        // "1".."4", or "01".."25" with the 25-part cell
    std::string third;       // "A" (or "1")
    bool cell25 = false;     // "[25]"
};

// "4851", "4851/a", "4851/a1" ("4851a12" with the 25-part cell), "4851/a1A".
std::string ComposeKfmeDesignation(KfmeDepth depth, const KfmeDesignationParts& parts);

// The items of the part list: "1".."4", or "01".."25" with the 25-part cell.
std::vector<std::string> KfmePartItems(bool cell25);

// The items of the quadrant and third-division lists in the combined or the
// numeric form.
std::vector<std::string> KfmeQuadrantItems(bool combined);
std::vector<std::string> KfmeThirdItems(bool combined);

// The ten value texts of the quadrant extent window for a level (0 third
// division, 1 second division, 2 quadrant, 3 base field, 4 the 25-part cell)
// of the last converted point: the centre, then the north-west, north-east,
// south-west and south-east corners, each as S-JTSK "Y =" and "X =" texts
// ("%12.3f") or as latitude and longitude texts.  A level outside 0..4 gives
// empty texts.
std::array<std::string, 10> KfmeLevelTexts(int level, bool geographic);

// The five level designations of the last point in the window's order.
std::array<std::string, 5> KfmeLevelItems();

} // namespace zx
