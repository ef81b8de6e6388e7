// The point definition dialog, the points table and the basic layer's
// files, driven as the user drives them, over a map window that records
// what it was asked.

#include "mapdata/point_files.h"
#include "mapdata/point_positions.h"
#include "mapdata/ui/basic_layer_files.h"
#include "mapdata/ui/data_layer_dialog.h"
#include "mapdata/ui/point_dialog.h"
#include "mapdata/ui/point_table_window.h"
#include "mapdata/ui/point_windows.h"
#include "mapdata/user_map_link.h"
#include "batch/batch_run.h"
#include "core/settings.h"
#include "core/whole_file.h"
#include "platform/file_attributes.h"
#include "platform/qt/wheel_hook.h"
#include "platform/text_qt.h"
#include "tests/support/enter_in_field.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_dir.h"
#include "widgets/emi_string_grid.h"
#include "widgets/float_edit.h"
#include "widgets/rs_graphic_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace zx::test {
namespace {

const std::filesystem::path kTests = std::filesystem::path(ZX_TEST_DATA_DIR).parent_path().parent_path();
const std::filesystem::path kData = kTests / "mapdata" / "data";
const std::filesystem::path kShapes = kTests / "batch" / "data";

class RecordingMap : public UserMapLink {
public:
    void RefitUserMap() override { calls.push_back("refit"); }
    void RefreshUserMap() override { calls.push_back("refresh"); }
    void RefreshUserMapAfterEdit() override { calls.push_back("after edit"); }
    void ShowPointUserMap(long double y, long double x) override
    {
        calls.push_back("show");
        shownY = y;
        shownX = x;
    }
    void ClearUserPoints() override
    {
        calls.push_back("clear");
        userPointStore.UserPointCount = 0;
    }
    void InitViewUserMap(bool country) override { calls.push_back(country ? "country" : "fit"); }
    void BringUserMapForward() override {}
    void PointListChanged() override { ++listChanges; }
    void PointButtonsChanged() override {}
    int SelectedListRow() const override { return row; }
    void SelectListRow(int r) override { row = r; }
    void ResetTransientState() override { calls.push_back("reset"); }
    void SetUserMapCaption(const std::string& c) override { caption = c; }
    void SetLoadedFileStatus(const std::string& t) override { status = t; }

    std::vector<std::string> calls;
    long double shownY = 0.0L, shownX = 0.0L;
    int listChanges = 0;
    int row = -1;
    std::string caption, status;
};

class UserPointWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        form30.Map = &map;
        form31.Map = &map;
        files.Map = &map;
        files.PointDialog = &form30;
        files.PointTable = &form31;
    }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        const auto fresh = std::make_unique<UserPointStore>();
        userPointStore = *fresh;
        dataLayers = DataLayers{};
        settings = Settings{};
        environment = Environment{};
        batchRun = BatchRunVars{};
    }
    // A point registered through the dialog at S-JTSK Y, X.
    void Register(long double y, long double x, const char* name, const char* height = "")
    {
        userPointStore.PendingUserPoint = PendingFromJtsk(y, x);
        form30.OpenNewPoint();
        form30.Edit1->setText(Cp1250ToQString(name));
        form30.FloatEdit1->setText(QString::fromLatin1(height));
        form30.Button1Click();
    }
    const JTSKUser& Point(int r) const { return userPointStore.UserPoints[static_cast<std::size_t>(r)]; }

    FakePlatform platform;
    RecordingMap map;
    TForm30 form30;
    TForm31 form31;
    BasicLayerFiles files;
};

