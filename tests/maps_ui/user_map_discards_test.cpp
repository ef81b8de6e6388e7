// What the user map discards leaves nothing behind: a discarded measurement
// no hint over the status bar, "Vynulovat body" no legend text of the basic
// layer in the layer dialog, a closed and reopened map no file of the points
// that are gone.
#include "tests/maps_ui/map_window_fixture.h"

#include "app/user_points_install.h"
#include "mapdata/ui/map_data_windows.h"
#include "mapdata/ui/point_windows.h"
#include "mapdata/ui/shp_dbf_dialog.h"
#include "maps/ui/map_drawing.h"
#include "platform/text_qt.h"
#include "terrain/ui/horizon_window.h"
#include "terrain/ui/progress_window.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace zx::test {
namespace {

const std::filesystem::path kTests = std::filesystem::path(ZX_TEST_DATA_DIR).parent_path().parent_path();

class UserMapDiscards : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        windows = std::make_unique<UserPointWindows>();
        InstallUserPointWindows(*form, *form22, *form29, form34, *windows);
        mapDataWindows = std::make_unique<MapDataWindows>();
        form61 = std::make_unique<TForm61>();
        form60 = std::make_unique<TForm60>(*form61);
        InstallMapDataWindows(*form, *form22, *form29, *form60, *mapDataWindows);
        form->SpeedButton32Click();  // the user map opened as the main window opens it
        form29->ShowPointUserMap(742000.0L, 1044000.0L);
    }
    void TearDown() override
    {
        form60.reset();
        form61.reset();
        mapDataWindows.reset();
        windows.reset();
        MapWindowTest::TearDown();
    }
    // The pointer comes over the measuring panel of the status bar.
    QString MeasureHint() const
    {
        QLabel* panel = form29->StatusPanel(0);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), panel->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(panel, &enter);
        return panel->toolTip();
    }
    // The layer dialog shown from the map; `inside` runs while it is open.
    void InLayerDialog(const std::function<void(TForm38&)>& inside, bool ok)
    {
        TForm38& dialog = mapDataWindows->form38;
        dialog.ShowModally = [&] {
            dialog.FormActivate();  // as its showing does
            inside(dialog);
            (ok ? dialog.Button2 : dialog.Button4)->click();
        };
        form29->SpeedButton(26)->click();
    }
    void RegisterPoint()
    {
        form29->NewPointUserMap(400, 300);
        windows->form30.Edit1->setText(QStringLiteral(u"Kříž"));
        windows->form30.Button1Click();
        windows->form30.Button2Click();
        ASSERT_EQ(userPointStore.UserPointCount, 1);
    }
    static std::vector<QString> LegendTexts()
    {
        std::vector<QString> texts;
        for (const LegendEntry& e : DataLayerLegendEntries(mapState.UserMap.MapType, dataLayers, false))
            texts.push_back(e.text);
        return texts;
    }

    FakePlatform platform;
    TForm34 form34;
    std::unique_ptr<UserPointWindows> windows;
    std::unique_ptr<MapDataWindows> mapDataWindows;
    std::unique_ptr<TForm61> form61;
    std::unique_ptr<TForm60> form60;
};

