// The user map over the stand-in's orthophoto tiles with an overlay of
// administrative boundaries, as the program installs the web services.
// With ZX_SCREENSHOT_DIR set and a real display (xvfb-run, QT_QPA_PLATFORM=xcb)
// the window and the WMS layer dialog are saved there as pictures.
#include "tests/maps_ui/map_window_fixture.h"

#include "core/service_catalogue.h"
#include "core/web_access.h"
#include "maps/base_map_fetch.h"
#include "maps/base_map_requests.h"
#include "maps/blend_state.h"
#include "maps/ui/imagery_windows.h"
#include "maps/wms_settings.h"
#include "tests/support/http_stand_in.h"
#include "tests/support/state_reset.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace zx::test {
namespace {

std::string Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// A whole 800 × 620 map picture: a paper colour, a grid of lines every step
// pixels from first, and a caption across its middle.
QImage GridSheet(const QColor& paper, const QColor& lines, int first, int step, int fontSize, const QString& caption)
{
    QImage sheet(800, 620, QImage::Format_RGB32);
    sheet.fill(paper);
    QPainter painter(&sheet);
    painter.setPen(QPen(lines, 2));
    for (int k = first; k <= 800; k += step) {
        painter.drawLine(k, 0, k, 620);
        painter.drawLine(0, k, 800, k);
    }
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), fontSize, QFont::Bold));
    painter.drawText(QRect(0, 0, 800, 620), Qt::AlignCenter, caption);
    return sheet;
}

StandInAnswer JpegAnswer(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    StandInAnswer a;
    a.body = bytes.toStdString();
    a.contentType = "image/jpeg";
    return a;
}

// An orthophoto-like tile: green fields with a grid of brown paths, the tile's row and column written on it.
QImage Tile(int row, int column)
{
    QImage tile(256, 256, QImage::Format_RGB32);
    tile.fill(QColor(90 + (column * 23) % 60, 140 + (row * 17) % 50, 70));
    QPainter painter(&tile);
    painter.setPen(QPen(QColor(150, 120, 80), 3));
    for (int k = 0; k <= 256; k += 64) {
        painter.drawLine(k, 0, k, 256);
        painter.drawLine(0, k, 256, k);
    }
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 256, 256), Qt::AlignCenter,
                     QStringLiteral("%1 / %2").arg(row).arg(column));
    return tile;
}

// Boundaries: a palette picture with an on/off transparency chunk; entry 1
// (drawn in the municipalities' colour) a line across, entry 2 (the state's) a frame.
QImage Boundaries()
{
    QImage image(800, 620, QImage::Format_Indexed8);
    image.setColorTable({qRgba(0, 0, 0, 0), qRgb(10, 10, 10), qRgb(20, 20, 20)});
    image.fill(0);
    for (int x = 0; x < 800; ++x)
        for (int t = 0; t < 3; ++t) {
            image.setPixel(x, 250 + x / 4 + t, 1);
            image.setPixel(x, 40 + t, 2);
        }
    return image;
}

