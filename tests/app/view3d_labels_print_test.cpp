// The 3D view's labels through the label dialogs and its "Tisk" through the
// picture print preview, wired as the program wires them.
#include "tests/app/subsystem_windows.h"

#include "app/view3d_install.h"
#include "mapdata/label_sets.h"
#include "mapdata/ui/map_data_windows.h"
#include "platform/qt/wheel_hook.h"
#include "terrain/ui/view3d_window.h"
#include "tests/support/fake_platform.h"
#include "tests/support/print_footer_pixels.h"
#include "tests/support/temp_dir.h"
#include "tests/widgets/print_test_pdf.h"
#include "widgets/print_printer.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace zx::test {
namespace {

// Labels in these tests get this background, so counting pure magenta pixels measures how much of
// a label was drawn.
constexpr std::uint32_t kMagenta = 0xFF00FF;  // no height colour is this

// Counts pixels exactly equal to pure magenta. Both edges of the area are included, since QRect's
// right() and bottom() are inclusive: a 100x40 area covers at most 4000 pixels.
int MagentaPixels(const QImage& picture, QRect area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += picture.pixelColor(x, y) == QColor(255, 0, 255);
    return n;
}

// A label on a magenta background around (x, y), as the dialog would leave it.
void StandLabel(int x, int y, const char* text, bool anchored = false)
{
    // BeginLabel opens a slot at (x, y) and the fields are written at index LabelCount. The first
    // test shows a single label landing at index 1, so slots count from one. ASSERT_TRUE returns
    // from this function early when no slot is given.
    LabelSet& set = labelSets.View3DLabels();
    ASSERT_TRUE(BeginLabel(set, x, y));
    const auto k = static_cast<std::size_t>(set.LabelCount);
    set.Labels.Text[k] = text;
    set.Labels.Background[k] = kMagenta;
    set.Labels.Anchored[k] = anchored;
    CompleteLabel(set, 0.0L, 0.0L);
}

// Members are built in declaration order: the PDF device needs the temporary folder, and
// MapDataWindows gets the device's address. The window is destroyed first, before the dialogs it
// is wired to.
class View3DLabelsAndPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Label sets are program-wide, so they are reset both before the window opens and after
        // each test.
        ResetSubsystemWindowStates();
        window = TerrainViewOfThePoint(dir.path());
        // A reference dynamic_cast throws std::bad_cast, not a null pointer, if the helper gives
        // any other window.
        form47 = &dynamic_cast<TForm47&>(*window);
        InstallView3DLabelsAndPrint(*form47, windows);
    }
    void TearDown() override { ResetSubsystemWindowStates(); }

    // Clicks at widget coordinates of the view's image, the gesture that opens the label dialog.
    void CtrlRightClick(QPoint at) { QTest::mouseClick(form47->Image1, Qt::RightButton, Qt::ControlModifier, at); }

    FakePlatform platform;
    TempDir dir;
    PdfPrinterDevice pdf{QString::fromStdString(dir.file("pohled.pdf").string()), 150};
    MapDataWindows windows{&pdf};
    std::unique_ptr<QWidget> window;
    TForm47* form47 = nullptr;
};

TEST_F(View3DLabelsAndPrint, CtrlRightClickWritesAConfirmedLabelWhereItWasClicked)
{
    EXPECT_TRUE(form47->SpeedButton19->isEnabled());
    EXPECT_TRUE(form47->BitBtn1->isEnabled());
    const QRect around(150, 120, 100, 40);
    // Precondition: the rendered terrain holds no magenta here, so every magenta pixel counted
    // later belongs to the label.
    ASSERT_EQ(MagentaPixels(form47->Picture(), around), 0);

    TForm48& dialog = windows.form48;
    // Queues the fake colour dialog's answer so that the background chosen in the dialog comes out
    // magenta.
    platform.colourDialog.answers.push_back(kMagenta);
    // Runs in place of the modal loop: fills the dialog and confirms it with Button3.
    dialog.ShowModally = [&] {
        EXPECT_EQ(dialog.CheckBox2, nullptr);  // never anchored
        dialog.Edit1->setText(QStringLiteral("Sněžka"));
        dialog.TransparentButton1Click();
        dialog.Button3->click();
    };
    CtrlRightClick({200, 140});
    const LabelSet& set = labelSets.View3DLabels();
    ASSERT_EQ(set.LabelCount, 1);
    // The stored position is the click's pixel itself, at index 1 for the first label.
    EXPECT_EQ(set.Labels.PixelX[1], 200);
    EXPECT_EQ(set.Labels.PixelY[1], 140);
    EXPECT_TRUE(set.Labels.Visible[1]);
    EXPECT_FALSE(set.Labels.Anchored[1]);
    EXPECT_TRUE(set.LabelsOn);
    EXPECT_TRUE(set.LabelsDrawn);
    const int drawn = MagentaPixels(form47->Picture(), around);
    EXPECT_GT(drawn, 100);
    // Centred on the click, its base line at the click's row.
    EXPECT_EQ(MagentaPixels(form47->Picture(), QRect(150, 141 + 5, 100, 10)), 0);

    // A new rendering writes it again.
    form47->Button3->click();
    // Re-rendering draws the label again with exactly the same pixel count, so it is kept in the
    // set and not only painted once.
    EXPECT_EQ(MagentaPixels(form47->Picture(), around), drawn);
}

