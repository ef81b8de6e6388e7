// The fetch of base pictures against the loopback stand-in: the WMTS mosaic
// pixel by pixel, failing and blank answers, the survey's tile fallback, the
// base-map switch and the overlays drawn in their modes.
#include "core/image_files.h"
#include "core/service_catalogue.h"
#include "core/settings.h"
#include "core/web_access.h"
#include "maps/base_map_fetch.h"
#include "maps/base_map_requests.h"
#include "maps/blend_state.h"
#include "maps/map_state.h"
#include "maps/tile_ranges.h"
#include "maps/wms_overlays.h"
#include "maps/wms_settings.h"
#include "tests/support/http_stand_in.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace zx {
namespace {

using test::HttpStandIn;
using test::StandInAnswer;
using test::StandInQuery;

std::string Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, format == std::string("JPG") ? 100 : -1);
    return bytes.toStdString();
}

QImage Filled(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A map picture with content: white with a dark cross over the whole of it.
QImage MapWithContent()
{
    // The pattern is squares of 20 pixels alternating on (x/20 + y/20) % 2. Pixel (5, 5) gives 0 +
    // 0, which is even, so it is the dark colour (40, 90, 30). This is why later tests expect
    // green 90 there after a picture was drawn.
    QImage image = Filled(800, 620, Qt::white);
    for (int y = 0; y < 620; ++y)
        for (int x = 0; x < 800; ++x)
            if ((x / 20 + y / 20) % 2 == 0)
                image.setPixelColor(x, y, QColor(40, 90, 30));
    return image;
}

// The colour of tile (row, column): each tile one colour.
QColor TileColour(int row, int column)
{
    // Red comes from the column and green from the row, so neighbouring tiles differ and a tile
    // placed wrongly shows. For example, row 3, column 5 gives (185, 159, 100). Blue is fixed, so
    // only red and green are checked.
    return QColor((column * 37) % 256, (row * 53) % 256, 100);
}

StandInAnswer Picture(const std::string& bytes, const char* type)
{
    StandInAnswer a;
    a.body = bytes;
    a.contentType = type;
    return a;
}

// The answer is both a failing status and a non-image HTML body, so the fetch gets nothing it can
// decode.
StandInAnswer ErrorPage()
{
    StandInAnswer a;
    a.status = 500;
    a.body = "<html><body>Service temporarily unavailable</body></html>";
    a.contentType = "text/html";
    return a;
}

class BaseMapFetchTest : public test::StateResetTest<mapState, blendState, wmsSettings, baseMapStore,
                                                     serviceCatalogue, webAccess> {
protected:
    void SetUp() override
    {
        StateResetTest::SetUp();
        // The trailing slash is kept because the program directory is used as a path prefix.
        environment.ProgramDir = dir.path().string() + "/";
        const std::string base = server.baseUrl();
        ServiceCatalogue& c = serviceCatalogue;
        c.CadastralGeoportalWms = c.EnvironmentMaps = c.CadastralServices = c.ForestMaps = c.NatureConservationMaps =
            c.RoadDataWms = c.WorldStreetMap = base;
        // A request that gets no answer fails after 5 s instead of stalling the test.
        webAccess.Limits.WaitTimeoutMs = 5000;
        mapState.FirstMapUse = false;
    }
    void TearDown() override
    {
        // Cleared before the base teardown so no path into the temporary directory outlives it.
        environment.ProgramDir.clear();
        StateResetTest::TearDown();
    }
    // A view of the user map at the zoom and map type, centred on Prague.
    ViewGeometry& ViewAt(int mapType, int zoom, int source = kUserMapSource)
    {
        ViewGeometry& view = ViewOf(mapState, source);
        view.MapType = mapType;
        view.Zoom = zoom;
        view.CentreY = 742400.0L;
        view.CentreX = 1045300.0L;
        // Bounds are derived from the centre and zoom, so they must be recomputed after each
        // change.
        ComputeViewEdges(view);
        // Marks the view as new. The switching test relies on this flag to tell a pan from a mere
        // toggle.
        mapState.ViewChanged = true;
        return view;
    }
    std::size_t RequestsTo(const std::string& path) const
    {
        std::size_t n = 0;
        for (const test::LoggedRequest& r : server.requests())
            n += r.target.rfind(path, 0) == 0;
        return n;
    }
    test::TempDir dir;
    HttpStandIn server;
};

constexpr const char* kOrthoWmts = "/WMTS_ORTOFOTO/WMTService.aspx";

TEST_F(BaseMapFetchTest, OrthophotoMosaicPixelByPixel)
{
    // Each tile is coloured by its own TILEROW/TILECOL, so every pixel of the mosaic can be traced
    // back to the tile it came from.
    server.Serve(kOrthoWmts, [](const StandInQuery& q) {
        const int row = std::stoi(q.Param("TILEROW")), column = std::stoi(q.Param("TILECOL"));
        return Picture(Encoded(Filled(256, 256, TileColour(row, column)), "PNG"), "image/png");
    });
    const ViewGeometry& view = ViewAt(1, 12);
    RasterImage picture;
    FetchBaseMap(kUserMapSource, picture);
    // ASSERT rather than EXPECT, because the pixel loop means nothing if the base layer did not
    // load.
    ASSERT_TRUE(mapState.LayerLoadOk[1]);
    ASSERT_EQ(picture.width, 800);
    ASSERT_EQ(picture.height, 620);
    // The tile under each pixel centre, from the matrix's own geometry: origin
    // Y 925000, X 920000, 256 tile pixels of 8.0010 m at level 8.
    const long double r = 7315200.0L / 256 * 0.0254000508001016L * 0.011023632463274768L;
    const long double tile = 256 * r, pixel = ZoomResolution(12);
    int checked = 0;
    for (int y = 0; y < 620; ++y)
        for (int x = 0; x < 800; ++x) {
            // The pixel centre's Y is Y_left − (x + 0.5)·pixel. Its distance below the origin Y,
            // divided by the tile size, gives a fractional column: the integer part is the column
            // and the fraction is the position inside that tile.
            const long double east = (925000.0L - (view.Bounds.Y_left - (x + 0.5L) * pixel)) / tile;
            // Rows are counted the same way, from X_top downward, measured from origin X 920000.
            const long double south = (view.Bounds.X_top + (y + 0.5L) * pixel - 920000.0L) / tile;
            // Within a pixel of a tile edge the cut-out may take either side.
            const long double margin = 1.5L * pixel / tile;
            if (std::abs(east - std::round(east)) < margin || std::abs(south - std::round(south)) < margin)
                continue;
            // Both indices are positive here, so truncation picks the tile the pixel centre lies
            // in.
            const QColor expected = TileColour(static_cast<int>(south), static_cast<int>(east));
            const std::uint8_t* p = picture.pixel(x, y);
            ASSERT_EQ(p[0], expected.red()) << x << "," << y;
            ASSERT_EQ(p[1], expected.green()) << x << "," << y;
            ++checked;
        }
    // More than 90% of the 496000 pixels (446400) must be checked, so the edge margin cannot hide
    // a broken mosaic.
    EXPECT_GT(checked, 800 * 620 * 9 / 10);
    const TileRange range = CalcOrthoWmtsTileRange(12, view.Bounds);
    // Exactly one request per tile in the computed range: no tile is asked twice and none outside
    // the range.
    EXPECT_EQ(RequestsTo(kOrthoWmts), static_cast<std::size_t>(range.Columns() * range.Rows()));
    EXPECT_EQ(RequestsTo("/WMS_ORTOFOTO_PUB"), 0U) << "no GetMap from zoom 9";
}

TEST_F(BaseMapFetchTest, AFailedTileLeavesWhiteAndNamesTheBaseMap)
{
    server.Serve(kOrthoWmts, [](const StandInQuery& q) {
        // The diagonal tiles and every even column fail; the rest answer plain red.
        if (q.Param("TILEROW") == q.Param("TILECOL") || std::stoi(q.Param("TILECOL")) % 2 == 0)
            return ErrorPage();
        return Picture(Encoded(Filled(256, 256, Qt::red), "PNG"), "image/png");
    });
    ViewAt(2, 12);
    RasterImage picture;
    FetchBaseMap(kUserMapSource, picture);
    EXPECT_FALSE(mapState.LayerLoadOk[1]);
    // A red tile has green 0, so green 255 at the centre means a white gap was left where a tile
    // failed.
    EXPECT_EQ(picture.pixel(400, 300)[1], 255);
    // The red channel is 255 in both a red tile and a white gap, so the corner is neither dark nor
    // left unfilled.
    EXPECT_EQ(picture.pixel(0, 619)[0], 255);
    // The hint for map type 2 lists the base map followed by a CRLF line end.
    EXPECT_NE(FailedLayersHint(2).find("podkladová mapa\r\n"), std::string::npos);
}

TEST_F(BaseMapFetchTest, BlankAnswersAreAskedForAgainAtMostThrice)
{
    int served = 0;
    server.Serve("/WMS_ORTOFOTO_PUB/service.svc/get", [&served](const StandInQuery&) {
        ++served;
        // The first two answers are blank white and the third has content. PNG keeps (40, 90, 30)
        // exact.
        return Picture(Encoded(served < 3 ? Filled(800, 620, Qt::white) : MapWithContent(), "PNG"), "image/png");
    });
    ViewAt(1, 8);
    RasterImage picture;
    FetchBaseMap(kUserMapSource, picture);
    EXPECT_EQ(served, 3);
    EXPECT_TRUE(mapState.LayerLoadOk[1]);
    EXPECT_EQ(picture.pixel(5, 5)[1], 90);

    // Starting at −10 keeps `served < 3` true throughout, so every answer is blank. Three requests
    // take it to −7.
    served = -10;  // blank every time
    ViewAt(1, 7);
    FetchBaseMap(kUserMapSource, picture);
    EXPECT_EQ(served, -7) << "three tests, no more";
    EXPECT_FALSE(mapState.LayerLoadOk[1]);
    // After three blank answers the orthophoto is failed and left white.
    EXPECT_EQ(picture.pixel(5, 5)[1], 255) << "a blank orthophoto becomes white";
}

TEST_F(BaseMapFetchTest, BlankThirdSurveyFallsBackToItsTiles)
{
    // The survey's GetMap answer is plain white, so the picture counts as blank.
    server.Serve("/ArcGIS/services/CENIA/cenia_rt_III_vojenske_mapovani/MapServer/WMSServer",
                 Picture(Encoded(Filled(800, 620, Qt::white), "JPG"), "image/jpeg"));
    server.Serve("/arcgis/rest/services/CENIA/cenia_rt_III_vojenske_mapovani/MapServer/WMTS",
                 [](const StandInQuery& q) {
                     // Each tile request must carry this matrix set and ask for JPEG.
                     EXPECT_EQ(q.Param("tilematrixset"), "default028mm");
                     EXPECT_EQ(q.Param("FORMAT"), "image/jpeg");
                     // One tile answers as PNG: taken all the same.
                     if (q.Param("TILECOL") == q.Param("TILEROW"))
                         return Picture(Encoded(Filled(256, 256, QColor(0, 0, 200)), "PNG"), "image/png");
                     return Picture(Encoded(Filled(256, 256, QColor(0, 0, 200)), "JPG"), "image/jpeg");
                 });
    ViewAt(9, 12);
    RasterImage picture;
    FetchBaseMap(kUserMapSource, picture);
    EXPECT_TRUE(mapState.LayerLoadOk[1]);
    // The blue channel is allowed ±3 for JPEG loss on the 200 tiles.
    EXPECT_NEAR(picture.pixel(400, 300)[2], 200, 3);
    // A blank survey picture is not asked for again: one GetMap request, then the tiles.
    EXPECT_EQ(RequestsTo("/ArcGIS/services/CENIA/cenia_rt_III_vojenske_mapovani"), 1U);

    // With the tiles failing too the picture is white and the layer failed.
    server.Serve("/arcgis/rest/services/CENIA/cenia_rt_III_vojenske_mapovani/MapServer/WMTS", ErrorPage());
    ViewAt(9, 11);
    FetchBaseMap(kUserMapSource, picture);
    EXPECT_FALSE(mapState.LayerLoadOk[1]);
    // Blue 255 means white where blue-200 tiles would have been.
    EXPECT_EQ(picture.pixel(400, 300)[2], 255);
}

TEST_F(BaseMapFetchTest, The1950sTilesWithoutTokenAskNothing)
{
    serviceCatalogue.Ortho1950sToken.clear();
    ViewAt(7, 12);
    RasterImage picture;
    FetchBaseMap(kUserMapSource, picture);
    EXPECT_FALSE(mapState.LayerLoadOk[1]);
    EXPECT_TRUE(server.requests().empty());
    // The hint for map type 7 must contain the Czech phrase for a missing access key.
    EXPECT_NE(FailedLayersHint(7).find("chybí přístupový klíč"), std::string::npos);
}

TEST_F(BaseMapFetchTest, The1950sTilesCarryTheToken)
{
    const ViewGeometry& view = ViewAt(7, 12, kComputedViewSource);
    // Every tile in the range gets its own path at level 8 by row and column. A request outside
    // the range finds no served path.
    const TileRange range = CalcOrtho1950sTileRange(12, view.Bounds);
    for (int row = range.firstRow; row <= range.lastRow; ++row)
        for (int column = range.firstColumn; column <= range.lastColumn; ++column)
            server.Serve("/ArcGIS/rest/services/CENIA/cenia_rt_ortofotomapa_historicka/MapServer/tile/8/" +
                             std::to_string(row) + "/" + std::to_string(column),
                         [](const StandInQuery& q) {
                             // The token is everything after "?token=", which is 7 characters
                             // long. For example, ".../8/3/5?token=abc" yields "abc", and it must
                             // equal the catalogue's token.
                             EXPECT_EQ(q.target.substr(q.target.find("?token=") + 7),
                                       serviceCatalogue.Ortho1950sToken);
                             return Picture(Encoded(Filled(256, 256, QColor(90, 90, 90)), "JPG"), "image/jpeg");
                         });
    RasterImage picture;
    FetchBaseMap(kComputedViewSource, picture);
    EXPECT_TRUE(mapState.LayerLoadOk[1]);
    EXPECT_NEAR(picture.pixel(10, 10)[0], 90, 3);
    // Exactly one request per tile, each carrying the token.
    EXPECT_EQ(server.requests().size(), static_cast<std::size_t>(range.Columns() * range.Rows()));
}

TEST_F(BaseMapFetchTest, SwitchingTheBaseMapOffAndOnAsksNothing)
{
    int served = 0;
    server.Serve("/ArcGIS/services/CENIA/cenia_rt_RETM/MapServer/WMSServer", [&served](const StandInQuery&) {
        ++served;
        return Picture(Encoded(MapWithContent(), "JPG"), "image/jpeg");
    });
    ViewGeometry& view = ViewAt(8, 12);
    RasterImage picture;
    FetchBaseMap(kUserMapSource, picture);
    // The first fetch downloads the picture once.
    ASSERT_EQ(served, 1);
    view.BaseMapHidden = true;  // the switch
    mapState.BaseMapOn = false;
    // With the view unchanged and the base map hidden, the fetch must not download.
    mapState.ViewChanged = false;
    FetchBaseMap(kUserMapSource, picture);
    EXPECT_EQ(served, 1);
    // Green 255: the hidden base map shows the background colour.
    EXPECT_EQ(picture.pixel(5, 5)[1], 255) << "the background colour";
    view.BaseMapHidden = false;
    mapState.BaseMapOn = false;
    // Showing it again without a view change must restore the kept picture from memory and switch
    // BaseMapOn back on.
    FetchBaseMap(kUserMapSource, picture);
    EXPECT_EQ(served, 1);
    EXPECT_NEAR(picture.pixel(5, 5)[1], 90, 4) << "the kept picture";
    EXPECT_TRUE(mapState.BaseMapOn);
    // Panning while it is off still downloads and keeps the new picture.
    view.BaseMapHidden = true;
    // The zoom change marks the view changed, so it downloads even while hidden. It shows the
    // background but stores the new picture in Kept[0].
    ViewAt(8, 13);
    FetchBaseMap(kUserMapSource, picture);
    EXPECT_EQ(served, 2);
    EXPECT_EQ(picture.pixel(5, 5)[1], 255);
    EXPECT_NEAR(baseMapStore.Kept[0].pixel(5, 5)[1], 90, 4);
}

TEST_F(BaseMapFetchTest, HistoricalPictureOfTheBlend)
{
    server.Serve("/ArcGIS/services/CENIA/cenia_rt_RETM/MapServer/WMSServer",
                 Picture(Encoded(MapWithContent(), "JPG"), "image/jpeg"));
    server.Serve("/ArcGIS/services/CENIA/cenia_rt_II_vojenske_mapovani/MapServer/WMSServer",
                 Picture(Encoded(Filled(800, 620, QColor(120, 100, 60)), "JPG"), "image/jpeg"));
    // Blending with the survey makes the fetch also get the survey picture, whose result is flag
    // 2.
    blendState.BlendWithSurvey = true;
    ViewAt(8, 12);
    RasterImage picture;
    FetchBaseMap(kUserMapSource, picture);
    EXPECT_TRUE(mapState.LayerLoadOk[2]);
    EXPECT_EQ(blendState.HistPictureState, kHistPictureLoaded);
    EXPECT_TRUE(blendState.HistPictureReady);
    // The survey picture is kept apart from the base picture; red is 120 within JPEG loss.
    EXPECT_NEAR(baseMapStore.Historical.pixel(10, 10)[0], 120, 3);
    // Above the survey's zoom 15 nothing is fetched for it.
    ViewAt(8, 16);
    FetchBaseMap(kUserMapSource, picture);
    EXPECT_EQ(blendState.HistPictureState, kNoHistPicture);
    // Still only the one survey request from zoom 12, none for zoom 16.
    EXPECT_EQ(RequestsTo("/ArcGIS/services/CENIA/cenia_rt_II_vojenske_mapovani"), 1U);
    // The 1950s orthophoto shown is itself the source of the 1950s blend.
    blendState.BlendWithSurvey = false;
    serviceCatalogue.Ortho1950sToken.clear();
    ViewAt(7, 12);
    FetchBaseMap(kUserMapSource, picture);
    // With map type 7 shown, the blend's historical picture is the base map itself. Without a
    // token nothing was fetched, so it is not ready.
    EXPECT_EQ(blendState.HistPictureState, kBaseMapIsHistorical);
    EXPECT_FALSE(blendState.HistPictureReady);
}

TEST_F(BaseMapFetchTest, OverlaysInEachMode)
{
    // Administrative boundaries: a palette with an on/off transparency chunk,
    // entry 1 the municipalities, entry 2 the state.
    QImage boundaries(800, 620, QImage::Format_Indexed8);
    // Entry 0 is fully transparent (alpha 0), and entries 1 to 3 are opaque greys 10, 20 and 30.
    boundaries.setColorTable({qRgba(0, 0, 0, 0), qRgb(10, 10, 10), qRgb(20, 20, 20), qRgb(30, 30, 30)});
    // Every pixel starts at entry 0, so only rows 10, 20 and 30 carry lines.
    boundaries.fill(0);
    for (int x = 0; x < 800; ++x) {
        boundaries.setPixel(x, 10, 1);
        boundaries.setPixel(x, 20, 2);
        boundaries.setPixel(x, 30, 3);
    }
    // Contours: an RGBA picture drawn in its row's colour.
    QImage contours(800, 620, QImage::Format_ARGB32);
    contours.fill(Qt::transparent);
    for (int x = 0; x < 800; ++x)
        contours.setPixelColor(x, 40, QColor(1, 2, 3, 255));
    server.Serve("/WMS_SPH_PUB/service.svc/get", [&](const StandInQuery& q) {
        // Only a layer list starting with GP_SPH gets the boundaries. Any other request to this
        // service, the labels, gets the error page.
        if (q.Param("Layers").rfind("GP_SPH", 0) == 0)
            return Picture(Encoded(boundaries, "PNG"), "image/png");
        return ErrorPage();  // the labels: nothing drawn, no flag
    });
    // The state map service fails, so its overlay must come from the contour service instead.
    server.Serve("/WMS_SM5V_PUB/service.svc/get", ErrorPage());
    server.Serve("/WMS_ZABAGED_PUB/service.svc/get", Picture(Encoded(contours, "PNG"), "image/png"));
    server.Serve("/ArcGIS/services/CENIA/cenia_t_podklad/MapServer/WMSServer", ErrorPage());

    WmsSettings& w = wmsSettings;
    w.WmsDataShown = true;
    w.Styles.AdminSwitch[0] = true;
    w.Styles.HeightSwitch[0] = true;
    w.Styles.HeightSwitch[1] = true;
    // Recomputes the group switches from the single style switches just set.
    DeriveGroupSwitches(w);
    ViewAt(8, 13);
    baseMapStore.LastGetMapFrame[0] = GetMapFrame(mapState.UserMap.Bounds, 800, 620);
    // All flags start true, so any flag found false was cleared by the overlay fetch.
    for (bool& ok : mapState.LayerLoadOk)
        ok = true;
    // A grey 200 background, so a transparent overlay pixel shows as 200.
    RasterImage picture(800, 620, 200, 200, 200);
    FetchWmsOverlays(kUserMapSource, picture);
    // Row 0 and row 4 of the style table at column 8 are the colours expected for entries 2 and 1.
    const int state = w.Styles.AdminColours[0][8], municipalities = w.Styles.AdminColours[4][8];
    // Byte 0 of the pixel is compared with the colour's low byte, and byte 2 with bits 16–23.
    EXPECT_EQ(picture.pixel(5, 10)[0], municipalities & 0xFF);
    EXPECT_EQ(picture.pixel(5, 20)[2], (state >> 16) & 0xFF);
    // Entry 3 has no style colour, so its grey 30 is drawn as is.
    EXPECT_EQ(picture.pixel(5, 30)[0], 30) << "a further entry keeps its colour";
    // Row 50 is entry 0 only, which is transparent, so the background is untouched.
    EXPECT_EQ(picture.pixel(5, 50)[0], 200) << "transparent entry";
    const int contour = w.Styles.HeightColours[0][8];
    EXPECT_EQ(picture.pixel(5, 40)[0], contour & 0xFF) << "contours from the second service, in their colour";
    EXPECT_TRUE(mapState.LayerLoadOk[3]);
    EXPECT_TRUE(mapState.LayerLoadOk[4]) << "the fallback loaded";
    EXPECT_FALSE(mapState.LayerLoadOk[5]) << "spot heights failed";
    // Each of the two services is asked exactly once: the failed one is not retried.
    EXPECT_EQ(RequestsTo("/WMS_SM5V_PUB"), 1U);
    EXPECT_EQ(RequestsTo("/WMS_ZABAGED_PUB"), 1U);
}

// The state map's list and the cadastral map's format of its own colours
// hold a blank: both arrive as the tables print them, in every view of both
// map windows at every zoom they are offered at, and are drawn.
TEST_F(BaseMapFetchTest, StateMapAndOwnColouredCadastreArriveAsPrinted)
{
    std::string stateLayersWanted;
    // The answer is content only for the exact layer list wanted at the current zoom and for JPEG,
    // so a list with any altered blank fails.
    server.Serve("/WMS_SM5V_PUB/service.svc/get", [&](const StandInQuery& q) {
        if (q.Param("Layers") != stateLayersWanted || q.Param("format") != "image/jpeg")
            return ErrorPage();
        return Picture(Encoded(MapWithContent(), "JPG"), "image/jpeg");
    });
    QImage parcels(800, 620, QImage::Format_ARGB32);
    parcels.fill(Qt::transparent);
    for (int x = 0; x < 800; ++x)
        parcels.setPixelColor(x, 100, QColor(200, 0, 0));
    server.Serve("/wms/wms.asp", [&](const StandInQuery& q) {
        // The cadastre is served only for this exact format string, including its blank, and for a
        // non-empty LAYERS.
        if (q.Param("format") != "image/png; mode=24bit" || q.Param("LAYERS").empty())
            return ErrorPage();
        return Picture(Encoded(parcels, "PNG"), "image/png");
    });
    WmsSettings& w = wmsSettings;
    w.WmsDataShown = true;
    w.WmsOriginalColours = true;
    w.Styles.CadastreSwitch.fill(true);
    DeriveGroupSwitches(w);
    for (const int source : {kUserMapSource, kIdentViewSource, kComputedViewSource}) {
        // Every zoom from the minimum to the maximum of map type 10, in each of the three views.
        for (int zoom = MinZoomByMapType[10]; zoom <= MaxZoomByMapType[10]; ++zoom) {
            SCOPED_TRACE("view " + std::to_string(source) + ", zoom " + std::to_string(zoom));
            stateLayersWanted = StateMapLayerList(zoom);
            ViewAt(10, zoom, source);
            const std::size_t before = RequestsTo("/WMS_SM5V_PUB");
            RasterImage picture;
            FetchBaseMap(source, picture);
            // One request per fetch: a correct first answer is never asked for again.
            EXPECT_EQ(RequestsTo("/WMS_SM5V_PUB"), before + 1) << "asked once, answered at once";
            EXPECT_TRUE(mapState.LayerLoadOk[1]);
            ASSERT_EQ(picture.width, 800);
            EXPECT_NEAR(picture.pixel(5, 5)[1], 90, 4) << "the state map drawn";

            // Draws the parcels over the state map just fetched; flag 9 is their load flag.
            FetchWmsOverlays(source, picture);
            EXPECT_TRUE(mapState.LayerLoadOk[9]);
            // Red 200 and green 0 at row 100 show the parcels kept their own colour.
            EXPECT_EQ(picture.pixel(5, 100)[0], 200) << "the parcels drawn in their own colours";
            EXPECT_EQ(picture.pixel(5, 100)[1], 0);
        }
    }
}

// The layers over a view's background are asked for that view's place,
// also when the other view of the transformation map was fetched after it
// and the background is rebuilt over its saved base picture.
TEST_F(BaseMapFetchTest, LayersOverAViewAskForThatViewsPlace)
{
    // Each case names a map type, whether overlays or comparative layers are on, and the service
    // path whose requests are checked.
    const struct {
        const char* name;
        int mapType;
        bool overlays, comparative;
        const char* path;
    } cases[] = {
        {"overlays", 8, true, false, "/WMS_SPH_PUB/service.svc/get"},
        {"labels of map type 2", 2, false, false, "/WMS_GEONAMES_PUB/service.svc/get"},
        {"labels of map type 4", 4, false, false, "/WMS_GEONAMES_PUB/service.svc/get"},
        {"labels of map type 6", 6, false, false, "/WMS_GEONAMES_PUB/service.svc/get"},
        {"comparative layers", 7, false, true, "/WMS_ZABAGED_PUB/service.svc/get"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WmsSettings& w = wmsSettings;
        // The settings are reset per case, so switches from one case cannot leak into the next.
        w = WmsSettings{};
        w.WmsDataShown = c.overlays || c.comparative;
        w.Styles.AdminSwitch[0] = c.overlays;
        w.WmsGroupFlags[0] = c.comparative;
        DeriveGroupSwitches(w);
        // ComputedView at Prague, then IdentView at Brno.
        ViewGeometry& prague = ViewAt(c.mapType, 13, kComputedViewSource);
        RasterImage picture;
        FetchBaseMap(kComputedViewSource, picture);
        // The ident view is moved to Brno after ViewAt, so its edges are computed again before
        // that fetch.
        ViewGeometry& brno = ViewAt(8, 13, kIdentViewSource);
        brno.CentreY = 598000.0L;
        brno.CentreX = 1160000.0L;
        ComputeViewEdges(brno);
        FetchBaseMap(kIdentViewSource, picture);
        // Back in ComputedView, its background rebuilt over the saved base picture.
        mapState.LayerLoadOk[1] = true;
        // Only requests made by the rebuild are counted from here on.
        const std::size_t before = server.requests().size();
        RasterImage rebuilt(800, 620, 255, 255, 255);
        DrawBackgroundLayers(kComputedViewSource, rebuilt);
        const std::string frame = GetMapFrame(prague.Bounds, 800, 620);
        // The frame's text up to its first '&' is the Prague view's part compared. Every rebuild
        // request on the case's path must contain it, so a request for Brno's place fails.
        const std::string bbox = frame.substr(0, frame.find('&'));
        const std::vector<test::LoggedRequest> requests = server.requests();
        std::size_t asked = 0;
        for (std::size_t i = before; i < requests.size(); ++i) {
            if (requests[i].target.rfind(c.path, 0) != 0)
                continue;
            ++asked;
            EXPECT_NE(requests[i].target.find(bbox), std::string::npos)
                << requests[i].target;
        }
        // At least one such request must have been made, or the loop above checks nothing.
        EXPECT_GT(asked, 0U);
    }
}

} // namespace
} // namespace zx
