// What the user map discards leaves nothing behind: a discarded measurement
// no hint over the status bar, "Vynulovat body" no legend text of the basic
// layer in the layer dialog and no point dialog open on a gone point, a
// closed and reopened map no file of the points that are gone and no removed
// layer in the layer dialog.  Changed points are discarded only when the user
// says so.
#include "tests/maps_ui/map_window_fixture.h"

#include "app/user_points_install.h"
#include "mapdata/ui/map_data_windows.h"
#include "mapdata/ui/point_dialog.h"
#include "mapdata/ui/point_table_window.h"
#include "mapdata/ui/point_windows.h"
#include "mapdata/ui/shp_dbf_dialog.h"
#include "maps/ui/map_drawing.h"
#include "platform/text_qt.h"
#include "core/temp_map.h"
#include "platform/message_box.h"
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

// "Vynulovat body" closes the point dialog, whether it was registering new
// points or showing one: left open, its "Uložit" would store into a point
// that is gone and its "Registrovat" register the position clicked before.
TEST_F(UserMapDiscards, ClearingThePointsClosesThePointDialog)
{
    TForm30& dialog = windows->form30;
    const struct {
        const char* name;
        std::function<void()> open;
    } cases[] = {
        {"new point", [&] { form29->NewPointUserMap(420, 320); }},
        {"point edited", [&] {
             form29->CheckListBox1->setCurrentRow(0);
             form29->EditPointValuesUserMap();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RegisterPoint();
        c.open();
        ASSERT_TRUE(dialog.isVisible());
        form29->SpeedButton(10)->click();  // "Vynulovat body"
        EXPECT_EQ(userPointStore.UserPointCount, 0);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(userPointStore.PointDialogActive);
    }
}

// A layer removed with the map is not shown against the basic layer when the
// layer dialog opens again: its boxes show the basic layer's own symbol,
// colour and legend, and typing in the legend box writes the basic layer's
// text alone.
TEST_F(UserMapDiscards, TheReopenedLayerDialogShowsTheBasicLayerNotARemovedOne)
{
    InLayerDialog(
        [&](TForm38& d) {
            platform.fileDialog.answers = {std::filesystem::path("/data/kešky.gpx")};
            d.Button1Click();
            d.Image1MouseDown(31, 40);  // symbol 8
            d.Edit1->setText(QStringLiteral(u"Kešky"));
            d.Edit1Change();
        },
        true);
    ASSERT_EQ(dataLayers.UserLayerCount, 1);
    form29->Button1->click();  // "Zavřít"
    form->SpeedButton32Click();

    int rows = 0, symbol = 0;
    QString legend;
    std::uint32_t swatch = 0;
    InLayerDialog(
        [&](TForm38& d) {
            rows = d.CheckListBox1->count();
            symbol = d.SelectedLayerSymbol;
            legend = d.Edit1->text();
            swatch = d.SwatchColour();
            QTest::keyClicks(d.Edit1, QStringLiteral("Moje"));
        },
        true);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(symbol, dataLayers.UserLayerSymbols[0]);
    EXPECT_EQ(swatch, dataLayers.UserLayerColors[0]);
    EXPECT_TRUE(legend.isEmpty()) << legend.toStdString();
    EXPECT_EQ(dataLayers.UserLayerLegends[0], "Moje");
}

// Points changed since their file are not dropped by closing the map without
// a word: "Zavřít", the close box and the end of the program ask as a load
// does; "Storno" keeps the window with its points, its layers and its open
// table (and the program running), "Zavřít" closes it.
TEST_F(UserMapDiscards, ClosingWithChangedPointsAsksFirst)
{
    const struct {
        const char* name;
        std::function<void()> close;
    } ways[] = {{"Zavřít", [&] { form29->Button1->click(); }},
                {"close box", [&] { form29->close(); }},
                {"program ends", [&] { form->close(); }}};  // the last: the main window goes
    TForm31& table = windows->form31;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        platform.fileDialog.answers = {kTests / "mapdata" / "data" / "points.loc"};
        form29->SpeedButton(9)->click();
        ASSERT_EQ(userPointStore.UserPointCount, 4);
        AddDataLayer(dataLayers, "/data/kešky.gpx");
        form29->SpeedButton(11)->click();  // "Rozšířená editace bodů"
        ASSERT_TRUE(table.isVisible());
        table.GridClick(2);
        table.Edit1->setText(QStringLiteral(u"Nová studánka"));
        table.Button1Click();  // "Uložit změny bodu"
        const JTSKUser& edited = userPointStore.UserPoints[2];
        ASSERT_EQ(edited.Name, QStringToCp1250(QStringLiteral(u"Nová studánka")));

        test::WriteFileBytes(TempMapFile("mapa.png"), "x");
        platform.messageBox.shown.clear();
        platform.messageBox.answers = {};  // Esc, the close box, "Storno": the box's cancel button
        way.close();
        ASSERT_EQ(platform.messageBox.shown.size(), 1u);
        const platform::MessageBoxRequest& asked = platform.messageBox.shown[0];
        EXPECT_EQ(asked.text, "Body základní vrstvy byly od posledního uložení nebo načtení změněny.\n"
                              "Zavřením mapy budou změny ztraceny.");
        EXPECT_EQ(asked.buttons, (std::vector<std::string>{"Zavřít", "Storno"}));
        EXPECT_EQ(asked.cancelButton, 1);
        EXPECT_TRUE(form29->isVisible());
        EXPECT_TRUE(mapState.UserMapOpen);
        EXPECT_EQ(userPointStore.UserPointCount, 4);
        EXPECT_EQ(edited.Name, QStringToCp1250(QStringLiteral(u"Nová studánka")));
        EXPECT_EQ(dataLayers.UserLayerCount, 1);
        EXPECT_TRUE(table.isVisible());
        EXPECT_TRUE(userPointStore.PointTableOpen);
        EXPECT_TRUE(std::filesystem::exists(TempMapFile("mapa.png")));

        platform.messageBox.answers = {0};  // "Zavřít"
        way.close();
        EXPECT_FALSE(form29->isVisible());
        EXPECT_FALSE(mapState.UserMapOpen);
        EXPECT_EQ(dataLayers.UserLayerCount, 0);
        EXPECT_FALSE(table.isVisible());
        EXPECT_FALSE(userPointStore.PointTableOpen);
        // The working folder goes only with the program, once its message
        // loop has returned and nothing can write into the folder any more.
        EXPECT_TRUE(std::filesystem::exists(TempMapFile("mapa.png")));
        if (std::string_view(way.name) == "program ends") {
            form->FormClose();  // as after the message loop
            EXPECT_FALSE(std::filesystem::exists(TempMapFile("mapa.png")));
        }
        form->SpeedButton32Click();
        EXPECT_EQ(userPointStore.UserPointCount, 0);
    }
}

// Points as loaded, or saved after their change, close without a question.
TEST_F(UserMapDiscards, PointsAsLoadedOrSavedCloseWithoutAQuestion)
{
    TempDir dir;
    const struct {
        const char* name;
        std::function<void()> before;
    } cases[] = {
        {"as loaded", [] {}},
        {"saved", [&] {
             form29->CheckListBox1->setCurrentRow(0);
             form29->EditPointValuesUserMap();
             windows->form30.Edit1->setText(QStringLiteral(u"Přejmenovaný"));
             windows->form30.Button1Click();  // "Uložit"
             windows->form30.Button2Click();
             ASSERT_TRUE(userPointStore.ChangedSinceFile);
             platform.fileDialog.answers = {dir.file("ulozene.gpx")};
             platform.messageBox.answers = {1};  // UTF-8
             form29->SpeedButton(4)->click();
             ASSERT_TRUE(std::filesystem::exists(dir.file("ulozene.gpx")));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!form29->isVisible())
            form->SpeedButton32Click();
        platform.fileDialog.answers = {kTests / "mapdata" / "data" / "points.loc"};
        form29->SpeedButton(9)->click();
        ASSERT_EQ(userPointStore.UserPointCount, 4);
        c.before();
        platform.messageBox.shown.clear();
        form29->close();
        EXPECT_TRUE(platform.messageBox.shown.empty()) << platform.messageBox.shown[0].text;
        EXPECT_FALSE(form29->isVisible());
    }
}

} // namespace
} // namespace zx::test
