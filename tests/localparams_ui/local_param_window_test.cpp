// The local-parameter window driven as a surveyor drives it, on an Ident.bin
// fixture: opened from the main window, points ticked by the list, by clicks,
// by a rectangle and a circle, the centre moved by a right click, the sets
// computed and checked, saved, adopted and switched on.

#include "localparams/ui/local_param_window.h"

#include "core/computed_points.h"
#include "core/local_param_sets.h"
#include "core/settings.h"
#include "localparams/ident_points.h"
#include "localparams/local_param_state.h"
#include "localparams/selection_frame.h"
#include "localparams/ui/check_table_window.h"
#include "localparams/ui/local_param_settings_window.h"
#include "tests/support/enter_in_field.h"
#include "tests/support/fake_platform.h"
#include "tests/support/ident_bin_writer.h"
#include "tests/support/local_shift_points.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"
#include "widgets/emi_string_grid.h"
#include "widgets/float_edit.h"
#include "widgets/rs_graphic_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace zx::test {
namespace {

constexpr long double kCentreX = kLocalShiftCentreX, kCentreY = kLocalShiftCentreY;

IdentPoint MainWindowPoint() { return CentreAt(kCentreX, kCentreY, 400); }

class LocalParamWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        WriteIdentBin(dir.file("Ident.bin"), LocalShiftPoints());
        environment.IdentBinPresent = true;
        environment.IdentBinPath = dir.file("Ident.bin").string();
        environment.OnlineAvailable = true;
        form16 = std::make_unique<TForm16>();
        form15 = std::make_unique<TForm15>(*form16);
        form15->Links.ShowCheckTable = [this] { ++checkTableShown; };
        form15->Links.EnableMainSwitch = [this](bool on) { mainSwitch = on; };
    }
    void TearDown() override
    {
        form15.reset();
        form16.reset();
        Reset();
    }
    static void Reset() { ResetStates(settings, environment, flags, identList, localParamState, localParams, selectionFrames); }

    void Open(bool keepPoints = false)
    {
        form15->ShowFromMainWindow(keepPoints, MainWindowPoint());
        form15->FormActivate();
    }
    int Ticked() const { return CountTicked(identList.IdentPointList); }
    QPoint PixelOf(int k) const
    {
        const auto pixels = IdentSketchPixels(identList.IdentSelectionCentre, identList.IdentPointList,
                                              identList.IdentSearchRadius);
        return {pixels[static_cast<std::size_t>(k)].column, pixels[static_cast<std::size_t>(k)].row};
    }

    FakePlatform platform;
    TempDir dir;
    std::unique_ptr<TForm16> form16;
    std::unique_ptr<TForm15> form15;
    int checkTableShown = 0;
    bool mainSwitch = false;
};