// Each way of discarding a finished measurement takes its full text from the
// status bar's hint as well, at once and at the next visit of the pointer.
TEST_F(UserMapDiscards, ADiscardedMeasurementLeavesNoHint)
{
    const struct {
        const char* name;
        std::function<void()> discard;
    } cases[] = {
        {"refresh", [&] { form29->RefreshUserMap(); }},
        {"F5", [&] { QTest::keyClick(form29->Image1, Qt::Key_F5); }},
        {"measuring off", [&] { form29->SpeedButton(15)->click(); }},
        {"Ctrl+M", [&] { QTest::keyClick(form29->Image1, Qt::Key_M, Qt::ControlModifier); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!mapTools.UserMeasure.MeasuringOn)
            form29->SpeedButton(15)->click();
        form29->PictureMouseUp(kUserMapSource, Qt::LeftButton, 0, 300, 300);
        form29->PictureMouseUp(kUserMapSource, Qt::LeftButton, 0, 500, 300);
        ASSERT_FALSE(mapTools.MeasureTextUserMap.empty());
        EXPECT_TRUE(MeasureHint().startsWith(u"celková vzdálenost:\n")) << MeasureHint().toStdString();

        c.discard();
        EXPECT_TRUE(mapTools.MeasureTextUserMap.empty());
        EXPECT_TRUE(form29->StatusPanel(0)->toolTip().isEmpty()) << form29->StatusPanel(0)->toolTip().toStdString();
        EXPECT_TRUE(MeasureHint().isEmpty()) << MeasureHint().toStdString();
    }
}

// "Vynulovat body" empties the legend text field of the layer dialog only
// while the basic layer is the one selected there; the basic layer's entry is
// named again and its file and legend go in either case.
TEST_F(UserMapDiscards, ClearingThePointsEmptiesTheBasicLayersLegendText)
{
    const struct {
        int selectedRow;
        QString legendAfter;
    } cases[] = {{0, QString()}, {1, QStringLiteral(u"Kešky")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selectedRow);
        RegisterPoint();
        InLayerDialog(
            [&](TForm38& d) {
                if (dataLayers.UserLayerCount == 0) {
                    platform.fileDialog.answers = {std::filesystem::path("/data/kešky.gpx")};
                    d.Button1Click();
                    d.Edit1->setText(QStringLiteral(u"Kešky"));
                    d.Edit1Change();
                }
                d.CheckListBox1->setCurrentRow(0);
                d.CheckListBox1Click();
                d.Edit1->setText(QStringLiteral(u"Studánky"));
                d.Edit1Change();
                d.CheckListBox1->setCurrentRow(c.selectedRow);
                d.CheckListBox1Click();
            },
            true);
        ASSERT_EQ(dataLayers.UserLayerLegends[0], QStringToCp1250(QStringLiteral(u"Studánky")));

        form29->SpeedButton(10)->click();  // "Vynulovat body"
        EXPECT_TRUE(dataLayers.UserLayerLegends[0].empty());
        QString edit, row0;
        InLayerDialog(
            [&](TForm38& d) {
                edit = d.Edit1->text();
                row0 = d.CheckListBox1->item(0)->text();
            },
            false);
        EXPECT_EQ(edit, c.legendAfter);
        EXPECT_EQ(row0, QStringLiteral(u"základní editovatelná vrstva"));
    }
}

// Closed by "Zavřít" or by the close box and opened again, the map has no
// points, so neither the layer list nor the legend names their file.
TEST_F(UserMapDiscards, AReopenedMapNamesNoFileOfThePointsGone)
{
    TempDir dir;
    const auto file = dir.path() / std::filesystem::path(u8"Šumava body.loc");
    std::filesystem::copy_file(kTests / "mapdata" / "data" / "points.loc", file);
    const struct {
        const char* name;
        std::function<void()> close;
    } cases[] = {{"Zavřít", [&] { form29->Button1->click(); }}, {"close box", [&] { form29->close(); }}};
    dataLayers.LayerLegendShown = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.fileDialog.answers = {file};
        form29->SpeedButton(9)->click();
        ASSERT_EQ(userPointStore.UserPointCount, 4);
        EXPECT_EQ(LegendTexts(), std::vector<QString>{QStringLiteral(u"ŠUMAVA BODY.LOC")});

        c.close();
        form->SpeedButton32Click();
        EXPECT_EQ(userPointStore.UserPointCount, 0);
        EXPECT_TRUE(dataLayers.UserLayerFiles[0].empty()) << dataLayers.UserLayerFiles[0];
        EXPECT_FALSE(dataLayers.BasicLayerHasPoints);
        EXPECT_TRUE(LegendTexts().empty());
        QString row0;
        InLayerDialog([&](TForm38& d) { row0 = d.CheckListBox1->item(0)->text(); }, false);
        EXPECT_EQ(row0, QStringLiteral(u"základní editovatelná vrstva"));
    }
}

} // namespace
} // namespace zx::test
