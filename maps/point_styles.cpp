/*
 * Holds the program-wide point-style tables and the hand-over state of the style dialog, sets
 * their starting values and writes a dialog choice into the tables. The marker functions map a map
 * type to a fixed colour.
 */
#include "maps/point_styles.h"

namespace zx {

PointStyleTables pointStyles;
PointStyleDialogState pointStyleDialog;

PointStyleTables::PointStyleTables()
{
    for (int t = 0; t < kMapTypeCount; ++t) {
        const auto i = static_cast<std::size_t>(t);
        // Every map type starts with identical points in red at shape 5, size 5, and computed
        // points at shape 13, size 5, yellow on orthophoto types and dark blue on the others.
        IdentPointShapeByMapType[i] = 5;
        IdentPointColourByMapType[i] = RGBColor(255, 0, 0);
        IdentPointSizeByMapType[i] = 5;
        ComputedPointShapeByMapType[i] = 13;
        ComputedPointColourByMapType[i] = IsOrthophotoMapType(t) ? RGBColor(255, 255, 0) : RGBColor(0, 0, 128);
        ComputedPointSizeByMapType[i] = 5;
    }
}

void ApplyPointStyle(PointStyleTables& tables, int set, int mapType, bool allMapTypes, const PointStyleChoice& choice,
                     bool& computedPointsVisible)
{
    // Any set other than 1 writes the computed-point tables and sets the visibility flag, not just
    // set 2.
    const bool ident = set == 1;
    auto& colours = ident ? tables.IdentPointColourByMapType : tables.ComputedPointColourByMapType;
    auto& sizes = ident ? tables.IdentPointSizeByMapType : tables.ComputedPointSizeByMapType;
    auto& shapes = ident ? tables.IdentPointShapeByMapType : tables.ComputedPointShapeByMapType;
    for (int t = 0; t < kMapTypeCount; ++t) {
        // Without allMapTypes, only mapType is written. A mapType outside 0..kMapTypeCount − 1
        // writes nothing.
        if (!allMapTypes && t != mapType)
            continue;
        const auto i = static_cast<std::size_t>(t);
        colours[i] = choice.colour;
        sizes[i] = choice.size;
        shapes[i] = choice.shape;
    }
    // The identical-point set never touches computedPointsVisible.
    if (!ident)
        computedPointsVisible = !choice.hideComputed;
}

MapColour SearchMarkerColour(int mapType)
{
    // Types 0, 10 and 11 get dark blue, every other value gets red.
    return mapType == 0 || mapType == 10 || mapType == 11 ? RGBColor(0, 0, 128) : RGBColor(255, 0, 0);
}

MapColour ElevationMarkerColour(int mapType)
{
    return mapType == 1 || mapType == 2 ? RGBColor(0, 0, 0) : RGBColor(255, 0, 0);
}

MapColour HullColour(int mapType)
{
    static constexpr std::array<MapColour, kMapTypeCount> colours{
        RGBColor(170, 239, 247), RGBColor(255, 255, 0), RGBColor(255, 255, 0),  RGBColor(170, 239, 247),
        RGBColor(170, 239, 247), RGBColor(64, 29, 213), RGBColor(225, 154, 17), RGBColor(255, 255, 0),
        RGBColor(34, 45, 159),   RGBColor(170, 239, 247), RGBColor(170, 239, 247), RGBColor(170, 239, 247)};
    // at() throws std::out_of_range for a type outside the table, while the other colour functions
    // return their default colour for any value.
    return colours.at(static_cast<std::size_t>(mapType));
}

MapColour SelectionFrameColour(int mapType)
{
    return IsOrthophotoMapType(mapType) ? RGBColor(255, 0, 0) : RGBColor(0, 0, 0);
}

MapColour BasicLayerStartColour(int mapType)
{
    return IsOrthophotoMapType(mapType) ? RGBColor(255, 255, 0) : RGBColor(0, 0, 128);
}

} // namespace zx
