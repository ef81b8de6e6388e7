// The user map over the stand-in's orthophoto tiles with an overlay of
// administrative boundaries, as the program installs the web services.
// With ZX_SCREENSHOT_DIR set and a real display (xvfb-run, QT_QPA_PLATFORM=xcb)
// the window and the WMS layer dialog are saved there as pictures.
#include "tests/maps_ui/map_window_fixture.h"

#include "core/service_catalogue.h"
#include "core/web_access.h"
#include "maps/base_map_fetch.h"
#include "maps/blend_state.h"
#include "maps/ui/imagery_windows.h"
#include "maps/wms_settings.h"
#include "tests/support/http_stand_in.h"
#include "tests/support/state_reset.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTabWidget>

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

} // namespace
} // namespace zx::test