TEST_F(View3DLabelsAndPrint, StornoAndTheFiftiethLabelLeaveThePictureAlone)
{
    // A deep copy, so that the comparison below sees the picture as it was before the click.
    const QImage before = form47->Picture().copy();
    int shown = 0;
    windows.form48.ShowModally = [&] {
        ++shown;
        windows.form48.Edit1->setText(QStringLiteral("nic"));
        windows.form48.Button1->click();
    };
    CtrlRightClick({300, 300});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(labelSets.View3DLabels().LabelCount, 0);
    EXPECT_FALSE(labelSets.View3DLabels().LabelsOn);
    EXPECT_EQ(form47->Picture(), before);

    // Filling the set through StandLabel skips the dialog. At capacity the next Ctrl+right click
    // must not open the dialog at all.
    for (int i = 0; i < kLabelCapacity; ++i)
        StandLabel(10 + i, 10, "");
    CtrlRightClick({300, 300});
    EXPECT_EQ(shown, 1);  // the press is ignored
    EXPECT_EQ(labelSets.View3DLabels().LabelCount, kLabelCapacity);
}

TEST_F(View3DLabelsAndPrint, LabelListHidesALabelOnOkAndKeepsItOnStorno)
{
    StandLabel(200, 140, "Praděd");
    StandLabel(500, 400, "mapový", true);  // anchored labels belong to the maps
    form47->Button3->click();
    const QRect first(150, 120, 100, 40), second(450, 380, 100, 40);
    ASSERT_GT(MagentaPixels(form47->Picture(), first), 100);
    // The anchored label is in the set but is not drawn in the 3D picture.
    EXPECT_EQ(MagentaPixels(form47->Picture(), second), 0);

    TForm46& list = windows.form46;
    list.ShowModally = [&] {
        EXPECT_EQ(list.LabelListSet, 3);
        // Both labels are listed, the anchored one included.
        EXPECT_EQ(list.CheckListBox1->count(), 2);
        list.CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
        // Button2 closes as Storno, so the unchecked state must not reach the label. Button1 below
        // is the confirming button.
        list.Button2->click();
    };
    form47->SpeedButton19->click();
    EXPECT_TRUE(labelSets.View3DLabels().Labels.Visible[1]);
    EXPECT_GT(MagentaPixels(form47->Picture(), first), 100);

    list.ShowModally = [&] {
        list.CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
        list.Button1->click();
    };
    form47->SpeedButton19->click();
    EXPECT_FALSE(labelSets.View3DLabels().Labels.Visible[1]);
    EXPECT_EQ(MagentaPixels(form47->Picture(), first), 0);
}

TEST_F(View3DLabelsAndPrint, TiskPrintsThePictureWithItsLabelsAndFooterOnOnePage)
{
    StandLabel(200, 140, "Sněžka");
    form47->Button3->click();
    const QImage shown = form47->Picture().copy();
    // The map window's wheel hook, as it stands when the view is opened from a map.
    QWidget mapWindow;
    // A hook that swallows every wheel event, installed as the current one while the print runs.
    platform::WheelHook mapHook(mapWindow, [](QObject*, QWheelEvent&) { return true; });
    mapHook.Install();

    QImage previewed;
    QString title;
    windows.form41.ShowModally = [&] {
        // The picture is captured inside the preview, before BitBtn1Click prints and the preview
        // goes away.
        previewed = windows.form41.PreviewPicture();
        title = windows.form41.PrintPreview->PrintJobTitle;
        windows.form41.BitBtn1Click();
    };
    form47->BitBtn1->click();
    EXPECT_EQ(title, "Vizualizace3D");
    EXPECT_EQ(form47->Picture(), shown);  // the footer only on the printed copy
    ASSERT_EQ(previewed.size(), shown.size());
    EXPECT_GT(MagentaPixels(previewed, QRect(150, 120, 100, 40)), 100);
    // The footer is looked for in the right half of the bottom 14 rows, leaving 20 pixels at the
    // edge. For an 800-pixel-wide picture that is x 400, width 380.
    const FooterPixels footer = PrintFooterPixels(
        previewed, shown, QRect(previewed.width() / 2, previewed.height() - 14, previewed.width() / 2 - 20, 14));
    EXPECT_GT(footer.covered, 20);
    EXPECT_EQ(footer.stray, 0);
    // After the preview, no wheel hook is current any more.
    EXPECT_EQ(platform::WheelHook::Current(), nullptr);

    EXPECT_TRUE(platform.messageBox.shown.empty());
    const QString file = QString::fromStdString(dir.file("pohled.pdf").string());
    // The print went to the PDF device set up in the fixture, which must hold a single A4
    // landscape page.
    ExpectOneA4LandscapePage(file);
}

} // namespace
} // namespace zx::test