TEST_F(LocalParamWindowTest, OpeningListsThePointsAroundTheLastConvertedPoint)
{
    Open();
    EXPECT_TRUE(form15->isVisible());
    ASSERT_EQ(form15->CheckListBox1->count(), 24);
    EXPECT_EQ(Ticked(), 18);  // six above 3 cm are listed unticked
    EXPECT_EQ(form15->rsGraphicEdit1->Text(), u"18"_qs);
    EXPECT_TRUE(form15->Button2->isEnabled());
    EXPECT_EQ(form15->CheckListBox1->item(3)->checkState(), Qt::Unchecked);
    EXPECT_EQ(form15->CheckListBox1->item(3)->foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(form15->CheckListBox1->item(0)->text().startsWith(u"[1] ZB"_qs));
    EXPECT_EQ(form15->HighlightedPoint(), 1);
    EXPECT_EQ(settings.LocalParamMode, 0);
    EXPECT_TRUE(mainSwitch);
    EXPECT_FALSE(form15->SpeedButton9->isEnabled());  // no map window installed
    // A second activation does not read the database again.
    identList.IdentPointList.pop_back();
    form15->FormActivate();
    EXPECT_EQ(identList.IdentPointList.size(), 23u);
}

TEST_F(LocalParamWindowTest, TicksByListClickRectangleAndCircle)
{
    Open();
    // The list's check box.
    form15->CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(identList.IdentPointList[0].Tick);
    EXPECT_EQ(form15->rsGraphicEdit1->Text(), u"17"_qs);
    // A click on a point's symbol toggles it; the hint names it.
    const QPoint p = PixelOf(5);
    form15->Image1MouseMove(Qt::NoModifier, p.x() + 1, p.y() - 1);
    EXPECT_EQ(form15->PointUnderCursor(), 6);
    EXPECT_EQ(form15->Image1->toolTip(), u"Bod 6"_qs);
    const bool before = identList.IdentPointList[5].Tick;
    form15->Image1MouseDown(Qt::LeftButton, Qt::NoModifier, p.x() + 1, p.y() - 1);
    EXPECT_NE(identList.IdentPointList[5].Tick, before);
    EXPECT_EQ(form15->CheckListBox1->item(5)->checkState() == Qt::Checked, identList.IdentPointList[5].Tick);
    // Shift with the left button is no gesture.
    form15->Image1MouseDown(Qt::LeftButton, Qt::ShiftModifier, p.x(), p.y());
    EXPECT_NE(identList.IdentPointList[5].Tick, before);

    // Ctrl drags a rectangle around the centre's upper left quarter.
    form15->Image1MouseDown(Qt::LeftButton, Qt::ControlModifier, 275, 295);
    form15->Image1MouseMove(Qt::ControlModifier, 100, 150);
    form15->Image1MouseUp(Qt::LeftButton, Qt::ControlModifier, 20, 20);
    for (int k = 0; k < 24; ++k) {
        const QPoint q = PixelOf(k);
        EXPECT_EQ(identList.IdentPointList[static_cast<std::size_t>(k)].Tick, q.x() <= 275 && q.y() <= 295) << k;
    }
    // Alt draws a circle of 120 pixels about the centre.
    form15->Image1MouseDown(Qt::LeftButton, Qt::AltModifier, 275, 295);
    form15->Image1MouseUp(Qt::LeftButton, Qt::AltModifier, 275 + 72, 295 + 96);
    for (int k = 0; k < 24; ++k) {
        const QPoint q = PixelOf(k);
        EXPECT_EQ(identList.IdentPointList[static_cast<std::size_t>(k)].Tick,
                  std::hypot(q.x() - 275.0, q.y() - 295.0) <= 120.0)
            << k;
    }
    // A rectangle over no point unticks every point: nothing to compute.
    form15->Image1MouseDown(Qt::LeftButton, Qt::ControlModifier, 2, 2);
    form15->Image1MouseUp(Qt::LeftButton, Qt::ControlModifier, 6, 6);
    EXPECT_EQ(Ticked(), 0);
    EXPECT_FALSE(form15->Button2->isEnabled());
    form15->SpeedButton1Click();
    EXPECT_EQ(Ticked(), 24);
}

TEST_F(LocalParamWindowTest, RightClickMovesTheCentre)
{
    Open();
    // 100 pixels right of the centre at R = 4 km: 1600 m towards smaller Y.
    form15->Image1MouseDown(Qt::RightButton, Qt::NoModifier, 375, 295);
    EXPECT_EQ(identList.IdentSelectionCentre.Y, kCentreY - 1600);
    EXPECT_EQ(identList.IdentSelectionCentre.X, kCentreX);
    EXPECT_EQ(identList.IdentSelectionCentre.H, settings.DefaultHeight);
    EXPECT_GT(identList.IdentSelectionCentre.B, 49.0L);
    // On a point: the point with its given values becomes the centre.
    const IdentPoint target = identList.IdentPointList[2];
    const QPoint p = PixelOf(2);
    form15->Image1MouseDown(Qt::RightButton, Qt::NoModifier, p.x(), p.y());
    EXPECT_EQ(identList.IdentSelectionCentre.X, target.X);
    EXPECT_EQ(identList.IdentSelectionCentre.B, target.B);
}

// Enter in the limit box of the check table, shown modally with its "Zavřít":
// the box takes the key, the grids are filled again for the limit and the
// window stays open.
TEST_F(LocalParamWindowTest, EnterInTheCheckTableLimitRefillsAndKeepsTheWindowOpen)
{
    Open();
    form15->Button2Click();
    form15->SpeedButton4Click();
    TForm16& table = *form16;
    TEmiStringGrid& grid = *table.Grids[0];
    const auto orange = [&grid](int row) {
        TCellAlignment alignment = caTopLeft;
        bool multiLine = false;
        CellPaint paint;
        grid.OnGetCellColor(grid, row, 10, 0, alignment, multiLine, paint);
        return paint.brush.color() == QColor(246, 128, 78);
    };
    struct Case {
        QString typed;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString limit;
    };
    const Case cases[] = {
        {u"0.02"_qs, Qt::Key_Return, Qt::NoModifier, u"0.02"_qs},
        {u"0.5"_qs, Qt::Key_Enter, Qt::KeypadModifier, u"0.5"_qs},
        {QString(), Qt::Key_Return, Qt::NoModifier, u"3"_qs},
    };
    for (const Case& c : cases) {
        table.FloatEdit1->SetText(c.typed);
        grid.SetCells(0, 1, u"x"_qs);  // only a refill writes the centre's number back
        EXPECT_TRUE(StaysOpenAfterKey(table, *table.FloatEdit1, ShownAs::Modal, c.key, c.modifiers)) << c.limit.toStdString();
        EXPECT_EQ(table.FloatEdit1->Text(), c.limit);
        EXPECT_EQ(grid.Cells(0, 1), u"0"_qs) << c.limit.toStdString();
        // The cells at or above the limit are marked, and only those.
        const double limit = c.limit.toDouble();
        int marked = 0;
        for (int row = 2; row < grid.RowCount(); ++row) {
            const bool over = grid.Cells(10, row).trimmed().toDouble() >= limit;
            EXPECT_EQ(orange(row), over) << "limit " << c.limit.toStdString() << ", row " << row;
            marked += over;
        }
        if (c.limit == u"0.02"_qs) {
            EXPECT_GT(marked, 0);
        }
    }
}

TEST_F(LocalParamWindowTest, ComputeCheckSaveAdoptAndSwitchOn)
{
    Open();
    form15->Button2Click();
    EXPECT_FALSE(form15->ParameterEdits[0]->Text().isEmpty());
    EXPECT_EQ(form15->ListBox1->count(), 18);
    EXPECT_TRUE(form15->ListBox2->item(form15->ListBox2->count() - 1)->text().endsWith(u" §§"_qs) ||
                form15->ListBox2->findItems(u" §§"_qs, Qt::MatchEndsWith).size() == 1);
    EXPECT_FALSE(form15->rsGraphicEdit10->Text().isEmpty());
    EXPECT_TRUE(form15->SpeedButton3->isEnabled());
    EXPECT_TRUE(form15->Button1->isEnabled());
    EXPECT_FALSE(form15->ProgressBar1->isVisible());
    EXPECT_EQ(localParams.LocalParamSets[5], localParamState.LastComputation.Sets[1]);

    // The rotations in arc seconds, labelled as such.
    const QString radians = form15->ParameterEdits[3]->Text();
    form15->CheckBox1->setChecked(true);
    form15->CheckBox1Click();
    EXPECT_NE(form15->ParameterEdits[3]->Text(), radians);
    const QString arcSecondsLabel = u"ex [\u2033]"_qs;
    EXPECT_EQ(form15->RotationLabels[0]->text(), arcSecondsLabel);
    form15->ComboBox1->setCurrentIndex(3);
    EXPECT_EQ(form15->ListBox1->count(), 18);

    // The check table: eight filled pages.
    form15->SpeedButton4Click();
    EXPECT_EQ(checkTableShown, 1);
    EXPECT_EQ(form16->Grids[0]->RowCount(), 1 + 1 + 18);
    EXPECT_EQ(form16->Grids[0]->Cells(0, 1), u"0"_qs);
    EXPECT_FALSE(form16->Summaries[0][2]->Text().isEmpty());
    form16->CheckBox3->setChecked(true);
    form16->CheckBox3Click();
    EXPECT_EQ(form16->Grids[0]->RowCount(), 1 + 1 + 24);
    form16->FloatEdit1->SetText(QString());
    int enter = Qt::Key_Return;
    form16->FloatEdit1KeyDown(enter);
    EXPECT_EQ(form16->FloatEdit1->Text(), u"3"_qs);

    // The sets into a file.
    platform.fileDialog.answers = {dir.file("brno")};
    form15->SpeedButton3Click();
    EXPECT_TRUE(std::filesystem::exists(dir.file("brno.lpf")));
    ASSERT_FALSE(platform.messageBox.shown.empty());
    EXPECT_EQ(platform.messageBox.shown.back().text, "Soubor lokálních parametrů brno.lpf byl uložen");

    // TForm17: adopt the computed sets and switch the S-JTSK mode on.
    TForm17 form17;
    form17.FormActivate();
    EXPECT_TRUE(form17.SpeedButton1->isEnabled());
    EXPECT_FALSE(form17.RadioButton2->isEnabled());
    form17.SpeedButton1Click();
    EXPECT_EQ(localParams.LocalParamSets[1], localParams.LocalParamSets[5]);
    EXPECT_EQ(form17.rsGraphicEdit1->Text(), u"aktuálně vypočtené parametry"_qs);
    EXPECT_TRUE(form17.RadioButton2->isEnabled());
    EXPECT_FALSE(form17.rsGraphicEdit9->Text().isEmpty());
    form17.RadioButton2->click();
    EXPECT_EQ(settings.LocalParamMode, 1);
    form17.show();
    form17.reject();  // Esc: only "OK" ends the window
    EXPECT_TRUE(form17.isVisible());
    form17.Button2Click();
    EXPECT_EQ(settings.SavedLocalParamMode, 1);
    EXPECT_FALSE(form17.isVisible());
    // Reopened after the main window put back another confirmed mode, the
    // buttons show the mode in force.
    settings.LocalParamMode = 0;
    form17.FormActivate();
    EXPECT_TRUE(form17.RadioButton1->isChecked());

    // And a set from the file written above.
    platform.fileDialog.answers = {dir.file("brno.lpf")};
    form17.Button1Click();
    EXPECT_EQ(form17.rsGraphicEdit1->Text(), u"brno.lpf"_qs);
    EXPECT_FALSE(localParamState.ComputedSetsActive);
    EXPECT_NEAR(localParams.LocalParamSets[2].tx, localParams.LocalParamSets[6].tx, 1e-9L);
}

TEST_F(LocalParamWindowTest, PointsOnALineAreRefusedWithControlsBack)
{
    std::vector<IdentBinPoint> line;
    for (int i = 0; i < 6; ++i)
        line.push_back(LocalShiftPoint(i, kCentreX + 300 * i, kCentreY + 200 * i, 1));
    for (IdentBinPoint& p : line)
        p.record.h = 450;
    for (int i = 0; i < 5; ++i)  // the same point five times
        line.push_back(LocalShiftPoint(50, kCentreX - 1000, kCentreY, 1));
    WriteIdentBin(dir.file("Ident.bin"), line);
    Open();
    form15->SpeedButton2Click();
    for (int k = 6; k < 11; ++k)
        form15->CheckListBox1->item(k)->setCheckState(Qt::Checked);
    const LocalParamSet before = localParams.LocalParamSets[5];
    platform.messageBox.shown.clear();
    form15->Button2Click();
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_NE(platform.messageBox.shown[0].text.find("nelze parametry určit"), std::string::npos);
    EXPECT_EQ(localParams.LocalParamSets[5], before);
    EXPECT_TRUE(form15->ParameterEdits[0]->Text().isEmpty());
    EXPECT_TRUE(form15->Button2->isEnabled());
    EXPECT_TRUE(form15->Button1->isEnabled());
    EXPECT_FALSE(form15->SpeedButton3->isEnabled());
}

TEST_F(LocalParamWindowTest, RadiusZeroAndAMissingDatabaseAreReported)
{
    form15->FloatEdit3->SetText(u"0"_qs);
    Open();
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].text, "Max. vzdálenost musí být číslo větší než 0 km");
    EXPECT_EQ(form15->CheckListBox1->count(), 0);

    form15->FloatEdit3->SetText(u"4"_qs);
    environment.IdentBinPath = dir.file("none.bin").string();
    form15->Button3Click();
    ASSERT_EQ(platform.messageBox.shown.size(), 2u);
    EXPECT_FALSE(platform.messageBox.shown[1].text.empty());
    EXPECT_EQ(form15->CheckListBox1->count(), 0);
    EXPECT_FALSE(form15->Button2->isEnabled());
}