TEST_F(UserPointWindows, RegisterEditMoveAndCancel)
{
    Register(742000.0L, 1044000.0L, "Kříž", "99");
    ASSERT_EQ(userPointStore.UserPointCount, 1);
    EXPECT_EQ(form30.windowTitle(), QStringLiteral(u"Nový bod - definiční hodnoty"));
    EXPECT_EQ(form30.Button1->text(), QStringLiteral(u"Registrovat"));
    EXPECT_TRUE(form30.CheckBox3->isVisibleTo(&form30));
    EXPECT_EQ(Point(1).Name, "Kříž");
    EXPECT_EQ(Point(1).Height, 0.0L);  // below 100 m
    EXPECT_EQ(Point(1).YText, "742000.00");
    EXPECT_EQ(map.caption, "Prostorová definice uživatelských bodů - nový soubor dat");
    EXPECT_EQ(map.row, 0);
    EXPECT_EQ(map.calls.back(), "refit");
    // "nastavit mapu na bod" after a registration marks the point too.
    form30.SpeedButton1Click();
    EXPECT_EQ(userPointStore.HighlightedUserPoint, 1);
    EXPECT_EQ(map.shownY, 742000.0L);

    form30.OpenEditPoint(1);
    EXPECT_EQ(form30.windowTitle(), QStringLiteral(u"Editace definičních hodnot"));
    EXPECT_EQ(form30.rsGraphicEdit1->Text(), QStringLiteral("742000.00"));
    EXPECT_FALSE(form30.CheckBox3->isVisibleTo(&form30));
    form30.Edit2->setText(QStringLiteral(u"u cesty"));
    form30.CheckBox1->setChecked(true);
    form30.FloatEdit1->setText(QStringLiteral("2000"));
    form30.Button1Click();
    EXPECT_EQ(Point(1).Description, "u cesty");
    EXPECT_FALSE(Point(1).Active);
    EXPECT_EQ(Point(1).Height, 2000.0L);

    // A move cancelled leaves the record and restores mode 1; one confirmed moves it.
    const JTSKUser before = Point(1);
    userPointStore.PendingUserPoint = PendingFromJtsk(743000.0L, 1045000.0L);
    QTimer::singleShot(0, [this] {
        EXPECT_EQ(form30.Button2->text(), QStringLiteral(u"Storno"));
        form30.Button2Click();
    });
    form30.OpenMovePoint(1);
    EXPECT_EQ(userPointStore.UserPointEditMode, 1);
    EXPECT_EQ(Point(1).X, before.X);
    EXPECT_EQ(Point(1).YText, before.YText);
    QTimer::singleShot(0, [this] { form30.Button1Click(); });
    form30.OpenMovePoint(1);
    EXPECT_EQ(userPointStore.UserPointEditMode, 1);
    EXPECT_EQ(Point(1).Y, 743000.0L);
    EXPECT_EQ(Point(1).YText, "743000.00");
    EXPECT_EQ(Point(1).XText, "1045000.00");
    EXPECT_NE(Point(1).LatitudeText, before.LatitudeText);
    EXPECT_EQ(Point(1).Description, "u cesty");
}

TEST_F(UserPointWindows, TheTenThousandAndFirstPointIsRefused)
{
    userPointStore.UserPointCount = kUserPointCapacity;
    userPointStore.PendingUserPoint = PendingFromJtsk(742000.0L, 1044000.0L);
    form30.OpenNewPoint();
    form30.Button1Click();
    EXPECT_EQ(userPointStore.UserPointCount, kUserPointCapacity);
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].text, "Překročen maximální možný počet uživatelských bodů");
    EXPECT_FALSE(form30.isVisible());
}

TEST_F(UserPointWindows, CoordinateWindowShowsAClickedPoint)
{
    TForm23 form23;
    form23.ShowPoint(1044000.0L, 742000.0L);
    EXPECT_EQ(form23.rsGraphicEdit1->Text(), QStringLiteral("742000.00"));
    EXPECT_EQ(form23.rsGraphicEdit2->Text(), QStringLiteral("1044000.00"));
    EXPECT_TRUE(form23.rsGraphicEdit3->Text().startsWith(QStringLiteral(u"  50°")));
    EXPECT_TRUE(form23.isVisible());
}

TEST_F(UserPointWindows, TableSortsSearchesAndDeletes)
{
    Register(742000.0L, 1044000.0L, "Žďár");
    Register(742100.0L, 1044100.0L, "chata");
    Register(742200.0L, 1044200.0L, "Čechy");
    form31.FillPointGrid(1, true);
    form31.FormActivate();
    EXPECT_TRUE(userPointStore.PointTableOpen);
    EXPECT_EQ(form31.EmiStringGrid1->Cells(0, 0), QStringLiteral(u"» ID"));
    EXPECT_EQ(form31.EmiStringGrid1->Cells(1, 1), QStringLiteral(u"Žďár"));

    // Czech order, case-insensitive: Čechy, chata (ch after h), Žďár; the selection stays on its point.
    form31.HeaderClick(1);
    EXPECT_EQ(form31.EmiStringGrid1->Cells(1, 0), QStringLiteral(u"» název bodu"));
    EXPECT_EQ(form31.EmiStringGrid1->Cells(1, 1), QStringLiteral(u"Čechy"));
    EXPECT_EQ(form31.EmiStringGrid1->Cells(1, 2), QStringLiteral(u"chata"));
    EXPECT_EQ(form31.EmiStringGrid1->Cells(1, 3), QStringLiteral(u"Žďár"));
    EXPECT_EQ(form31.SelectedRow(), 3);
    EXPECT_EQ(form31.CurrentTableRecord, 1);
    // The map's list follows the table.
    EXPECT_EQ(userPointStore.UserPointOrder[0], 3);
    EXPECT_EQ(userPointStore.UserPointOrder[2], 1);

    form31.Edit3->setText(QStringLiteral("CHATA"));
    form31.SpeedButton4Click();
    EXPECT_EQ(form31.SelectedRow(), 2);
    form31.Edit3->setText(QStringLiteral("hrad"));
    form31.SpeedButton4Click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Nebyl nalezen žádný záznam");
    EXPECT_FALSE(form31.SpeedButton4->isEnabled());

    // "chata" deleted: the rows, the list and the records stay one to one.
    form31.GridClick(2);
    platform.messageBox.answers = {0};
    form31.Button3Click();
    EXPECT_EQ(platform.messageBox.shown.back().title, "Smazání bodu");
    ASSERT_EQ(userPointStore.UserPointCount, 2);
    EXPECT_EQ(form31.EmiStringGrid1->RowCount(), 3);
    EXPECT_EQ(form31.EmiStringGrid1->Cells(1, 1), QStringLiteral(u"Čechy"));
    EXPECT_EQ(form31.EmiStringGrid1->Cells(0, 1), QStringLiteral("2"));
    EXPECT_EQ(Point(2).Name, "Čechy");
    EXPECT_EQ(userPointStore.UserPointOrder[0], 2);
    EXPECT_EQ(userPointStore.UserPointOrder[1], 1);

    // "Ne" keeps the point.
    platform.messageBox.answers = {1};
    form31.Button3Click();
    EXPECT_EQ(userPointStore.UserPointCount, 2);
}

