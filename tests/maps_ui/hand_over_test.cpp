// Shift + right press on a map picture: the main window takes the point on
// its S-JTSK page and converts it.
#include "tests/maps_ui/map_window_fixture.h"

#include "app/logic/main_state.h"
#include "tests/support/fake_services.h"

#include <QCheckBox>
#include <QRadioButton>

namespace zx::test {
namespace {

TEST_F(MapWindowTest, ShiftRightHandsThePointToTheMainWindow)
{
    ShowPragueInMap();
    form->CheckBox12->setChecked(true);
    form->RadioButton1->click();
    // 100 pixels left of and above the centre at 4 m per pixel.
    QTest::mousePress(form22->Image2, Qt::RightButton, Qt::ShiftModifier, QPoint(500, 200));
    EXPECT_EQ(Text(form->FloatEdit8), "739600.000");
    EXPECT_EQ(Text(form->FloatEdit9), "1044600.000");
    EXPECT_EQ(Text(form->FloatEdit13), "450.000");
    EXPECT_FALSE(form->CheckBox12->isChecked());
    EXPECT_TRUE(form->RadioButton2->isChecked());
    EXPECT_TRUE(form->Panel2->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Panel1->isVisibleTo(form.get()));
    EXPECT_EQ(mainState.CurrentJtskX, 1044600.0L);
    EXPECT_EQ(mainState.CurrentJtskY, 739600.0L);
}

TEST_F(MapWindowTest, HandOverTakesTheTerrainHeight)
{
    ShowPragueInMap();
    FakeTerrain terrain;
    terrain.height = 321.25L;
    environment.SrtmPresent = true;
    QTest::mousePress(form22->Image2, Qt::RightButton, Qt::ShiftModifier, QPoint(400, 300));
    EXPECT_EQ(Text(form->FloatEdit13), "321.250");
    ASSERT_EQ(terrain.calls.size(), 1u);
    EXPECT_TRUE(terrain.calls[0].byJtsk);
    // Exactly 0 from the grid means no height there.
    terrain.height = 0.0L;
    QTest::mousePress(form22->Image2, Qt::RightButton, Qt::ShiftModifier, QPoint(400, 300));
    EXPECT_EQ(Text(form->FloatEdit13), "450.000");
}

TEST_F(MapWindowTest, OtherPressesHandNothingOver)
{
    ShowPragueInMap();
    const std::string before = Text(form->FloatEdit8);
    QTest::mousePress(form22->Image2, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(500, 200));
    QTest::mousePress(form22->Image2, Qt::LeftButton, Qt::ShiftModifier, QPoint(500, 200));
    QTest::mousePress(form22->Image2, Qt::MiddleButton, Qt::ShiftModifier, QPoint(500, 200));
    EXPECT_EQ(Text(form->FloatEdit8), before);
}

} // namespace
} // namespace zx::test