TEST_F(LocalParamWindowTest, KeysSwitchWindowsOnlyWithShiftAlone)
{
    int mainShown = 0, mapShown = 0;
    form15->Links.ShowMainWindow = [&] { ++mainShown; };
    form15->Links.SwitchToMapView = [&] { ++mapShown; return true; };
    form15->FormKeyDown(Qt::Key_U, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(mainShown, 0);
    form15->FormKeyDown(Qt::Key_U, Qt::ShiftModifier);
    EXPECT_EQ(mainShown, 1);
    form15->FormKeyDown(Qt::Key_M, Qt::ShiftModifier);
    EXPECT_EQ(mapShown, 1);
    // Typed into the list, the key still reaches the window first.
    QTest::keyClick(form15->CheckListBox1, Qt::Key_U, Qt::ShiftModifier);
    EXPECT_EQ(mainShown, 2);
}

TEST_F(LocalParamWindowTest, MapEntryPointsAndReopening)
{
    Open();
    std::vector<bool> selection(24, false);
    selection[1] = selection[2] = selection[3] = selection[4] = true;
    localParamState.SetsBelongToTicks = true;
    form15->ApplyIdentSelection(selection);
    EXPECT_EQ(Ticked(), 4);
    EXPECT_FALSE(localParamState.SetsBelongToTicks);
    EXPECT_TRUE(form15->Button2->isEnabled());

    SelectionFrameRecord& frame = selectionFrames.IdentSelectionFrame;
    frame.Active = true;
    frame.Kind = kFrameCircle;
    frame.CentreX = kCentreX + 1000;
    frame.CentreY = kCentreY;
    frame.DistanceKm = 1.5L;
    form15->LoadIdentPointsForUserFrame();
    EXPECT_EQ(form15->FloatEdit3->Text(), u"1.500"_qs);
    EXPECT_EQ(identList.IdentSelectionCentre.X, kCentreX + 1000);
    for (const IdentPoint& p : identList.IdentPointList)
        EXPECT_LE(p.Distance, 1500.0L);

    // Reopened from the main window after a new result: the frame is dropped
    // and the list rebuilt around the new point with the default radius.
    form15->FormClose();
    flags.IdentListOutdated = true;
    Open();
    EXPECT_FALSE(frame.Active);
    EXPECT_EQ(form15->FloatEdit3->Text(), u"4.000"_qs);
    EXPECT_EQ(identList.IdentPointList.size(), 24u);
    EXPECT_FALSE(flags.IdentListOutdated);

    // Kept points (Ctrl+G): the list stays although the result is new.
    form15->FormClose();
    form15->SpeedButton2Click();
    flags.IdentListOutdated = true;
    Open(true);
    EXPECT_EQ(Ticked(), 0);
}

TEST_F(LocalParamWindowTest, IdentifiedPointsFileRoundTripThroughTheWindow)
{
    Open();
    form15->SpeedButton2Click();
    for (int k : {0, 1, 2, 4, 5})
        form15->CheckListBox1->item(k)->setCheckState(Qt::Checked);
    platform.fileDialog.answers = {dir.file("vyber.idb")};
    form15->SpeedButton6Click();
    platform.fileDialog.answers = {dir.file("vyber.idb")};
    form15->SpeedButton5Click();
    EXPECT_EQ(form15->CheckListBox1->count(), 5);
    EXPECT_EQ(Ticked(), 5);
    EXPECT_TRUE(flags.IdentListOutdated);
    EXPECT_EQ(form15->rsGraphicEdit1->Text(), u"5"_qs);
}

} // namespace
} // namespace zx::test