// Enter in the search box of the table shown as the program shows it: one
// search from the first row, and the table stays open.
TEST_F(UserPointWindows, EnterInTheTableSearchBoxSearchesOnceAndKeepsTheTableOpen)
{
    Register(742000.0L, 1044000.0L, "Žďár");
    Register(742100.0L, 1044100.0L, "chata");
    Register(742200.0L, 1044200.0L, "Čechy");
    form31.FillPointGrid(1, true);
    struct Case {
        QString text;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;       // selected after the search
        int messages;  // "Nebyl nalezen žádný záznam"
    };
    const Case cases[] = {
        {QStringLiteral("CHATA"), Qt::Key_Return, Qt::NoModifier, 2, 0},
        {QStringLiteral("chy"), Qt::Key_Enter, Qt::KeypadModifier, 3, 0},
        {QStringLiteral("hrad"), Qt::Key_Return, Qt::NoModifier, -1, 1},
    };
    for (const Case& c : cases) {
        form31.Edit3->setText(c.text);
        platform.messageBox.shown.clear();
        EXPECT_TRUE(StaysOpenAfterKey(form31, *form31.Edit3, ShownAs::Modeless, c.key, c.modifiers))
            << c.text.toStdString();
        if (c.row > 0) {
            EXPECT_EQ(form31.SelectedRow(), c.row) << c.text.toStdString();
        }
        ASSERT_EQ(static_cast<int>(platform.messageBox.shown.size()), c.messages) << c.text.toStdString();
        if (c.messages > 0) {
            EXPECT_EQ(platform.messageBox.shown.back().text, "Nebyl nalezen žádný záznam");
        }
    }
}

// The names sort as everywhere else in the program: C, Č, ..., H, CH, I, J.
TEST_F(UserPointWindows, TableSortsNamesInTheProgramsCzechOrder)
{
    const char* const names[] = {"JIHLAVA", "CHEB", "Čáslav", "HUMPOLEC", "Hradec 2", "cihelna", "Hradec 10"};
    int k = 0;
    for (const char* name : names) {
        Register(742000.0L + 100 * k, 1044000.0L + 100 * k, name);
        ++k;
    }
    form31.FillPointGrid(1, true);
    form31.FormActivate();
    form31.HeaderClick(1);
    const char* const sorted[] = {"cihelna", "Čáslav", "Hradec 10", "Hradec 2", "HUMPOLEC", "CHEB", "JIHLAVA"};
    for (int row = 1; row <= 7; ++row)
        EXPECT_EQ(QStringToCp1250(form31.EmiStringGrid1->Cells(1, row)), sorted[row - 1]) << row;
}

TEST_F(UserPointWindows, WheelMovesTheTableSelectionOneRowWhileTheTableIsActive)
{
    Register(742000.0L, 1044000.0L, "první");
    Register(742100.0L, 1044100.0L, "druhý");
    Register(742200.0L, 1044200.0L, "třetí");
    form31.FillPointGrid(1, true);
    form31.show();
    form31.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form31));
    ASSERT_TRUE(platform::WheelHook::Current());
    // Anywhere in the program: here over the search box, which would not scroll the grid itself.
    const auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(2, 2), form31.Edit3->mapToGlobal(QPointF(2, 2)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form31.Edit3, &event);
    };
    struct Step {
        int delta;
        int row;  // the selected row afterwards, its point shown in the edit group
    };
    for (const Step step : {Step{-120, 2}, Step{-120, 3}, Step{-120, 3}, Step{120, 2}, Step{120, 1}, Step{120, 1},
                            Step{0, 1}}) {
        wheel(step.delta);
        EXPECT_EQ(form31.SelectedRow(), step.row) << step.delta;
        EXPECT_EQ(form31.CurrentTableRecord, step.row);
    }
    // "Ukončit editaci" gives the wheel back.
    form31.Button4Click();
    EXPECT_EQ(platform::WheelHook::Current(), nullptr);
    wheel(-120);
    EXPECT_EQ(form31.SelectedRow(), 1);
}

