// The overlay rules: which requests the settings ask for at a zoom and a map
// type, and how an answer is drawn (palette, transparency, the modes).
#include "maps/overlay_drawing.h"
#include "maps/wms_overlays.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace zx {
namespace {

const std::string kFrame = "BBOX=1,2,3,4&WIDTH=800&HEIGHT=620&";

// The frame string carries the extent, so these views set only the type and the zoom.
ViewGeometry ViewOf(int mapType, int zoom)
{
    ViewGeometry v;
    v.MapType = mapType;
    v.Zoom = zoom;
    return v;
}

WmsSettings Shown()
{
    WmsSettings s;
    s.WmsDataShown = true;
    return s;
}

// Takes the text after LAYERS= or Layers= up to the next '&'. With no '&' after it, find returns
// npos and substr takes the rest.
std::string LayersOf(const std::string& url)
{
    const std::string key = url.find("LAYERS=") != std::string::npos ? "LAYERS=" : "Layers=";
    const std::size_t start = url.find(key) + key.size();
    return url.substr(start, url.find('&', start) - start);
}

std::vector<OverlayRequest> Requests(WmsSettings s, int mapType, int zoom)
{
    // The group switches are derived from the styles before requests are built. s is taken by
    // value, so the caller's settings stay untouched.
    DeriveGroupSwitches(s);
    return WmsOverlayRequests(ViewOf(mapType, zoom), kFrame, s);
}

TEST(WmsOverlays, NothingWhileDataAreNotShownButLabelsStay)
{
    WmsSettings s;
    s.Styles.AdminSwitch[0] = true;
    // With WmsDataShown false, no request is made even though a switch is on.
    EXPECT_TRUE(Requests(s, 8, 12).empty());
    // Label requests do not depend on the settings. On type 2 at zoom 12 they ask for all 21 name
    // classes into mapa.png with flag 18. At zoom 11 they use layer 33 of another service, and
    // type 8 gets none.
    const std::vector<OverlayRequest> labels = LabelsOverlayRequests(ViewOf(2, 12), kFrame);
    ASSERT_EQ(labels.size(), 1U);
    EXPECT_NE(labels[0].url.find("/WMS_GEONAMES_PUB/"), std::string::npos);
    EXPECT_EQ(LayersOf(labels[0].url), "GN1,GN2,GN3,GN4,GN5,GN6,GN7,GN8,GN9,GN10,GN11,GN12,GN13,GN14,GN15,GN16,GN17,"
                                       "GN18,GN19,GN20,GN21");
    EXPECT_EQ(labels[0].file, "mapa.png");
    EXPECT_EQ(labels[0].flag, 18);
    const std::vector<OverlayRequest> low = LabelsOverlayRequests(ViewOf(2, 11), kFrame);
    ASSERT_EQ(low.size(), 1U);
    EXPECT_NE(low[0].url.find("cenia_t_podklad"), std::string::npos);
    EXPECT_EQ(LayersOf(low[0].url), "33");
    EXPECT_TRUE(LabelsOverlayRequests(ViewOf(8, 12), kFrame).empty());
}

TEST(WmsOverlays, AdministrativeBoundariesAndLabels)
{
    WmsSettings s = Shown();
    s.Styles.AdminSwitch[0] = true;
    // At zoom 7 a boundary switch gives a boundary request (flag 3, admin palette) followed by a
    // label request (flag 0).
    const std::vector<OverlayRequest> z7 = Requests(s, 8, 7);
    ASSERT_EQ(z7.size(), 2U);
    EXPECT_EQ(LayersOf(z7[0].url), "GP_SPH_STAT_G");
    EXPECT_EQ(z7[0].palette, OverlayPalette::Admin);
    EXPECT_EQ(z7[0].flag, 3);
    EXPECT_EQ(LayersOf(z7[1].url), "") << "the label request with an empty list";
    EXPECT_EQ(z7[1].flag, 0);
    const std::vector<OverlayRequest> z5 = Requests(s, 8, 5);
    ASSERT_EQ(z5.size(), 1U) << "no boundary request at zoom 5";
    EXPECT_EQ(z5[0].flag, 0);

    WmsSettings r = Shown();
    // Several switches are joined in order into one comma list, with GP_ layers for lines and GT_
    // layers for labels.
    r.Styles.AdminSwitch[1] = r.Styles.AdminSwitch[2] = true;
    const std::vector<OverlayRequest> z9 = Requests(r, 8, 9);
    ASSERT_EQ(z9.size(), 2U);
    EXPECT_EQ(LayersOf(z9[0].url), "GP_SPH_OKRES,GP_SPH_KRAJ");
    EXPECT_EQ(LayersOf(z9[1].url), "GT_SPH_OKRES,GT_SPH_KRAJ");
    r.WmsOriginalColours = true;
    // With the service's own colours, no palette is remapped.
    EXPECT_EQ(Requests(r, 8, 9)[0].palette, OverlayPalette::None);
}

TEST(WmsOverlays, StreetNamesAndHouseNumbers)
{
    WmsSettings s = Shown();
    s.Styles.HouseNumbers = true;
    EXPECT_TRUE(Requests(s, 8, 15).empty()) << "numbers need zoom 16";
    // House numbers come in one request, with a fallback URL on another service using layer 1.
    const std::vector<OverlayRequest> z16 = Requests(s, 8, 16);
    ASSERT_EQ(z16.size(), 1U);
    EXPECT_EQ(LayersOf(z16[0].url), "GB_AL016,GT_AL016");
    EXPECT_EQ(LayersOf(z16[0].fallbackUrl), "1");
    EXPECT_NE(z16[0].fallbackUrl.find("cenia_adresy_ulice"), std::string::npos);
    s.Styles.StreetNames = true;
    EXPECT_TRUE(Requests(s, 6, 16).empty()) << "not over ZABAGED";
    // At zoom 15 only street names are requested, since the numbers need zoom 16.
    EXPECT_EQ(LayersOf(Requests(s, 8, 15)[0].url), "GT_ULICE");
}

TEST(WmsOverlays, CadastreByZoomAndColours)
{
    WmsSettings s = Shown();
    s.Styles.CadastreSwitch.fill(true);
    // At zoom 14 only the overview layer is requested; zoom 16 adds six more layers.
    const std::vector<OverlayRequest> z14 = Requests(s, 8, 14);
    ASSERT_EQ(z14.size(), 1U);
    EXPECT_EQ(LayersOf(z14[0].url), "prehledka_kat_uz");
    EXPECT_EQ(LayersOf(Requests(s, 8, 16)[0].url),
              "prehledka_kat_uz,RST_KN,RST_KMD,RST_PK,hranice_parcel,DEF_BUDOVY,DEF_PARCELY");
    EXPECT_NE(z14[0].url.find("/wms/wms.asp?BBOX=1,2,3,4&WIDTH=800&HEIGHT=620&service=WMS&VERSION=1.1.1&"
                              "REQUEST=GetMap&SRS=EPSG:102067&LAYERS="),
              std::string::npos);
    EXPECT_TRUE(z14[0].url.ends_with("&format=image/png&transparent=TRUE"));
    EXPECT_EQ(z14[0].palette, OverlayPalette::Cadastral);
    // The cadastral palette carries five colours.
    EXPECT_EQ(z14[0].paletteColours.size(), 5U);

    s.WmsOriginalColours = true;
    // On type 1 at zoom 17, original colours switch to the _I variants and add parcel numbers.
    const std::string inverse = Requests(s, 1, 17)[0].url;
    EXPECT_EQ(LayersOf(inverse), "prehledka_kat_uz,RST_KN_I,RST_KMD_I,RST_PK_I,hranice_parcel_i,parcelni_cisla_i,"
                                 "DEF_BUDOVY,DEF_PARCELY");
    // The format of the service's own colours names its mode after a blank.
    EXPECT_TRUE(inverse.ends_with("&format=image/png;%20mode%3D24bit&transparent=TRUE")) << inverse;
    EXPECT_EQ(inverse.find(' '), std::string::npos) << inverse;
    ViewGeometry hidden = ViewOf(1, 17);
    hidden.BaseMapHidden = true;
    // Group switches must be derived again before a direct WmsOverlayRequests call. With the base
    // map hidden, no _I variant is asked for.
    DeriveGroupSwitches(s);
    EXPECT_EQ(LayersOf(WmsOverlayRequests(hidden, kFrame, s)[0].url).find("_I"), std::string::npos);
}

TEST(WmsOverlays, OrderAndFlagsOfEveryGroup)
{
    WmsSettings s = Shown();
    s.WmsOrientationFlags.fill(true);
    s.Styles.ProtectedAreaSwitch = {true, true, true};
    s.Styles.GeomorphologySwitch = {true, false, false, false, false, true, true};
    s.Styles.HeightSwitch = {true, true, true, true, true};
    s.Styles.SheetGridSwitch = {true, true, true};
    s.Styles.GeonamesOn = true;
    // The classes are cleared, then only 3 and 21 are set, giving "GN3,GN21".
    s.GeonamesClasses = {};
    s.GeonamesClasses[3] = s.GeonamesClasses[21] = true;
    const std::vector<OverlayRequest> all = Requests(s, 0, 14);
    std::vector<int> flags;
    for (const OverlayRequest& r : all)
        flags.push_back(r.flag);
    // Orientation 1-7 (two road-network requests above zoom 13), protected
    // areas, geomorphology, heights, sheet grid, geographic names.
    EXPECT_EQ(flags, (std::vector<int>{16, 16, 16, 16, 16, 16, 16, 16, 11, 15, 4, 5, 6, 7, 10, 14}));
    EXPECT_EQ(LayersOf(all[4].url), "19,20,22,23,27,28,29");
    EXPECT_EQ(all[5].file, "wms.bmp");
    EXPECT_EQ(all[6].file, "wms.bmp");
    EXPECT_EQ(LayersOf(all[8].url), "0,1,2,3,4");
    EXPECT_EQ(LayersOf(all[9].url), "1,2,7");
    EXPECT_EQ(LayersOf(all[10].fallbackUrl), "Vyskopis-vrstevnice,GB_CA030");
    EXPECT_EQ(LayersOf(all[14].url), "18,15,16,10");
    EXPECT_EQ(LayersOf(all[15].url), "GN3,GN21");
    EXPECT_TRUE(all[10].options.singleColour) << "contours in their row's colour";
    EXPECT_FALSE(all[12].options.singleColour) << "settlement labels plain";
    EXPECT_EQ(all[0].options.opacity, 255);
    s.OrientationOpacity = 50.0L;
    // 50 % of 255 is 127.5, which becomes 128.
    EXPECT_EQ(Requests(s, 0, 14)[0].options.opacity, 128);
}

// Builds a palette picture. Empty alpha means no transparency chunk, with every entry opaque at
// 255. The height is the index count divided by the width.
PngPicture Palette(std::vector<std::array<std::uint8_t, 3>> colours, std::vector<std::uint8_t> alpha,
                   std::vector<std::uint8_t> indices, int width)
{
    PngPicture p;
    p.palettised = true;
    p.palette = std::move(colours);
    p.hasTransparencyChunk = !alpha.empty();
    p.paletteAlpha = alpha.empty() ? std::vector<std::uint8_t>(p.palette.size(), 255) : alpha;
    p.indices = std::move(indices);
    p.width = width;
    p.height = static_cast<int>(p.indices.size()) / width;
    return p;
}

TEST(OverlayDrawing, ModesOverAPalettePicture)
{
    // Entry 0 transparent (on/off chunk), 1 black, 2 red, 3 a colour no rule names.
    const PngPicture p = Palette({{9, 9, 9}, {0, 0, 0}, {255, 0, 0}, {10, 20, 30}}, {0, 255, 255, 255}, {0, 1, 2, 3}, 4);
    EXPECT_EQ(TransparentEntry(p), 0);
    RasterImage plain(4, 1, 100, 100, 100);
    DrawOverlayPicture(plain, p, {});
    EXPECT_EQ(plain.pixel(0, 0)[0], 100) << "transparent entry";
    EXPECT_EQ(plain.pixel(1, 0)[0], 0);
    EXPECT_EQ(plain.pixel(2, 0)[0], 255);

    RasterImage half(4, 1, 100, 100, 100);
    OverlayOptions o;
    o.opacity = 128;
    DrawOverlayPicture(half, p, o);
    EXPECT_EQ(half.pixel(0, 0)[0], 100) << "never given another opacity";
    // Entry 2 at opacity 128 over 100 blends to (255 × 128 + 100 × 127 + 255) / 256 = 45595 / 256
    // = 178.
    EXPECT_EQ(half.pixel(2, 0)[0], (255 * 128 + 100 * 127 + 255) / 256);

    RasterImage single(4, 1, 100, 100, 100);
    o = {};
    o.singleColour = true;
    o.colour = 0x00FF00;
    // Single-colour mode paints entries in 0x00FF00. Inverted, entry 3 comes out with red 255 and
    // green 0, while the transparent entry still shows the background.
    o.inverted = true;
    DrawOverlayPicture(single, p, o);
    EXPECT_EQ(single.pixel(0, 0)[1], 100);
    EXPECT_EQ(single.pixel(3, 0)[0], 255);
    EXPECT_EQ(single.pixel(3, 0)[1], 0) << "green inverted";
}

TEST(OverlayDrawing, CadastralAndAdminMapsCoverEveryEntry)
{
    // The last entry is a red: it is remapped like the others (it used to be skipped).
    const PngPicture p = Palette({{1, 1, 1}, {0, 0, 0}, {128, 0, 254}, {7, 7, 7}, {254, 0, 0}}, {0, 255, 255, 255, 255},
                                 {0, 1, 2, 3, 4}, 5);
    const int colours[5] = {0x0000AA, 0x0000BB, 0x0000CC, 0x0000DD, 0x0000EE};
    // The map holds one colour per palette entry. Entries 1, 2 and 4 take the given colours 0xAA,
    // 0xCC and 0xEE, and entry 3 keeps its own RGB.
    const std::vector<int> map = CadastralPaletteMap(p, colours);
    ASSERT_EQ(map.size(), 5U);
    EXPECT_EQ(map[1], 0xAA);
    EXPECT_EQ(map[2], 0xCC);
    EXPECT_EQ(map[3], 0x070707) << "another colour stays";
    EXPECT_EQ(map[4], 0xEE);
    RasterImage picture(5, 1, 50, 50, 50);
    OverlayOptions o;
    o.opacity = 255;
    o.paletteMap = map;
    DrawOverlayPicture(picture, p, o);
    EXPECT_EQ(picture.pixel(4, 0)[0], 0xEE);
    // Entry 0 is the transparent one, so the background 50 stays.
    EXPECT_EQ(picture.pixel(0, 0)[0], 50);

    // Entries 1 and 2 take the two given colours; every other entry keeps its own colour.
    const std::vector<int> admin = AdminPaletteMap(p, 0x11, 0x22);
    EXPECT_EQ(admin[1], 0x11);
    EXPECT_EQ(admin[2], 0x22);
    EXPECT_EQ(admin[3], 0x070707) << "further entries keep their colour";
}

TEST(OverlayDrawing, PartialTransparencyAndFullOpacityPictures)
{
    // Partial alphas: entry 0 is the transparent one even though its alpha is 200.
    const PngPicture p = Palette({{0, 0, 0}, {255, 255, 255}}, {200, 100}, {0, 1}, 2);
    // Entry 0 is chosen as transparent even though its alpha is 200 and not 0.
    EXPECT_EQ(TransparentEntry(p), 0);
    RasterImage picture(2, 1, 0, 0, 0);
    OverlayOptions o;
    o.opacity = 255;
    DrawOverlayPicture(picture, p, o);
    EXPECT_EQ(picture.pixel(1, 0)[0], 255);
    // An RGB picture without transparency becomes translucent as a whole.
    PngPicture rgb;
    rgb.width = rgb.height = 1;
    rgb.rgba = RasterImage(1, 1, 200, 200, 200);
    RasterImage under(1, 1, 0, 0, 0);
    o.opacity = 0;  // at least 1
    DrawOverlayPicture(under, rgb, o);
    // Opacity 0 is raised to 1, so 200 over 0 gives (200 × 1 + 255) / 256 = 1.
    EXPECT_EQ(under.pixel(0, 0)[0], (200 * 1 + 255) / 256);
}

// A palette without a transparency chunk is not on/off: entry 0 is the
// protected one, kept in its own colour and opacity whatever the options.
TEST(OverlayDrawing, PaletteWithoutTransparencyChunkProtectsEntryZero)
{
    const PngPicture p = Palette({{40, 40, 40}, {200, 0, 0}}, {}, {0, 1}, 2);
    EXPECT_EQ(TransparentEntry(p), 0);
    RasterImage picture(2, 1, 100, 100, 100);
    OverlayOptions o;
    o.opacity = 128;
    o.paletteMap = {0x0000FF, 0x00FF00};
    DrawOverlayPicture(picture, p, o);
    EXPECT_EQ(picture.pixel(0, 0)[0], 40) << "entry 0 neither recoloured nor made translucent";
    EXPECT_EQ(picture.pixel(0, 0)[2], 40);
    // (255 × 128 + 100 × 127 + 255) / 256 = 178 in the green channel.
    EXPECT_EQ(picture.pixel(1, 0)[1], (255 * 128 + 100 * 127 + 255) / 256) << "entry 1 remapped to green, half opaque";
}

TEST(OverlayDrawing, PalettePngFileWithTransparencyChunk)
{
    // A real indexed PNG written by Qt, with entry 0 fully transparent, checks that LoadPngPicture
    // reads the palette, the alpha and the indices.
    QImage indexed(3, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgba(0, 0, 0, 0), qRgba(255, 0, 0, 255), qRgba(0, 0, 255, 255)});
    indexed.fill(0);
    indexed.setPixel(1, 0, 1);
    indexed.setPixel(2, 1, 2);
    const std::string file = ::testing::TempDir() + "/indexed_overlay.png";
    ASSERT_TRUE(indexed.save(QString::fromStdString(file), "PNG"));
    PngPicture read;
    ASSERT_TRUE(LoadPngPicture(file, read));
    ASSERT_TRUE(read.palettised);
    EXPECT_TRUE(read.hasTransparencyChunk);
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.paletteAlpha[static_cast<std::size_t>(read.indices[0])], 0);
    const auto red = read.palette[read.indices[1]];
    EXPECT_EQ(red[0], 255);
    RasterImage picture(3, 2, 9, 9, 9);
    DrawOverlayPicture(picture, read, {});
    EXPECT_EQ(picture.pixel(0, 0)[0], 9);
    EXPECT_EQ(picture.pixel(1, 0)[0], 255);
    EXPECT_EQ(picture.pixel(2, 1)[2], 255);
    // A missing file makes the load return false.
    EXPECT_FALSE(LoadPngPicture(::testing::TempDir() + "/missing.png", read));
}

} // namespace
} // namespace zx