void SaveShot(QWidget& window, const char* name)
{
    const QByteArray folder = qgetenv("ZX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    window.show();
    window.raise();
    QTest::qWait(300);
    window.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

TEST_F(MapWindowTest, UserMapOverStandInTilesWithAnOverlay)
{
    HttpStandIn server;
    server.Serve("/WMTS_ORTOFOTO/WMTService.aspx", [](const StandInQuery& q) {
        StandInAnswer a;
        a.body = Png(Tile(std::stoi(q.Param("TILEROW")), std::stoi(q.Param("TILECOL"))));
        a.contentType = "image/png";
        return a;
    });
    server.Serve("/WMS_SPH_PUB/service.svc/get", [](const StandInQuery& q) {
        StandInAnswer a;
        // The boundaries; their labels come as a transparent picture.
        QImage labels(800, 620, QImage::Format_ARGB32);
        labels.fill(Qt::transparent);
        a.body = Png(q.Param("Layers").rfind("GP_SPH", 0) == 0 ? Boundaries() : labels);
        a.contentType = "image/png";
        return a;
    });
    ServiceCatalogue& c = serviceCatalogue;
    c.CadastralGeoportalWms = c.EnvironmentMaps = c.WorldStreetMap = server.baseUrl();
    webAccess.Limits.WaitTimeoutMs = 5000;
    ImageryWindows imagery;
    imagery.Install(*form22, *form29);
    WmsSettings& w = wmsSettings;
    w.WmsDataShown = true;
    w.Styles.AdminSwitch[0] = w.Styles.AdminSwitch[3] = true;
    DeriveGroupSwitches(w);

    form29->resize(1366, 728);
    form29->ShowUserPointsMap();
    mapState.UserMapOpen = true;
    form29->ComboBox1->setCurrentIndex(1);  // "ortofotomapa"
    form29->ComboBox1Change();
    form29->ComboBox2->setCurrentIndex(12 - MinZoomByMapType[1]);
    form29->ComboBox2Change();
    ASSERT_EQ(mapState.UserMap.Zoom, 12);
    EXPECT_TRUE(mapState.LayerLoadOk[1]);
    EXPECT_TRUE(mapState.LayerLoadOk[3]);
    // Only the historical picture of the blend (the 1950s tiles, not served here) failed.
    EXPECT_EQ(form29->Image7->toolTip(), QStringLiteral("historická mapa\r\n"));
    const QImage& picture = form29->Image1->Picture;
    const int state = w.Styles.AdminColours[0][1];
    EXPECT_EQ(picture.pixelColor(400, 41), QColor(state & 0xFF, (state >> 8) & 0xFF, (state >> 16) & 0xFF));
    const QColor field = picture.pixelColor(400, 150);
    EXPECT_EQ(field.blue(), 70) << "a tile's field";
    SaveShot(*form29, "user_map_orthophoto_overlay");

    TForm36& dialog = imagery.form36;
    dialog.PageControl981->setCurrentIndex(1);
    SaveShot(dialog, "wms_layer_dialog");
    dialog.hide();

    // A failed overlay shows the warning icon naming the layer.
    server.Serve("/WMS_SPH_PUB/service.svc/get", "Service unavailable");
    form29->PanClick(PanDirection::East);
    EXPECT_FALSE(mapState.LayerLoadOk[3]);
    EXPECT_TRUE(form29->Image7->isVisibleTo(form29.get()));
    EXPECT_TRUE(form29->Image7->toolTip().contains(QStringLiteral("správní hranice")));
    ResetStates(wmsSettings, blendState, baseMapStore, serviceCatalogue, webAccess);
}

// A picture of the stand-in that shows the place it was asked for: Prague
// (west edge beyond −700 km) or Brno.
bool AskedForPrague(const StandInQuery& q)
{
    return std::stod(q.Param("BBOX").substr(0, q.Param("BBOX").find(','))) < -700000.0;
}

StandInAnswer PngAnswer(const QImage& image)
{
    StandInAnswer a;
    a.body = Png(image);
    a.contentType = "image/png";
    return a;
}

// The transformation map rebuilt over the saved base picture of one view
// after the other view was fetched elsewhere: its overlays and labels are
// those of its own place.
TEST_F(MapWindowTest, TransMapLayersFollowTheViewRebuilt)
{
    HttpStandIn server;
    server.Serve("/ArcGIS/services/CENIA/cenia_rt_II_vojenske_mapovani/MapServer/WMSServer",
                 [](const StandInQuery& q) {
                     const bool prague = AskedForPrague(q);
                     return JpegAnswer(GridSheet(prague ? QColor(225, 205, 160) : QColor(170, 200, 230),
                                                 QColor(120, 100, 70), 0, 50, 40,
                                                 prague ? QStringLiteral("podklad PRAHA")
                                                        : QStringLiteral("podklad BRNO")));
                 });
    // The state boundary: a line at row 100 over Prague, at row 500 over Brno.
    server.Serve("/WMS_SPH_PUB/service.svc/get", [](const StandInQuery& q) {
        QImage image(800, 620, QImage::Format_Indexed8);
        image.setColorTable({qRgba(0, 0, 0, 0), qRgb(10, 10, 10), qRgb(20, 20, 20)});
        image.fill(0);
        const int row = AskedForPrague(q) ? 100 : 500;
        if (q.Param("Layers").rfind("GP_SPH", 0) == 0)
            for (int x = 0; x < 800; ++x)
                for (int t = 0; t < 4; ++t)
                    image.setPixel(x, row + t, 2);
        return PngAnswer(image);
    });
    // The names of map type 4.
    server.Serve("/WMS_GEONAMES_PUB/service.svc/get", [](const StandInQuery& q) {
        QImage names(800, 620, QImage::Format_ARGB32);
        names.fill(Qt::transparent);
        QPainter painter(&names);
        painter.setPen(Qt::black);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 28, QFont::Bold));
        painter.drawText(QRect(0, 400, 800, 80), Qt::AlignCenter,
                         AskedForPrague(q) ? QStringLiteral("popis PRAHA") : QStringLiteral("popis BRNO"));
        painter.end();
        return PngAnswer(names);
    });
    ServiceCatalogue& c = serviceCatalogue;
    c.CadastralGeoportalWms = c.EnvironmentMaps = c.WorldStreetMap = server.baseUrl();
    webAccess.Limits.WaitTimeoutMs = 5000;
    ImageryWindows imagery;
    imagery.Install(*form22, *form29);
    form22->Tools.AdjustBaseMapColours = [](int, const QImage&) {
        blendState.ColourAdjustMode = kAdjustGrey;
        return true;
    };
    WmsSettings& w = wmsSettings;
    w.WmsDataShown = true;
    w.Styles.AdminSwitch[0] = true;
    DeriveGroupSwitches(w);

    // ComputedView at Prague, IdentView at Brno, both "historická - II.VM + popis" at zoom 13.
    mapState.ComputedView.MapType = mapState.IdentView.MapType = 4;
    ShowPragueInMap();
    transPoints.TransIdentPoints = {{1160000.0L, 598000.0L, "", {}}, {1160400.0L, 598400.0L, "B1", {}}};
    transPoints.TransIdentLastIndex = 1;
    transPoints.TransIdentSelection = {false, true};
    mapState.MapViewRefit = true;
    form22->ShowIdenticalPointsMap();
    mapState.IdentView.Zoom = 13;
    form22->RefreshTransMap();
    ASSERT_EQ(mapState.ComputedView.Zoom, 13);
    // Back to ComputedView, then a colour adjustment confirmed.
    form22->RadioButton2->click();
    ASSERT_EQ(mapState.MapViewMode, 2);
    EXPECT_FALSE(form22->LastRedraw.fetched) << "the switch reuses the saved background";
    const std::size_t before = server.requests().size();
    ASSERT_TRUE(form22->SpeedButton(28)->isEnabled());
    form22->SpeedButton(28)->click();

    EXPECT_FALSE(form22->LastRedraw.fetched) << "the adjustment reloads the saved base picture";
    const std::string frame = GetMapFrame(mapState.ComputedView.Bounds, 800, 620);
    const std::string bbox = frame.substr(0, frame.find('&'));
    const std::vector<LoggedRequest> requests = server.requests();
    std::size_t overlays = 0, names = 0;
    for (std::size_t i = before; i < requests.size(); ++i) {
        const std::string& target = requests[i].target;
        overlays += target.rfind("/WMS_SPH_PUB", 0) == 0;
        names += target.rfind("/WMS_GEONAMES_PUB", 0) == 0;
        EXPECT_NE(target.find(bbox), std::string::npos) << target;
    }
    EXPECT_EQ(overlays, 2U);  // the boundaries and their labels
    EXPECT_EQ(names, 1U);
    const QImage& picture = form22->Image2->Picture;
    const int state = w.Styles.AdminColours[0][4];
    const QColor stateColour(state & 0xFF, (state >> 8) & 0xFF, (state >> 16) & 0xFF);
    EXPECT_EQ(picture.pixelColor(300, 101), stateColour);
    EXPECT_NE(picture.pixelColor(300, 501), stateColour);
    form22->resize(1366, 728);
    SaveShot(*form22, "trans_map_overlays_after_colour_adjustment");
    ResetStates(wmsSettings, blendState, baseMapStore, serviceCatalogue, webAccess);
}

