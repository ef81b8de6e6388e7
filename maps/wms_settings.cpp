/*
 * Builds the start colours of the WMS overlay tables and derives the overlay group switches from
 * the individual layer switches. StartWmsLayerStyles expands two colours per row across every
 * map-type column: one for orthophoto types and one for the rest. DeriveGroupSwitches reads the
 * switches of a WmsSettings and writes its group flags, ending with the flag that says whether any
 * overlay is on.
 */
#include "maps/wms_settings.h"

#include "core/colours.h"

#include <algorithm>

namespace zx {

// Its Styles start from StartWmsLayerStyles through the member initialiser, so resetting by
// assigning WmsSettings{} also restores the start colours.
WmsSettings wmsSettings;

namespace {

// One colour row before expansion: other goes to every non-orthophoto column, ortho to the
// orthophoto columns.
struct RowStart {
    int other;
    int ortho;
};

// Each cell takes one of its row's two colours, chosen by IsOrthophotoMapType of the column; a row
// {black, white} becomes white in the orthophoto columns and black in all others.
template <std::size_t Rows>
void FillTable(ColourTable<Rows>& table, const std::array<RowStart, Rows>& rows)
{
    for (std::size_t r = 0; r < Rows; ++r)
        for (int t = 0; t < kMapTypeCount; ++t)
            table[r][static_cast<std::size_t>(t)] = IsOrthophotoMapType(t) ? rows[r].ortho : rows[r].other;
}

// True when at least one switch is on; an array whose switches are all off gives false.
bool Any(const auto& switches)
{
    return std::any_of(switches.begin(), switches.end(), [](bool on) { return on; });
}

} // namespace

WmsLayerStyles StartWmsLayerStyles()
{
    WmsLayerStyles s;
    const int black = ComposeRGB(0, 0, 0), white = ComposeRGB(255, 255, 255), red = ComposeRGB(255, 0, 0);
    const int orange = ComposeRGB(255, 140, 4), navy = ComposeRGB(0, 0, 128), cyan = ComposeRGB(0, 255, 255);
    const int magenta = ComposeRGB(255, 0, 255), purple = ComposeRGB(128, 0, 128);
    const int brown = ComposeRGB(165, 42, 42);
    // Rows 0-3 are black on ordinary maps and white on orthophotos, while rows 4 and 7 use one
    // colour for every map type.
    FillTable(s.CadastreColours, std::array<RowStart, 8>{{{black, white},
                                                          {black, white},
                                                          {black, white},
                                                          {black, white},
                                                          {red, red},
                                                          {ComposeRGB(0, 0, 255), cyan},
                                                          {ComposeRGB(0, 128, 0), purple},
                                                          {brown, brown}}});
    FillTable(s.HeightColours, std::array<RowStart, 4>{{{ComposeRGB(226, 202, 126), orange},
                                                        {ComposeRGB(128, 0, 0), orange},
                                                        {black, red},
                                                        {black, magenta}}});
    FillTable(s.AdminColours, std::array<RowStart, 7>{{{navy, cyan},
                                                       {navy, cyan},
                                                       {navy, cyan},
                                                       {magenta, magenta},
                                                       {magenta, magenta},
                                                       {red, red},
                                                       {purple, orange}}});
    return s;
}

void DeriveGroupSwitches(WmsSettings& w)
{
    const WmsLayerStyles& s = w.Styles;
    w.WmsOrientationOn = Any(w.WmsOrientationFlags);
    w.WmsLabelLayersOn = s.StreetNames || s.HouseNumbers || s.GeonamesOn;
    w.WmsProtectedAreasOn = Any(s.ProtectedAreaSwitch);
    w.WmsGeomorphologyOn = Any(s.GeomorphologySwitch);
    w.WmsCadastreOn = Any(s.CadastreSwitch);
    w.WmsHeightsOn = Any(s.HeightSwitch) || Any(s.SheetGridSwitch);
    w.WmsAdminOn = Any(s.AdminSwitch);
    const auto& g = w.WmsGroupFlags;
    // Variant 1 counts only group flags 0 to 3, and variant 2 only flag 5; any other variant
    // leaves the comparative switch off.
    w.WmsComparativeOn = (w.ComparativeVariant == 1 && (g[0] || g[1] || g[2] || g[3])) ||
                         (w.ComparativeVariant == 2 && g[5]);
    // Computed last because it reads the seven group switches set above; the comparative switch
    // does not count towards it.
    w.WmsAnyOverlayOn = w.WmsCadastreOn || w.WmsHeightsOn || w.WmsAdminOn || w.WmsProtectedAreasOn ||
                        w.WmsLabelLayersOn || w.WmsOrientationOn || w.WmsGeomorphologyOn;
}

} // namespace zx