TEST_F(UserPointWindows, TableNewPointAndBadInput)
{
    form31.FillPointGrid(1, true);
    form31.FloatEdit2->setText(QStringLiteral("48.4"));
    form31.FloatEdit5->setText(QStringLiteral("14"));
    form31.Button2Click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Zadaný bod leží mimo území ČR");
    EXPECT_EQ(userPointStore.UserPointCount, 0);
    form31.FloatEdit2->setText(QStringLiteral("50"));
    form31.FloatEdit3->clear();
    form31.Edit1->clear();
    form31.Button2Click();
    ASSERT_EQ(userPointStore.UserPointCount, 1);
    EXPECT_EQ(Point(1).Name, "nový bod");
    EXPECT_EQ(Point(1).Latitude, 50.0L);
    EXPECT_EQ(form31.EmiStringGrid1->Cells(1, 1), QStringLiteral(u"nový bod"));

    // Deleting the only point resets the map window.
    platform.messageBox.answers = {0};
    form31.Button3Click();
    EXPECT_EQ(map.calls.back(), "clear");
    EXPECT_TRUE(form31.Edit1->text().isEmpty());
    EXPECT_FALSE(form31.Button3->isEnabled());
}

// Another file loaded while the table is open: the table shows the new
// points, and neither "Uložit změny bodu" nor "Zrušit bod" reaches a record
// other than the one shown, also when the table was not told of the load.
TEST_F(UserPointWindows, AFileLoadedUnderTheOpenTableIsEditedAsShown)
{
    TempDir dir;
    const auto gpx = [&dir](const char* name, std::initializer_list<const char*> waypoints) {
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx>\n";
        for (const char* w : waypoints)
            text += w;
        WriteFileBytes(dir.file(name), text + "</gpx>\n");
        return dir.file(name);
    };
    const auto a = gpx("a.gpx", {"<wpt lat=\"50.1\" lon=\"14.5\">\n<name>Alfa</name>\n</wpt>\n",
                                 "<wpt lat=\"50.2\" lon=\"14.6\">\n<name>Beta</name>\n</wpt>\n"});
    const auto b = gpx("b.gpx", {"<wpt lat=\"49.1\" lon=\"16.5\">\n<name>Gama</name>\n</wpt>\n",
                                 "<wpt lat=\"49.2\" lon=\"16.6\">\n<name>Delta</name>\n</wpt>\n",
                                 "<wpt lat=\"49.3\" lon=\"16.7\">\n<name>Epsilon</name>\n</wpt>\n"});
    for (const bool tableTold : {true, false}) {
        SCOPED_TRACE(tableTold ? "the table told of the load" : "the table not told");
        Reset();
        files.PointTable = &form31;
        ASSERT_TRUE(files.LoadFile(a));
        form31.FillPointGrid(1, true);
        form31.FormActivate();
        form31.HeaderClick(1);
        form31.GridClick(2);  // "Beta", record 2
        ASSERT_EQ(form31.CurrentTableRecord, 2);
        if (!tableTold)
            files.PointTable = nullptr;
        ASSERT_TRUE(files.LoadFile(b));

        form31.Button1Click();  // nothing typed
        ASSERT_EQ(userPointStore.UserPointCount, 3);
        EXPECT_EQ(Point(1).Name, "Gama");
        EXPECT_NEAR(static_cast<double>(Point(1).Latitude), 49.1, 1e-9);
        EXPECT_NEAR(static_cast<double>(Point(1).Longitude), 16.5, 1e-9);
        EXPECT_EQ(Point(2).Name, "Delta");
        EXPECT_NEAR(static_cast<double>(Point(2).Latitude), 49.2, 1e-9);
        // The table shows the new file from its first row, in its list order.
        EXPECT_EQ(form31.EmiStringGrid1->RowCount(), 4);
        EXPECT_EQ(form31.EmiStringGrid1->Cells(0, 0), QStringLiteral(u"» ID"));
        EXPECT_EQ(form31.EmiStringGrid1->Cells(1, 1), QStringLiteral(u"Gama"));
        EXPECT_EQ(form31.SelectedRow(), 1);
        EXPECT_EQ(form31.Edit1->text(), QStringLiteral(u"Gama"));

        // "Zrušit bod" removes the point shown, "Gama".
        form31.GridClick(3);
        EXPECT_EQ(form31.Edit1->text(), QStringLiteral(u"Epsilon"));
        platform.messageBox.answers = {0};
        form31.Button3Click();
        ASSERT_EQ(userPointStore.UserPointCount, 2);
        EXPECT_EQ(Point(1).Name, "Gama");
        EXPECT_EQ(Point(2).Name, "Delta");
    }
}

