/*
 * Turns a height in metres into a geographic altitude stage and a forest vegetation stage, each
 * read from an ascending threshold table. It also chooses which height the nature information
 * uses, from the map source, whether SRTM data exists and the checkbox state.
 */
#include "core/number_text.h"
#include "online/nature_info.h"

#include <array>
#include <utility>

namespace zx {
namespace {

using Stage = std::pair<long double, const char*>;  // from this height on

// The last stage whose lower bound the height reaches; the first below all.
const char* StageAt(long double h, const Stage* first, const Stage* last)
{
    // Starting from the first entry means a height below every bound still names a stage.
    const char* name = first->second;
    // The whole table is scanned, so it must be ascending; e.g. h = 620 on the geographic table
    // reaches 200 and 400 but not 650, giving the 400 stage.
    for (const Stage* stage = first; stage != last; ++stage)
        if (h >= stage->first)
            name = stage->second;
    return name;
}

constexpr std::array<Stage, 7> kGeographicStages{{
    {-1.0e9L, "nížinný (planární)"},
    {200.0L, "pahorkatinný (kolinní)"},
    {400.0L, "kopcovitý (suprakolinní)"},
    {650.0L, "podhorský (submontánní)"},
    {800.0L, "horský (montánní)"},
    {1100.0L, "středohorský (supramontánní)"},
    {1400.0L, "klečový (subalpínský)"},
}};

constexpr std::array<Stage, 9> kVegetationStages{{
    {-1.0e9L, "dubový"},
    {350.0L, "bukodubový"},
    {400.0L, "dubobukový"},
    {550.0L, "bukový"},
    {600.0L, "jedlobukový"},
    {700.0L, "smrko-bukový"},
    {900.0L, "buko-smrkový"},
    {1050.0L, "smrkový"},
    {1350.0L, "klečový"},
}};

} // namespace

AltitudeStages ForestVegetationZone(long double h)
{
    // A zero height is taken as no height and gives a default AltitudeStages.
    if (h == 0.0L)
        return {};
    return {FormatFixed(h, 8, 3), StageAt(h, kGeographicStages.begin(), kGeographicStages.end()),
            StageAt(h, kVegetationStages.begin(), kVegetationStages.end())};
}

NatureHeightChoice ChooseNatureHeight(int fromMap, bool srtmPresent, bool ticked, long double gridHeight,
                                      long double pointHeight, long double defaultHeight)
{
    NatureHeightChoice choice;
    choice.CheckEnabled = srtmPresent && fromMap == 0;
    // With fromMap 1 the tick is ignored: the grid height when SRTM is present, else the default
    // height with the average-height note shown.
    if (fromMap == 1) {
        choice.CheckTicked = srtmPresent;
        choice.Height = srtmPresent ? gridHeight : defaultHeight;
        choice.AverageHeightShown = !srtmPresent;
        return choice;
    }
    // Any other fromMap: e.g. SRTM present but unticked gives pointHeight.
    choice.CheckTicked = srtmPresent && ticked;
    choice.Height = choice.CheckTicked ? gridHeight : pointHeight;
    return choice;
}

} // namespace zx
