// "Nastavení symbolu, barvy a velikosti bodů": OK writes the style and the
// view redraws only its foreground; Storno changes nothing.
#include "tests/maps_ui/map_window_fixture.h"

#include "maps/ui/point_style_dialog.h"
#include "widgets/grad_btn.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>

#include <functional>

namespace zx::test {
namespace {

TEST_F(MapWindowTest, PointStyleOkWritesTheStyleOfTheMapType)
{
    ShowPragueInMap();
    pointStyleDialog.PointStyleSet = 2;
    pointStyleDialog.PointStyleMapType = 8;
    TForm45 dialog;
    dialog.ShowPointStyleDialog();
    EXPECT_EQ(dialog.ComboBox1->currentText(), QStringLiteral("5"));
    EXPECT_EQ(dialog.ComboBox2->currentIndex(), 12);
    EXPECT_EQ(dialog.ComboBox2->count(), 13);
    platform.colourDialog.answers = {RGBColor(0, 200, 0)};
    dialog.GradBtn1Click();
    EXPECT_EQ(platform.colourDialog.shown.at(0), RGBColor(0, 0, 128));
    dialog.ComboBox1->setCurrentIndex(4);
    dialog.ComboBox2->setCurrentIndex(0);
    dialog.CheckBox2->setChecked(true);
    dialog.Button1Click();
    EXPECT_TRUE(pointStyleDialog.PointStyleAccepted);
    EXPECT_EQ(pointStyleDialog.PointStyleColour, RGBColor(0, 200, 0));
    EXPECT_EQ(pointStyles.ComputedPointColourByMapType[8], RGBColor(0, 200, 0));
    EXPECT_EQ(pointStyles.ComputedPointSizeByMapType[8], 7);
    EXPECT_EQ(pointStyles.ComputedPointShapeByMapType[8], 1);
    EXPECT_EQ(pointStyles.ComputedPointShapeByMapType[0], 13);
    EXPECT_FALSE(mapState.ComputedPointsVisible);
}

TEST_F(MapWindowTest, PointStyleStornoChangesNothing)
{
    ShowPragueInMap();
    const PointStyleTables before = pointStyles;
    pointStyleDialog.PointStyleSet = 1;
    pointStyleDialog.PointStyleMapType = 3;
    TForm45 dialog;
    dialog.ShowPointStyleDialog();
    dialog.ComboBox1->setCurrentIndex(9);
    dialog.CheckBox1->setChecked(true);
    dialog.Button2Click();
    EXPECT_FALSE(pointStyleDialog.PointStyleAccepted);
    EXPECT_EQ(pointStyles.IdentPointSizeByMapType, before.IdentPointSizeByMapType);
    EXPECT_TRUE(mapState.ComputedPointsVisible);
}

// The computed-point style button opens the dialog; while it is up, step
// looks at it and closes it.
void WithStyleDialog(TForm22& form22, const std::function<void(TForm45&)>& step)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TForm45*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        step(*dialog);
        if (dialog->isVisible())
            dialog->Button2Click();
    });
    form22.GradBtn1->OnClick();
    EXPECT_TRUE(seen);
}

// Points hidden by the key or by the dialog's box stay hidden when the
// dialog is opened again only to change their colour; "pro všechny mapy"
// stays as it was left.
TEST_F(MapWindowTest, HiddenComputedPointsStayHiddenAtTheNextStyleOk)
{
    const struct {
        const char* name;
        std::function<void()> hide;
    } cases[] = {
        {"Ctrl+A", [this] { QTest::keyClick(form22.get(), Qt::Key_A, Qt::ControlModifier); }},
        {"nevykreslovat",
         [this] {
             WithStyleDialog(*form22, [](TForm45& d) {
                 d.CheckBox2->setChecked(true);
                 d.CheckBox1->setChecked(true);
                 d.Button1Click();
             });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowPragueInMap();
        const QColor pointColour = Pixel2(392, 300);
        c.hide();
        ASSERT_FALSE(mapState.ComputedPointsVisible);
        EXPECT_NE(Pixel2(392, 300), pointColour);
        platform.colourDialog.answers = {RGBColor(0, 200, 0)};
        WithStyleDialog(*form22, [](TForm45& d) {
            EXPECT_TRUE(d.CheckBox2->isChecked());
            d.GradBtn1Click();
            d.Button1Click();
        });
        EXPECT_EQ(pointStyles.ComputedPointColourByMapType[8], RGBColor(0, 200, 0));
        EXPECT_FALSE(mapState.ComputedPointsVisible);
        EXPECT_NE(Pixel2(392, 300), QColor(0, 200, 0));
        pointStyles = PointStyleTables{};
    }
    // The box ticked by the second case is still ticked.
    WithStyleDialog(*form22, [](TForm45& d) { EXPECT_TRUE(d.CheckBox1->isChecked()); });
}

TEST_F(MapWindowTest, HiddenComputedPointsKeepTheirNames)
{
    ShowPragueInMap();
    form22->CheckBox1->click();
    const QImage withPoint = form22->Image2->Picture.copy();
    mapState.ComputedPointsVisible = false;
    form22->RefreshForeground();
    EXPECT_NE(Pixel2(392, 300), QColor(0, 0, 128));
    // The name stays below the point.
    bool nameInk = false;
    for (int y = 305; y < 325 && !nameInk; ++y)
        for (int x = 400; x < 460 && !nameInk; ++x)
            nameInk = Pixel2(x, y) == QColor(0, 0, 0);
    EXPECT_TRUE(nameInk);
    EXPECT_NE(form22->Image2->Picture, withPoint);
}

} // namespace
} // namespace zx::test