TEST_F(UserPointWindows, LoadingAFileReplacesThePointsAndAWrongOneKeepsThem)
{
    ASSERT_TRUE(files.LoadFile(kData / "points.loc"));
    EXPECT_EQ(userPointStore.UserPointCount, 4);
    EXPECT_EQ(map.status, "      načteno 4 z 5");
    EXPECT_EQ(map.caption.rfind("Prostorová definice uživatelských bodů - soubor ", 0), 0u);
    EXPECT_TRUE(dataLayers.BasicLayerHasPoints);
    EXPECT_EQ(map.calls.back(), "refresh");

    TempDir dir;
    const auto wrong = dir.file("points.gpx");
    WriteFileBytes(wrong, "nothing of the kind\n");
    EXPECT_FALSE(files.LoadFile(wrong));
    EXPECT_EQ(platform.messageBox.shown.back().text, kNotGpxMessage);
    EXPECT_EQ(userPointStore.UserPointCount, 4);
    EXPECT_EQ(map.status, "      načteno 4 z 5");

    // A damaged shapefile is refused whole, the points kept.
    const auto damaged = dir.file("cut.shp");
    std::string shp;
    ASSERT_TRUE(ReadWholeFile(kShapes / "lines.shp", shp));
    WriteFileBytes(damaged, shp.substr(0, shp.size() - 10));
    EXPECT_FALSE(files.LoadFile(damaged));
    EXPECT_NE(platform.messageBox.shown.back().text.find("poškozen"), std::string::npos);
    EXPECT_EQ(userPointStore.UserPointCount, 4);

    // Files that bring no point in the republic: an OV2 without a record, a GPX of points abroad.
    const auto empty = dir.file("empty.ov2");
    WriteFileBytes(empty, "");
    const auto abroad = dir.file("abroad.gpx");
    WriteFileBytes(abroad, "<?xml version=\"1.0\"?>\n<gpx>\n<wpt lat=\"48.2\" lon=\"16.37\"><name>Wien</name></wpt>\n"
                           "<wpt lat=\"14.4\" lon=\"50.1\"><name>prohozeno</name></wpt>\n</gpx>\n");
    for (const auto& [file, message] :
         {std::pair{empty, "Vstupní soubor neobsahuje žádný bod; body základní vrstvy zůstaly beze změny"},
          std::pair{abroad, "Žádný záznam vstupního souboru (počet záznamů: 2) není bod na území ČR (48.5° až 51.2° s. "
                            "š., 12° až 19° v. d.); body základní vrstvy zůstaly beze změny"}}) {
        EXPECT_FALSE(files.LoadFile(file));
        EXPECT_EQ(platform.messageBox.shown.back().text, message);
        EXPECT_EQ(userPointStore.UserPointCount, 4);
        EXPECT_EQ(Point(1).Name, "Sněžka");
        EXPECT_EQ(map.status, "      načteno 4 z 5");
    }

    // A polyline shapefile: its lines are drawn, the table is not asked about without its answer.
    ASSERT_TRUE(files.LoadFile(kShapes / "lines.shp"));
    EXPECT_EQ(userPointStore.UserPointCount, 7);
    EXPECT_TRUE(userPointStore.BasicLayerHasLines);
    EXPECT_TRUE(dataLayers.UserLayerHasShapes[0]);
}

// "SRTM" of the point dialog and "SRTM" and "SRTM vše" of the table say,
// while off, which file they need; with the file their hints are their own.
TEST_F(UserPointWindows, SrtmButtonsOffSayWhichFileIsMissing)
{
    Register(742000.0L, 1044000.0L, "bod");
    environment.ProgramDir = "/opt/zemetrax/";
    for (const bool present : {false, true}) {
        environment.SrtmPresent = present;
        form30.OpenEditPoint(1);
        form31.FormActivate();
        for (const QToolButton* srtm : {form30.SpeedButton2, form31.SpeedButton3, form31.SpeedButton6}) {
            const std::string hint = QStringToCp1250(srtm->toolTip());
            EXPECT_EQ(srtm->isEnabled(), present) << hint;
            EXPECT_TRUE(hint.starts_with("doplnit nadmořskou výšku z dat SRTM")) << hint;
            EXPECT_EQ(hint.find("\nNedostupné: chybí soubor výšek terénu srtm_cz.bin.\nUložte jej do složky programu "
                                "/opt/zemetrax/.") != std::string::npos,
                      !present)
                << hint;
        }
        form30.close();
    }
}