StandInAnswer NotServed()
{
    StandInAnswer a;
    a.status = 404;
    a.body = "no such layer";
    return a;
}

// A choice of a map window's list made as the user makes it: the arrow keys
// on the list, each step taken at once.
void ChooseByKeys(QComboBox& box, int index)
{
    box.setFocus();
    while (box.currentIndex() != index) {
        const int before = box.currentIndex();
        QTest::keyClick(&box, box.currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_NE(box.currentIndex(), before) << "the list does not move";
    }
}

// "státní mapa 1:5 000" and the cadastral map in the service's own colours
// carry a blank in their requests: both arrive as the tables print them and
// are drawn, in the user map and in both views of the transformation map.
TEST_F(MapWindowTest, StateMapAndOwnColouredCadastreInBothWindows)
{
    HttpStandIn server;
    // The state map: a paper-coloured sheet with a parcel grid, served only
    // for the list of the zoom it is asked at.
    server.Serve("/WMS_SM5V_PUB/service.svc/get", [](const StandInQuery& q) {
        const int zoom = q.Param("Layers").find("SM_STP_HRBITOV") != std::string::npos ? 15
                         : q.Param("Layers").find("BP_Q_PBP") != std::string::npos  ? 14
                                                                                     : 13;
        if (q.Param("Layers") != StateMapLayerList(zoom))
            return NotServed();
        return JpegAnswer(GridSheet(QColor(245, 235, 200), QColor(60, 60, 60), 25, 100, 30,
                                    QStringLiteral("státní mapa 1:5 000, zoom %1").arg(zoom)));
    });
    // The cadastral map in its own colours: a red boundary across at row 300.
    server.Serve("/wms/wms.asp", [](const StandInQuery& q) {
        if (q.Param("format") != "image/png; mode=24bit")
            return NotServed();
        QImage parcels(800, 620, QImage::Format_ARGB32);
        parcels.fill(Qt::transparent);
        for (int x = 0; x < 800; ++x)
            for (int t = 0; t < 3; ++t)
                parcels.setPixelColor(x, 300 + t, QColor(230, 0, 0));
        return PngAnswer(parcels);
    });
    ServiceCatalogue& c = serviceCatalogue;
    c.CadastralGeoportalWms = c.EnvironmentMaps = c.WorldStreetMap = c.CadastralServices = server.baseUrl();
    webAccess.Limits.WaitTimeoutMs = 5000;
    ImageryWindows imagery;
    imagery.Install(*form22, *form29);
    WmsSettings& w = wmsSettings;
    w.WmsDataShown = true;
    w.WmsOriginalColours = true;
    w.Styles.CadastreSwitch.fill(true);
    DeriveGroupSwitches(w);
    // The state map's requests that arrived with the blanks of the zoom's list.
    const auto stateMapRequests = [&server](int zoom) {
        std::size_t n = 0;
        for (const LoggedRequest& r : server.requests()) {
            const bool upper = r.target.find("SM_NEMKULTPAM,%20SM_PREDMALR") != std::string::npos;
            n += r.target.rfind("/WMS_SM5V_PUB/", 0) == 0 &&
                 r.target.find("SM_TRAVNIPOROST,%20SM_VINICE") != std::string::npos && upper == (zoom > 14);
        }
        return n;
    };
    const auto expectDrawn = [](const QImage& picture, const char* where) {
        EXPECT_EQ(picture.pixelColor(200, 301), QColor(230, 0, 0)) << where << ": the parcel boundary";
        const QColor sheet = picture.pixelColor(60, 60);
        EXPECT_NEAR(sheet.red(), 245, 6) << where << ": the state map";
        EXPECT_NEAR(sheet.blue(), 200, 6) << where;
    };

    // The user map: the map type and the zoom chosen from their lists.
    form29->resize(1366, 728);
    form29->ShowUserPointsMap();
    mapState.UserMapOpen = true;
    ChooseByKeys(*form29->ComboBox1, 10);
    ASSERT_EQ(mapState.UserMap.MapType, 10);
    ChooseByKeys(*form29->ComboBox2, 15 - MinZoomByMapType[10]);
    ASSERT_EQ(mapState.UserMap.Zoom, 15);
    EXPECT_GE(stateMapRequests(15), 1U);
    EXPECT_TRUE(mapState.LayerLoadOk[1]);
    EXPECT_TRUE(mapState.LayerLoadOk[9]);
    EXPECT_FALSE(form29->Image7->toolTip().contains(QStringLiteral("podkladová mapa")));
    expectDrawn(form29->Image1->Picture, "user map");
    SaveShot(*form29, "user_map_state_map_cadastre");
    form29->hide();

    // The transformation map: ComputedView at Prague, IdentView at Brno.
    mapState.ComputedView.MapType = mapState.IdentView.MapType = 10;
    ShowPragueInMap();
    ASSERT_EQ(mapState.MapViewMode, 2);
    form22->resize(1366, 728);
    // The zoom chosen by keys in the transformation map: both layers asked and drawn.
    const auto atZoom = [&](int zoom, const int& viewZoom, const QImage& picture, const char* view,
                            const char* shot) {
        ChooseByKeys(*form22->ComboBox2, zoom - MinZoomByMapType[10]);
        ASSERT_EQ(viewZoom, zoom);
        EXPECT_GE(stateMapRequests(zoom), 1U);
        EXPECT_TRUE(mapState.LayerLoadOk[1]);
        EXPECT_TRUE(mapState.LayerLoadOk[9]);
        expectDrawn(picture, view);
        SaveShot(*form22, shot);
    };
    atZoom(14, mapState.ComputedView.Zoom, form22->Image2->Picture, "computed points",
           "trans_map_computed_state_map_cadastre");

    transPoints.TransIdentPoints = {{1160000.0L, 598000.0L, "", {}}, {1160400.0L, 598400.0L, "B1", {}}};
    transPoints.TransIdentLastIndex = 1;
    transPoints.TransIdentSelection = {false, true};
    mapState.MapViewRefit = true;
    form22->ShowIdenticalPointsMap();
    ASSERT_EQ(mapState.MapViewMode, 1);
    atZoom(17, mapState.IdentView.Zoom, form22->Image1->Picture, "identical points",
           "trans_map_ident_state_map_cadastre");
    ResetStates(wmsSettings, blendState, baseMapStore, serviceCatalogue, webAccess);
}

} // namespace
} // namespace zx::test
