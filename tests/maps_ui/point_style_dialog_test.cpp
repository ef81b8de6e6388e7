// "Nastavení symbolu, barvy a velikosti bodů": OK writes the style and the
// view redraws only its foreground; Storno changes nothing.
#include "tests/maps_ui/map_window_fixture.h"

#include "maps/ui/point_style_dialog.h"
#include "widgets/grad_btn.h"

#include <QCheckBox>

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