// Points changed since the last load or save are not replaced by a load
// without the user's word: "Storno" keeps them, "Načíst" replaces them.
TEST_F(UserPointWindows, ALoadAsksBeforeReplacingPointsChangedSinceTheLastFile)
{
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"registered", [this] { Register(742000.0L, 1044000.0L, "nový"); }},
        {"edited",
         [this] {
             form30.OpenEditPoint(1);
             form30.Edit2->setText(QStringLiteral(u"opraveno"));
             form30.Button1Click();
         }},
        {"deleted",
         [this] {
             form31.FillPointGrid(1, true);
             form31.GridClick(1);
             platform.messageBox.answers = {0};
             form31.Button3Click();
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        platform.messageBox.shown.clear();
        ASSERT_TRUE(files.LoadFile(kData / "points.loc"));
        EXPECT_TRUE(platform.messageBox.shown.empty()) << "nothing changed yet: no question";
        c.make();
        const int changedCount = userPointStore.UserPointCount;
        platform.messageBox.shown.clear();
        platform.messageBox.answers = {1};  // Storno
        EXPECT_FALSE(files.LoadFile(kData / "points.wpt"));
        ASSERT_EQ(platform.messageBox.shown.size(), 1u);
        const platform::MessageBoxRequest& asked = platform.messageBox.shown[0];
        EXPECT_EQ(asked.text, "Body základní vrstvy byly od posledního uložení nebo načtení změněny.\n"
                              "Načtením souboru points.wpt budou změny ztraceny.");
        EXPECT_EQ(asked.buttons, (std::vector<std::string>{"Načíst", "Storno"}));
        EXPECT_EQ(asked.cancelButton, 1);
        EXPECT_EQ(asked.defaultButton, 1) << "Enter must not throw the edits away";
        EXPECT_EQ(userPointStore.UserPointCount, changedCount);
        EXPECT_EQ(dataLayers.UserLayerFiles[0], (kData / "points.loc").string());
        platform.messageBox.answers = {0};  // Načíst
        ASSERT_TRUE(files.LoadFile(kData / "points.wpt"));
        EXPECT_EQ(dataLayers.UserLayerFiles[0], (kData / "points.wpt").string());
    }

    // Saved points may be replaced without a question.
    Register(742000.0L, 1044000.0L, "uložený");
    TempDir dir;
    platform.messageBox.answers = {1};  // UTF-8
    files.SaveFile(dir.file("ulozeno.gpx"), 1);
    platform.messageBox.shown.clear();
    ASSERT_TRUE(files.LoadFile(kData / "points.loc"));
    EXPECT_TRUE(platform.messageBox.shown.empty());
}

// Only a save into a file that the map reads back with every point counts as
// saved: a G7T export cannot be loaded, and GPX leaves out the points marked
// "neplatný bod".  After any other save a load still asks before replacing.
TEST_F(UserPointWindows, OnlyASaveThatKeepsEveryPointSparesTheQuestion)
{
    const char* kOld = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<gpx>\r\n"
                       "<wpt lat=\"49.5\" lon=\"15.5\">\r\n<name>starý</name>\r\n</wpt>\r\n</gpx>\r\n";
    const struct {
        const char* save;
        const char* file;
        int filter;
        bool existing;        // the file is there already: "Přidat záznamy"
        bool oneInvalid;      // the second registered point marked "neplatný bod"
        std::vector<int> answers;
        bool saved;
    } cases[] = {
        {"GPX waypoints", "body.gpx", 1, false, false, {1}, true},
        {"GPX track", "trasa.gpx", 2, false, false, {0}, true},
        {"GPX appended", "body.gpx", 1, true, false, {1}, true},
        {"G7T", "gps.g7t", 3, false, false, {}, false},
        {"G7T appended", "gps.g7t", 3, true, false, {1}, false},
        {"GPX with a point marked invalid", "body.gpx", 1, false, true, {1}, false},
        {"GPX track with a point marked invalid", "trasa.gpx", 2, false, true, {1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save);
        TempDir dir;
        const auto file = dir.file(c.file);
        if (c.existing)
            WriteFileBytes(file, kOld);
        platform.messageBox.answers = {0};  // "Načíst" over what the last case left unsaved
        ASSERT_TRUE(files.LoadFile(kData / "points.loc"));
        Register(742000.0L, 1044000.0L, "první");
        Register(742100.0L, 1044100.0L, "druhý");
        if (c.oneInvalid) {
            form30.OpenEditPoint(6);
            form30.CheckBox1->setChecked(true);
            form30.Button1Click();
            ASSERT_FALSE(Point(6).Active);
        }
        platform.messageBox.answers = c.answers;
        files.SaveFile(file, c.filter);
        ASSERT_EQ(platform.messageBox.shown.back().text, "Body uloženy do souboru " + std::string(c.file));

        platform.messageBox.shown.clear();
        platform.messageBox.answers = {1};  // Storno
        EXPECT_EQ(files.LoadFile(kData / "points.wpt"), c.saved);
        EXPECT_EQ(platform.messageBox.shown.size(), c.saved ? 0u : 1u);
        EXPECT_EQ(userPointStore.UserPointCount, c.saved ? 4 : 6);
    }
}

// Titles and messages name a file as it is written, without its folder; a G7T
// export, which the map cannot load back, does not become the layer's file.
TEST_F(UserPointWindows, FileNamesAsWrittenAndAG7tExportIsNotTheLayersFile)
{
    TempDir dir;
    const auto peaks = dir.path() / std::filesystem::path(u8"Vrcholy Šumavy.wpt");
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(kData / "points.wpt", bytes));
    WriteFileBytes(peaks, bytes);
    ASSERT_TRUE(files.LoadFile(peaks));
    EXPECT_EQ(map.caption, "Prostorová definice uživatelských bodů - soubor Vrcholy Šumavy.wpt");

    const std::string captionBefore = map.caption;
    files.SaveFile(dir.file("Do GPS.g7t"), 3);
    EXPECT_EQ(platform.messageBox.shown.back().text, "Body uloženy do souboru Do GPS.g7t");
    EXPECT_EQ(map.caption, captionBefore);
    EXPECT_EQ(dataLayers.UserLayerFiles[0], peaks.string());

    platform.messageBox.answers = {1};  // UTF-8
    files.SaveFile(dir.file("Vrcholy.GPX"), 1);
    EXPECT_EQ(platform.messageBox.shown.back().text, "Body uloženy do souboru Vrcholy.GPX");
    EXPECT_EQ(map.caption, "Prostorová definice uživatelských bodů - soubor Vrcholy.GPX");

    // A file that cannot be read is named as written too.
    EXPECT_FALSE(files.LoadFile(dir.path() / std::filesystem::path(u8"chybí.gpx")));
    EXPECT_EQ(platform.messageBox.shown.back().text, "Soubor chybí.gpx nelze otevřít");
}

