// The GetMap frame, the base-map catalogue by map type and zoom, and the
// tile ranges of the four tile matrices.
#include "core/service_catalogue.h"
#include "maps/base_map_requests.h"
#include "maps/tile_ranges.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace zx {
namespace {

// The expected frame holds 800 × 8 = 6400 m of Y, centred on 742400, and 620 × 8 = 4960 m of X,
// running from 1042900 to 1047860, which is 2400 m on one side of the centre and 2560 m on the
// other. Each coordinate is negated, so the smaller numbers come first.
TEST(GetMapFrame, OfTheViewWithItsStrip)
{
    ViewGeometry view;
    view.Zoom = 12;
    view.CentreY = 742400.0L;
    view.CentreX = 1045300.0L;
    ComputeViewEdges(view);
    EXPECT_EQ(GetMapFrame(view.Bounds, 800, 620),
              "BBOX=-745600.0,-1047860.0,-739200.0,-1042900.0&WIDTH=800&HEIGHT=620&");
}

// A fixed frame of small numbers, so that each expected URL below can be matched as literal text
// wherever the frame is spliced in.
const std::string kFrame = "BBOX=1,2,3,4&WIDTH=800&HEIGHT=620&";

// The expected request for one map type and zoom; contains is matched as a substring, so a case
// can pin the whole URL or only the part it cares about.
struct CatalogueCase {
    int mapType, zoom;
    const char* contains;  // service and layers of the GetMap
    const char* file;
};

TEST(BaseMapCatalogue, ServiceAndLayersByTypeAndZoom)
{
    const CatalogueCase cases[] = {
        {0, 8, "/WMS_SM5V_PUB/service.svc/get?BBOX=1,2,3,4&WIDTH=800&HEIGHT=620&CRS=EPSG:102067&Layers=GR_CR4&", "mapa.png"},
        {0, 9, "/WMS_ZM200_PUB/service.svc/get?BBOX=1,2,3,4&WIDTH=800&HEIGHT=620&CRS=EPSG:102067&Layers=GR_ZM200&",
         "mapa.png"},
        {0, 11, "/WMS_ZM50_PUB/service.svc/get?BBOX", "mapa.png"},
        {0, 13, "Layers=GR_ZM25&version=1.3.0&service=WMS&format=image/png&request=GetMap&styles=", "mapa.png"},
        {0, 14, "/WMS_ZM10_PUB/", "mapa.png"},
        {1, 8, "/WMS_ORTOFOTO_PUB/service.svc/get?BBOX=1,2,3,4&WIDTH=800&HEIGHT=620&CRS=EPSG:102067&Layers=GR_ORTFOTORGB&",
         "mapa.png"},
        {3, 12, "/ArcGIS/services/CENIA/cenia_rt_II_vojenske_mapovani/MapServer/WMSServer?BBOX=1,2,3,4&WIDTH=800&HEIGHT=620&"
                "CRS=EPSG:102067&Layers=0&version=1.3.0&service=WMS&format=image/jpeg&request=GetMap&styles=",
         "mapa.jpg"},
        {5, 12, "cenia_t_podklad/MapServer/WMSServer?BBOX=1,2,3,4&WIDTH=800&HEIGHT=620&CRS=EPSG:102067&"
                "Layers=1,2,3,5,6,7,8,10,12,13,14,15,16,17,19,20,22,23,24,26,27,28,29,30,31,32,33,34&version=1.3.0",
         "mapa.jpg"},
        {6, 13, "/WMS_ZABAGED_PUB/service.svc/get?BBOX=1,2,3,4&WIDTH=800&HEIGHT=620&CRS=EPSG:102067&Layers=GP_DB160,",
         "mapa.jpg"},
        {8, 5, "/cenia_nuts/MapServer/WMSServer?BBOX=1,2,3,4&WIDTH=800&HEIGHT=620&CRS=EPSG:102067&Layers=4,6,7,8,9,11,15,"
               "17,18,19,21,22,24,25,30,31,32,34,35,36,38,39,43,44,45,46,47,48,49,54,55,56&version=1.3.0",
         "mapa.jpg"},
        {8, 6, "/cenia_rt_RETM/MapServer/WMSServer?BBOX=1,2,3,4&WIDTH=800&HEIGHT=620&CRS=EPSG:102067&Layers=0,1,2,3,4,5&"
               "version=1.3.0&service=WMS&format=image/jpeg",
         "mapa.jpg"},
        {9, 10, "/cenia_rt_III_vojenske_mapovani/MapServer/WMSServer?", "mapa.jpg"},
        // The whole 800 × 620 is asked for, so that the points land on the map.
        {11, 12, "/ArcGIS/rest/services/World_Street_Map/MapServer/export?imageSR=102067&format=jpg&layers=show:0&"
                 "BBOX=1,2,3,4&WIDTH=800&HEIGHT=620&&transparent=true&dpi=96&f=image&size=800%2C620&bboxSR=102067",
         "mapa.jpg"},
    };
    // Every case must take the GetMap path, include its expected piece and name its file; the
    // stream messages carry the type and zoom so that a failing row can be found.
    for (const CatalogueCase& c : cases) {
        const BaseMapRequest r = BaseMapRequestFor(c.mapType, c.zoom, kFrame, 800, 620);
        EXPECT_EQ(r.path, BaseMapPath::GetMap) << c.mapType;
        EXPECT_NE(r.url.find(c.contains), std::string::npos) << c.mapType << "/" << c.zoom << ": " << r.url;
        EXPECT_EQ(r.file, c.file) << c.mapType;
    }
    // rfind with position 0 is a starts-with test: type 3 must begin with the environment-map base
    // and type 0 with the cadastral geoportal base, whatever those bases hold.
    EXPECT_EQ(BaseMapRequestFor(3, 12, kFrame, 800, 620).url.rfind(serviceCatalogue.EnvironmentMaps, 0), 0U);
    EXPECT_EQ(BaseMapRequestFor(0, 12, kFrame, 800, 620).url.rfind(serviceCatalogue.CadastralGeoportalWms, 0), 0U);
}

// The URL parser of the library that sends the requests: a URL it refuses
// is never sent.
bool Sendable(const std::string& url)
{
    // The handle can be null; the && then skips the parse, and cleanup runs on both paths, so a
    // failed parse still frees the handle.
    CURLU* parsed = curl_url();
    const bool ok = parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    curl_url_cleanup(parsed);
    return ok;
}

// The state map's list holds a blank after two of its commas, and so it goes:
// those blanks escaped, everything else as printed.
TEST(BaseMapCatalogue, StateMapSendsItsWholeListAsPrinted)
{
    // Every zoom of type 10 shares this prefix: the base, the service, the frame and the first
    // three layers, each followed by a comma.
    const std::string start = serviceCatalogue.CadastralGeoportalWms + "/WMS_SM5V_PUB/service.svc/get?" + kFrame +
                              "CRS=EPSG:102067&Layers=SM_HRANPARCELY,SM_HRANPARCELYOVP,SM_CHMELNICE,";
    // The loop walks the type's whole zoom range, taking both ends from the per-type tables at
    // index 10.
    for (int zoom = MinZoomByMapType[10]; zoom <= MaxZoomByMapType[10]; ++zoom) {
        const BaseMapRequest r = BaseMapRequestFor(10, zoom, kFrame, 800, 620);
        EXPECT_EQ(r.path, BaseMapPath::GetMap);
        EXPECT_EQ(r.file, "mapa.jpg");
        EXPECT_TRUE(r.url.starts_with(start)) << zoom << ": " << r.url;
        EXPECT_TRUE(r.url.ends_with(kJpegGetMapEnding)) << zoom << ": " << r.url;
        // The blank after the comma is sent as %20; the second pair below appears only above zoom
        // 14, so the comparison is against zoom > 14.
        EXPECT_NE(r.url.find("SM_TRAVNIPOROST,%20SM_VINICE,"), std::string::npos) << zoom;
        EXPECT_EQ(r.url.find("SM_NEMKULTPAM,%20SM_PREDMALR,") != std::string::npos, zoom > 14) << zoom;
        EXPECT_TRUE(Sendable(r.url)) << zoom << ": " << r.url;
        // The list with the escapes undone is the list.
        const std::size_t from = r.url.find("&Layers=") + 8;
        std::string list = r.url.substr(from, r.url.size() - from - std::strlen(kJpegGetMapEnding));
        // Each %20 becomes one space, and the search resumes at the replaced position, which now
        // holds a space. If the result equals the printed list, then only the blanks were escaped.
        for (std::size_t at = list.find("%20"); at != std::string::npos; at = list.find("%20", at))
            list.replace(at, 3, " ");
        EXPECT_EQ(list, StateMapLayerList(zoom)) << zoom;
    }
}

TEST(BaseMapCatalogue, TilePathsFallbacksAndRetries)
{
    // The orthophoto at zoom 8 still takes GetMap, but it retries blank answers and treats a blank
    // as white.
    const BaseMapRequest ortho8 = BaseMapRequestFor(1, 8, kFrame, 800, 620);
    EXPECT_TRUE(ortho8.blankRetries);
    EXPECT_TRUE(ortho8.blankIsWhite);
    // At zoom 9 both orthophoto types switch to the tile matrix, so no GetMap URL is built.
    for (int type : {1, 2}) {
        const BaseMapRequest r = BaseMapRequestFor(type, 9, kFrame, 800, 620);
        EXPECT_EQ(r.path, BaseMapPath::WmtsOrthophoto);
        EXPECT_TRUE(r.url.empty()) << "no GetMap";
    }
    EXPECT_EQ(BaseMapRequestFor(7, 12, kFrame, 800, 620).path, BaseMapPath::Rest1950s);
    EXPECT_EQ(BaseMapRequestFor(9, 12, kFrame, 800, 620).tileFallback, kSurvey3Mosaic);
    EXPECT_EQ(BaseMapRequestFor(4, 14, kFrame, 800, 620).tileFallback, kSurvey2Mosaic);
    // Type 3 has a survey fallback at lower zooms, but at 15 it has none, since its matrix stops
    // at 14.
    EXPECT_EQ(BaseMapRequestFor(3, 15, kFrame, 800, 620).tileFallback, 0) << "the survey matrices end at zoom 14";
    // Type 8 has neither a tile fallback nor blank retries.
    EXPECT_EQ(BaseMapRequestFor(8, 12, kFrame, 800, 620).tileFallback, 0);
    EXPECT_FALSE(BaseMapRequestFor(8, 12, kFrame, 800, 620).blankRetries);
}

TEST(BaseMapCatalogue, StateMapListGrowsWithZoom)
{
    // Each list is checked by what it gains: 13 lacks the BP_Q block, 14 adds it after
    // SM_POPVRSTV, and only 15 adds SM_STP_HRBITOV after GT_DRUHNAZ_P.
    const std::string z13 = StateMapLayerList(13), z14 = StateMapLayerList(14), z15 = StateMapLayerList(15);
    EXPECT_EQ(z13.find("BP_Q_PBP"), std::string::npos);
    EXPECT_NE(z14.find("SM_POPVRSTV,BP_Q_PBP,BP_Q_VBP,BP_Q_TBP,POPIS_PBP,SM_HRANVNIKRES,GT_DRUHNAZ_B,GT_DRUHNAZ_C,"
                       "GT_DRUHNAZ_L,GT_DRUHNAZ_P"),
              std::string::npos);
    EXPECT_EQ(z14.find("SM_STP_HRBITOV"), std::string::npos);
    EXPECT_NE(z15.find("GT_DRUHNAZ_P,SM_STP_HRBITOV,"), std::string::npos);
    EXPECT_NE(z13.find("SM_TRAVNIPOROST, SM_VINICE,"), std::string::npos) << "the pieces joined as they stand";
    // No list, including the ZABAGED one, may end with a trailing comma, which would name an empty
    // layer.
    for (const std::string& list : {z13, z14, z15, ZabagedLayerList()})
        EXPECT_NE(list.back(), ',');
    EXPECT_TRUE(z15.ends_with("SM_SYMVODTOK,GT_ULICE"));
}

TEST(BaseMapCatalogue, SideRequests)
{
    EXPECT_NE(ReliefRequest(kFrame).find("/WMS_TEREN/service.svc/get?BBOX=1,2,3,4&WIDTH=800&HEIGHT=620&&CRS=EPSG:102067&"
                                         "Layers=GR_TEREN&version=1.3.0&service=WMS&format=image/png&TRANSPARENT=TRUE"),
              std::string::npos);
    // Six group flags; with only group 0 set, GP_NF121 is absent.
    std::array<bool, 6> groups{};
    groups[0] = true;
    const std::string without = ComparativeLayersRequest(1, groups, kFrame);
    EXPECT_EQ(without.find("GP_NF121"), std::string::npos);
    // With groups 2 and 4 also set, the list gains GP_NF121 after GL_AK150, and GL_BH140A after
    // GP_NF123.
    groups[4] = true;
    groups[2] = true;
    const std::string with = ComparativeLayersRequest(1, groups, kFrame);
    EXPECT_NE(with.find("GL_AK150,GP_NF121,GP_NF122"), std::string::npos);
    EXPECT_NE(with.find("GP_NF123,GL_BH140A"), std::string::npos) << "waters follow the settlements";
    EXPECT_NE(with.find("GB_BB005&version=1.3.0&service=WMS&format=image/png&transparent=TRUE"), std::string::npos);
    // Type 2 takes the orthophoto as its comparative base.
    EXPECT_NE(ComparativeLayersRequest(2, groups, kFrame).find("Layers=GR_ORTFOTORGB"), std::string::npos);
    // The comparison map follows the zoom: 12 gives GR_ZM25 and 14 gives GR_ZM10.
    EXPECT_NE(ComparisonMapRequest(12, kFrame).find("Layers=GR_ZM25"), std::string::npos);
    EXPECT_NE(ComparisonMapRequest(14, kFrame).find("Layers=GR_ZM10"), std::string::npos);
    // Type 7 is available up to zoom 17 but not at 18; type 9 at 15 and type 1 at 12 have no
    // comparison.
    EXPECT_TRUE(ComparisonAvailable(7, 17));
    EXPECT_FALSE(ComparisonAvailable(7, 18));
    EXPECT_FALSE(ComparisonAvailable(9, 15));
    EXPECT_FALSE(ComparisonAvailable(1, 12));
}

// Bounds round a centre (cy, cx) with half extents a (Y) and b (X).
ViewBounds Around(long double cy, long double cx, long double a, long double b)
{
    ViewBounds bounds;
    // The larger Y is the left edge and the smaller X is the top; for example, Around(726000,
    // 942177, 400, 310) spans Y 726400 to 725600 and X 941867 to 942487.
    bounds.Y_left = cy + a;
    bounds.Y_right = cy - a;
    bounds.X_top = cx - b;
    bounds.X_bottom20 = cx + b;
    return bounds;
}

TEST(TileRanges, Ortho1950sOriginMovesWithTheCentre)
{
    // At zoom 15 the tile pixel is the view's metre, a tile 256 m.
    const TileRange home = CalcOrtho1950sTileRange(15, Around(726000, 942177, 400, 310));
    // Zoom 15 reads level 11, where a 256 m tile is 256 pixels, so the rectangle keeps the view's
    // 800 × 620.
    EXPECT_EQ(home.level, 11);
    EXPECT_EQ(home.firstColumn, 756);  // (919977 − 726400) / 256 = 756.2
    // The right edge Y 725600 lies (919977 − 725600) / 256 = 759.3 tiles from the origin, so the
    // last column is 759.
    EXPECT_EQ(home.lastColumn, 759);
    EXPECT_EQ(home.left, 41);          // 919977 − 756 × 256 − 726400
    EXPECT_EQ(home.right - home.left, 800);
    EXPECT_EQ(home.firstRow, 85);      // (941867 − 920002) / 256 = 85.4
    EXPECT_EQ(home.top, 105);
    EXPECT_EQ(home.bottom - home.top, 620);
    // 10 km further east the origin is 919975.8.
    const TileRange east = CalcOrtho1950sTileRange(15, Around(716000, 942177, 400, 310));
    EXPECT_EQ(east.firstColumn, 795);
    // (919975.8 − 716400) / 256 = 795.2, and the remainder of 55.8 rounds to 56.
    EXPECT_EQ(east.left, 56);  // 919975.8 − 795 × 256 − 716400 = 55.8
}

TEST(TileRanges, EdgesOnTileEdges)
{
    // Left edge on a tile edge: that tile first, the rectangle from 0.
    const TileRange left = CalcOrtho1950sTileRange(15, Around(726000, 942177, 185, 310));
    EXPECT_EQ(left.firstColumn, 757);
    EXPECT_EQ(left.left, 0);
    // Right edge on a tile edge: the tile to its left is the last.
    const TileRange right = CalcOrtho1950sTileRange(15, Around(726000, 942177, 71, 310));
    EXPECT_EQ(right.firstColumn, 757);
    EXPECT_EQ(right.lastColumn, 757);
    EXPECT_EQ(right.right, 256);
    // Top and bottom edges likewise: X_top − 920002 = 22175 − b.
    const TileRange top = CalcOrtho1950sTileRange(15, Around(726000, 942177, 400, 159));
    EXPECT_EQ(top.firstRow, 86);
    EXPECT_EQ(top.top, 0);
    const TileRange bottom = CalcOrtho1950sTileRange(15, Around(726000, 942177, 400, 97));
    EXPECT_EQ(bottom.lastRow, 86) << "22175 + 97 = 87 tiles exactly";
}

TEST(TileRanges, WmtsMatricesAndTheirClamp)
{
    // Level 0 of the national orthophoto: 2048.262 m per tile pixel; a view
    // of the whole republic is clamped to the level's single tile.
    ViewGeometry republic;
    republic.Zoom = 4;
    republic.CentreY = 682470.0L;
    republic.CentreX = 1089495.0L;
    ComputeViewEdges(republic);
    // At zoom 4 the view spans more than one level-0 tile, so every index is clamped to 0. Left is
    // the view's left edge measured from 925000 in tile pixels of 2048.262… m, then rounded.
    const TileRange whole = CalcOrthoWmtsTileRange(4, republic.Bounds);
    EXPECT_EQ(whole.firstColumn, 0);
    EXPECT_EQ(whole.lastColumn, 0);
    EXPECT_EQ(whole.firstRow, 0);
    EXPECT_EQ(whole.lastRow, 0);
    EXPECT_EQ(whole.left, static_cast<int>(std::lrint((925000.0L - republic.Bounds.Y_left) / 2048.262031885892L)));
    // Prague at zoom 12: 4 to 5 columns by 3 to 4 rows, the rectangle scaled slightly.
    ViewGeometry prague;
    prague.Zoom = 12;
    prague.CentreY = 742400.0L;
    prague.CentreX = 1045300.0L;
    ComputeViewEdges(prague);
    // All three matrices read level 8 at zoom 12. The expected width of 800 × 8 / 8.0010, about
    // 799.9 pixels, shows that a level-8 tile pixel is slightly larger than the view's 8 m.
    for (const TileRange& r : {CalcOrthoWmtsTileRange(12, prague.Bounds), CalcSurvey2TileRange(12, prague.Bounds),
                               CalcSurvey3TileRange(12, prague.Bounds)}) {
        EXPECT_TRUE(r.defined);
        EXPECT_EQ(r.level, 8);
        EXPECT_GE(r.Columns(), 4);
        EXPECT_LE(r.Columns(), 5);
        EXPECT_GE(r.Rows(), 3);
        EXPECT_LE(r.Rows(), 4);
        EXPECT_NEAR(r.right - r.left, 800 * 8.0 / 8.0010, 1.0);
        // The rectangle must stay inside the stitched tiles.
        EXPECT_LE(r.right, r.Columns() * kTileSize);
    }
    // The second survey has no level 11, so zoom 15 leaves its range undefined, while the
    // orthophoto matrix still covers zoom 18.
    EXPECT_FALSE(CalcSurvey2TileRange(15, prague.Bounds).defined) << "no level 11";
    EXPECT_TRUE(CalcOrthoWmtsTileRange(18, prague.Bounds).defined);
}

} // namespace
} // namespace zx
