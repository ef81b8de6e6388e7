/*
 * Tests the user data layer table. Layers are numbered from 1, and slot 0 holds the basic layer's
 * style. AddDataLayer returns the new layer's number, or 0 when all kUserLayerCapacity slots are
 * taken. RemoveDataLayer moves every later layer down one slot with all its settings and returns
 * the layer to select next. The file also covers copying the basic style into the point style,
 * hit-testing the symbol palette and formatting a route length.
 */
#include "mapdata/data_layers.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(DataLayers, TwentyLayersAtMostAndOneMoreAfterARemoval)
{
    DataLayers layers;
    for (int i = 1; i <= kUserLayerCapacity; ++i)
        ASSERT_EQ(AddDataLayer(layers, "f" + std::to_string(i) + ".gpx"), i);
    // A full table refuses the layer with 0 and keeps the count.
    EXPECT_EQ(AddDataLayer(layers, "21.gpx"), 0);
    EXPECT_EQ(layers.UserLayerCount, kUserLayerCapacity);
    RemoveDataLayer(layers, 5);
    // After layer 5 is removed, the next file is appended at the end. It gets number 20, so the
    // capacity is 20.
    EXPECT_EQ(AddDataLayer(layers, "21.gpx"), kUserLayerCapacity);
    EXPECT_EQ(layers.UserLayerFiles[20], "21.gpx");
}

TEST(DataLayers, ANewLayerHasTheDefaultStyle)
{
    DataLayers layers;
    layers.UserLayerHasTrack[1] = true;  // stale entries of a removed layer
    layers.UserLayerLegends[1] = "stará";
    // Adding resets every per-slot field to the default style: visible, black colour, cyan ortho
    // colour, symbol 1 of size 4, no legend and no track. This overwrites whatever the slot held
    // before.
    ASSERT_EQ(AddDataLayer(layers, "a.wpt"), 1);
    EXPECT_TRUE(layers.UserLayerVisible[1]);
    EXPECT_EQ(layers.UserLayerColors[1], 0x000000u);
    EXPECT_EQ(layers.UserLayerOrthoColors[1], 0x00FFFFu);
    EXPECT_EQ(layers.UserLayerSymbols[1], 1);
    EXPECT_EQ(layers.UserLayerSymbolSizes[1], 4);
    EXPECT_EQ(layers.UserLayerLegends[1], "");
    EXPECT_FALSE(layers.UserLayerHasTrack[1]);
    EXPECT_FALSE(layers.UserLayerDrawTrack[1]);
}

TEST(DataLayers, RemovingTheMiddleOfThreeMovesTheThirdWithItsSettings)
{
    DataLayers layers;
    for (int i = 1; i <= 3; ++i)
        AddDataLayer(layers, "l" + std::to_string(i) + ".gpx");
    layers.UserLayerVisible[3] = false;
    layers.UserLayerColors[3] = 0x112233;
    layers.UserLayerOrthoColors[3] = 0x445566;
    layers.UserLayerSymbols[3] = 14;
    layers.UserLayerSymbolSizes[3] = 11;
    layers.UserLayerLegends[3] = "trasa";
    layers.UserLayerHasTrack[3] = true;
    layers.UserLayerDrawTrack[3] = true;
    layers.UserLayerRouteLength[3] = 850.0L;

    // Removing layer 2 of three returns 2, which now holds l3 with every one of its settings.
    // Layer 1 is not touched.
    EXPECT_EQ(RemoveDataLayer(layers, 2), 2);
    EXPECT_EQ(layers.UserLayerCount, 2);
    EXPECT_EQ(layers.UserLayerFiles[2], "l3.gpx");
    EXPECT_FALSE(layers.UserLayerVisible[2]);
    EXPECT_EQ(layers.UserLayerColors[2], 0x112233u);
    EXPECT_EQ(layers.UserLayerOrthoColors[2], 0x445566u);
    EXPECT_EQ(layers.UserLayerSymbols[2], 14);
    EXPECT_EQ(layers.UserLayerSymbolSizes[2], 11);
    EXPECT_EQ(layers.UserLayerLegends[2], "trasa");
    EXPECT_TRUE(layers.UserLayerHasTrack[2]);
    EXPECT_TRUE(layers.UserLayerDrawTrack[2]);
    EXPECT_EQ(layers.UserLayerRouteLength[2], 850.0L);
    EXPECT_EQ(layers.UserLayerFiles[1], "l1.gpx");
}

TEST(DataLayers, SelectionAfterRemoving)
{
    DataLayers layers;
    AddDataLayer(layers, "a");
    AddDataLayer(layers, "b");
    EXPECT_EQ(RemoveDataLayer(layers, 2), 1);  // the last removed: the new last
    EXPECT_EQ(RemoveDataLayer(layers, 1), 0);  // the only one removed: the basic layer
    EXPECT_EQ(layers.UserLayerCount, 0);
}

TEST(DataLayers, BasicLayerStyleBecomesThePointStyle)
{
    DataLayers layers;
    layers.UserLayerColors[0] = 0x0000FF;
    layers.UserLayerOrthoColors[0] = 0xFF00FF;
    layers.UserLayerSymbols[0] = 5;
    layers.UserLayerSymbolSizes[0] = 9;
    ApplyBasicLayerStyle(layers);
    // Map types 0 to 11 take the ordinary colour, except types 1, 2 and 7, which take the ortho
    // colour. The symbol goes to both point symbol fields.
    for (int t = 0; t < 12; ++t) {
        const bool ortho = t == 1 || t == 2 || t == 7;
        EXPECT_EQ(layers.UserPointColorByMapType[static_cast<std::size_t>(t)], ortho ? 0xFF00FFu : 0x0000FFu) << t;
    }
    EXPECT_EQ(layers.UserPointSymbol, 5);
    EXPECT_EQ(layers.UserPointMarkerSymbol, 5);
    EXPECT_EQ(layers.UserPointSymbolSize, 9);
}

TEST(DataLayers, PaletteClicks)
{
    struct Case {
        int x, y, code;
    };
    // Each case is a click position x, y in palette pixels and the symbol code expected there.
    const Case cases[] = {{31, 10, 2}, {31, 40, 8}, {1, 1, 1}, {30, 34, 1}, {151, 20, 6},
                          {170, 57, 12}, {182, 10, 6}, {182, 68, 12}, {0, 35, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(PaletteSymbolAt(c.x, c.y), c.code) << c.x << "," << c.y;
}

TEST(DataLayers, RouteLengthInKilometres)
{
    // Metres are shown as kilometres with three decimals, rounded. For example, 12345.6789 m gives
    // 12.346 km.
    EXPECT_EQ(RouteLengthMessage(850.0L), "Délka trasy: 0.850 km");
    EXPECT_EQ(RouteLengthMessage(12345.6789L), "Délka trasy: 12.346 km");
}

} // namespace
} // namespace zx