// A shapefile whose .prj names another system than S-JTSK is refused before
// its table is asked about, the points kept; one in S-JTSK (Křovák) is read.
TEST_F(UserPointWindows, AShapefileInAnotherSystemIsRefusedAndThePointsKept)
{
    int tableAsked = 0;
    files.AskAttributes = [&tableAsked](const std::filesystem::path&) {
        ++tableAsked;
        return ShpAttributeChoice{};
    };
    ASSERT_TRUE(files.LoadFile(kData / "points.loc"));
    const struct {
        std::filesystem::path file;
        const char* message;
    } refused[] = {
        {kData / "shp" / "utm_line.shp",
         "Vstupní soubor SHP je podle souboru PRJ v systému \"WGS_1984_UTM_Zone_33N\", ne v S-JTSK (Křovák); body "
         "nebyly načteny"},
        {kShapes / "foreign" / "wgs84.shp",
         "Vstupní soubor SHP je podle souboru PRJ v zeměpisných souřadnicích \"GCS_WGS_1984\", ne v S-JTSK (Křovák); "
         "body nebyly načteny"},
        // ogr2ogr's lat/lon shapefile without a .prj: told by its coordinates.
        {kData / "shp" / "latlon_names.shp",
         "Souřadnice vstupního souboru SHP vypadají jako zeměpisná délka a šířka ve stupních, ne jako S-JTSK (Křovák); "
         "body základní vrstvy zůstaly beze změny"},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(files.LoadFile(c.file)) << c.file;
        EXPECT_EQ(platform.messageBox.shown.back().text, c.message);
        EXPECT_EQ(userPointStore.UserPointCount, 4) << c.file;
        EXPECT_EQ(map.status, "      načteno 4 z 5");
    }
    EXPECT_EQ(tableAsked, 0);

    // ogr2ogr's S-JTSK / Krovak East North: read as before (without a .prj too: lines.shp above).
    ASSERT_TRUE(files.LoadFile(kData / "shp" / "jtsk_line.shp"));
    EXPECT_EQ(tableAsked, 1);
    ASSERT_EQ(userPointStore.UserPointCount, 3);
    EXPECT_EQ(Point(1).Y, 742500.0L);
    EXPECT_EQ(Point(1).X, 1043000.0L);
    EXPECT_EQ(map.status, "      načteno 3 z 3");
}

TEST_F(UserPointWindows, SavingAsksBeforeReplacingOrAppending)
{
    files.LoadFile(kData / "points.loc");
    TempDir dir;
    const auto file = dir.file("body.gpx");
    platform.messageBox.answers = {1};  // UTF-8
    files.SaveFile(file, 1);
    EXPECT_EQ(platform.messageBox.shown.back().text, "Body uloženy do souboru body.gpx");
    EXPECT_EQ(dataLayers.UserLayerFiles[0], file.string());

    // Existing: "Přidat záznamy" keeps the UTF-8 of the file without asking.
    platform.messageBox.shown.clear();
    platform.messageBox.answers = {1};
    files.SaveFile(file, 1);
    ASSERT_EQ(platform.messageBox.shown.size(), 2u);
    EXPECT_EQ(platform.messageBox.shown[0].text, "Soubor body.gpx již existuje");
    EXPECT_EQ(platform.messageBox.shown[0].buttons[1], "Přidat záznamy");
    PointFileContent back;
    std::string message;
    ASSERT_TRUE(ReadPointFile(file, PointFileFormat::Gpx, back, message));
    EXPECT_EQ(back.Points.size(), 8u);
    EXPECT_EQ(back.Points[4].Name, "Sněžka");

    // "Přepsat" as a track: the second filter, one track of the four points.
    platform.messageBox.answers = {0, 0};
    files.SaveFile(dir.file("trasa"), 2);
    ASSERT_TRUE(ReadPointFile(dir.file("trasa.gpx"), PointFileFormat::Gpx, back, message));
    EXPECT_TRUE(back.IsTrack);
    EXPECT_EQ(back.Points.size(), 4u);

    // A read-only target and the open single-result file are refused untouched.
    platform::SetReadOnly(file, true);
    files.SaveFile(file, 1);
    EXPECT_EQ(platform.messageBox.shown.back().text, "Výstupní soubor je pouze pro čtení");
    platform::SetReadOnly(file, false);
    batchRun.SingleResultFile = dir.file("g.g7t").string();
    files.SaveFile(dir.file("g.g7t"), 3);
    EXPECT_EQ(platform.messageBox.shown.back().text, "Výstupní soubor je otevřen pro nedávkové uložení");
    EXPECT_FALSE(std::filesystem::exists(dir.file("g.g7t")));
}

// The encoding question closed without a choice writes UTF-8 whatever was
// chosen before; saving leaves the map's historical blend as it was.
TEST_F(UserPointWindows, SavingWithTheEncodingQuestionClosedWritesUtf8AndKeepsTheBlend)
{
    files.LoadFile(kData / "points.loc");
    map.calls.clear();
    platform.messageBox.shown.clear();
    TempDir dir;
    const auto file = dir.file("zavreno.gpx");
    batchRun.GpxEncoding = 1;
    platform.messageBox.answers = {};
    files.SaveFile(file, 1);
    EXPECT_EQ(platform.messageBox.shown.front().text, "Soubor uložit s kódováním");
    // Esc and the close box end the box only through its cancel button.
    EXPECT_EQ(platform.messageBox.shown.front().cancelButton, 1) << "closing means UTF-8";
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(file, bytes));
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\""));
    EXPECT_EQ(std::count(map.calls.begin(), map.calls.end(), "reset"), 0);
}

// The basic layer's track length is the one its last load read: a right
// click on the layer list with the basic layer selected tells it after a GPX
// track, and nothing after a file without one, a shapefile included.
TEST_F(UserPointWindows, TheBasicLayersTrackLengthOnARightClick)
{
    TempDir dir;
    // 907.344 m and 907.285 m on GRS80 (PROJ's geod).
    const auto track = dir.file("trasa.gpx");
    WriteFileBytes(track, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\">\n<trk><trkseg>\n"
                          "<trkpt lat=\"50.000\" lon=\"14.500\"></trkpt>\n"
                          "<trkpt lat=\"50.005\" lon=\"14.510\"></trkpt>\n"
                          "<trkpt lat=\"50.010\" lon=\"14.500\"></trkpt>\n"
                          "</trkseg></trk>\n</gpx>\n");
    TForm38 layers;
    const struct {
        std::filesystem::path file;
        const char* told;  // nullptr: nothing
    } loads[] = {{track, "Délka trasy: 1.815 km"},
                 {kData / "points.loc", nullptr},
                 {track, "Délka trasy: 1.815 km"},
                 {kShapes / "lines.shp", nullptr}};
    for (const auto& load : loads) {
        SCOPED_TRACE(load.file.filename().string());
        ASSERT_TRUE(files.LoadFile(load.file));
        layers.FormActivate();
        ASSERT_EQ(layers.CheckListBox1->currentRow(), 0);
        platform.messageBox.shown.clear();
        QTest::mousePress(layers.CheckListBox1->viewport(), Qt::RightButton);
        QTest::mouseRelease(layers.CheckListBox1->viewport(), Qt::RightButton);
        if (load.told) {
            ASSERT_EQ(platform.messageBox.shown.size(), 1u);
            EXPECT_EQ(platform.messageBox.shown[0].text, load.told);
        } else {
            EXPECT_TRUE(platform.messageBox.shown.empty());
        }
    }
}

} // namespace
} // namespace zx::test
