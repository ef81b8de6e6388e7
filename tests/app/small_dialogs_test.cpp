/*
 * Tests small dialogs against global states that StateResetTest resets around each case. The
 * dialogs are the orientation map in show and pick modes, the info-coordinates choice, the video
 * guide list and the contact link. The orientation window draws a marker into its picture and
 * blinks it on a timer that the test advances by hand. Picks land in orientationMap. Each dialog
 * is built on the stack, so its timer and widgets end with the test.
 */
#include "app/contact_window.h"
#include "app/info_coord_window.h"
#include "app/orientation_window.h"
#include "app/video_guide_window.h"

#include "app/logic/info_coord_state.h"
#include "app/logic/orientation_map.h"
#include "core/settings.h"
#include "tests/support/fake_platform.h"
#include "tests/support/state_reset.h"
#include "widgets/url_label.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zx {
namespace {

using namespace Qt::StringLiterals;

// The template arguments list the global states reset around each test.
class SmallDialogs : public test::StateResetTest<settings, environment, flags, orientationMap, infoCoords> {
protected:
    test::FakePlatform platform;
};

// Prague, pixel (213, 170) of the map.
constexpr long double kPragueX = 1043000.0L, kPragueY = 743000.0L;

TEST_F(SmallDialogs, OrientationMarkerBlinksAndLeavesNoTrace)
{
    settings.AnimateOrientationPoint = true;
    TForm3 form;
    const QImage clean = form.Picture();
    form.PrepareShowMode(kPragueX, kPragueY);
    EXPECT_TRUE(form.Panel1->isHidden());
    // The marker centre sits at pixel (213, 170), and 8 pixels to the right lies outside its
    // radius.
    EXPECT_EQ(form.Picture().pixelColor(213, 170), QColor(255, 0, 0));
    EXPECT_NE(form.Picture().pixelColor(213 + 8, 170), QColor(255, 0, 0)) << "a marker of radius 5";
    // The kept rectangle reaches 20 pixels from (213, 170) each way, from 193 to 233 and from 150
    // to 190, wider than the drawn marker.
    EXPECT_EQ(orientationMap.MarkerRect, (OrientationRect{193, 150, 233, 190}));

    // Each Advance(600) flips the blink phase: after one step the picture is clean again, and
    // after two the marker is back.
    platform.timers.Advance(600);
    EXPECT_TRUE(orientationMap.OrientationBlinkPhase);
    EXPECT_EQ(form.Picture(), clean) << "marker hidden";
    platform.timers.Advance(600);
    EXPECT_EQ(form.Picture().pixelColor(213, 170), QColor(255, 0, 0)) << "marker back";

    // Button1 restores the clean picture, clears the blink phase, marks the pick as cancelled and
    // stops the timer.
    form.Button1Click();
    EXPECT_EQ(form.Picture(), clean);
    EXPECT_FALSE(orientationMap.OrientationBlinkPhase);
    EXPECT_TRUE(orientationMap.OrientationPickCancelled);
    platform.timers.Advance(1200);
    EXPECT_EQ(form.Picture(), clean) << "the timer stopped";
}

TEST_F(SmallDialogs, OrientationPointOutsideThePicture)
{
    TForm3 form;
    const QImage clean = form.Picture();
    // This point maps to pixel (0, 0), which the window treats as outside its map section. It
    // shows the panel message instead of a marker.
    form.PrepareShowMode(893271.0L, 933826.0L);  // pixel (0, 0)
    EXPECT_FALSE(form.Panel1->isHidden());
    EXPECT_EQ(form.Label1->text(), u"BOD LEŽÍ MIMO VÝŘEZ MAPY"_s);
    EXPECT_EQ(form.Picture(), clean);
    form.Button1Click();
    EXPECT_TRUE(form.Panel1->isHidden());
}

TEST_F(SmallDialogs, OrientationPick)
{
    TForm3 form;
    // Pick mode takes a caption, the message for points outside the country, the cancel button
    // text and the zoom choices.
    form.PreparePickMode("Nový střed mapy", "BOD LEŽÍ MIMO ÚZEMÍ ČR", "Storno", {"12", "14", "16"});
    EXPECT_FALSE(form.ComboBox2->isHidden());
    form.ComboBox2->setCurrentIndex(1);
    // The corner pixel gives 893271, 933826, which lies outside the republic, so the window stays
    // open and the pick counts as cancelled.
    form.Image1MouseDown(0, 0);
    EXPECT_EQ(orientationMap.OrientationPickX, 893271);
    EXPECT_EQ(orientationMap.OrientationPickY, 933826);
    EXPECT_FALSE(form.Panel1->isHidden()) << "outside the republic: the window stays";
    EXPECT_TRUE(orientationMap.OrientationPickCancelled);

    // Zoom index 1 of the list is 14. The pick at Prague's pixel is accepted and comes back within
    // 900 of Prague's coordinates.
    form.Image1MouseDown(213, 170);
    EXPECT_FALSE(orientationMap.OrientationPickCancelled);
    EXPECT_EQ(orientationMap.OrientationPickZoom, 14);
    EXPECT_NEAR(orientationMap.OrientationPickY, 743000, 900);
    EXPECT_NEAR(orientationMap.OrientationPickX, 1043000, 900);
    EXPECT_EQ(form.result(), QDialog::Accepted);

    // Clicks in show mode pick nothing.
    orientationMap = OrientationMapState{};
    form.PrepareShowMode(kPragueX, kPragueY);
    form.Image1MouseDown(213, 170);
    // A zero X shows the click wrote nothing.
    EXPECT_EQ(orientationMap.OrientationPickX, 0);
}

TEST_F(SmallDialogs, InfoCoordinatesChangeOnlyWithOk)
{
    TForm57 form;
    // Closing without OK leaves the default system 1. OK stores the indexes shifted by one: 2
    // becomes 3 and 3 becomes 4.
    form.ComboBox1->setCurrentIndex(2);
    form.ComboBox2->setCurrentIndex(3);
    form.close();
    EXPECT_EQ(infoCoords.InfoPlaneSystem, 1);
    form.Button1Click();
    EXPECT_EQ(infoCoords.InfoPlaneSystem, 3);
    EXPECT_EQ(infoCoords.InfoGeoDatum, 4);
}

TEST_F(SmallDialogs, VideoGuides)
{
    environment.ProgramDir = "/opt/zemetrax";
    TForm50 form;
    // Twenty guides, so index 19 is the last one and opens 20.avi in the Pruvodci folder under the
    // program directory.
    EXPECT_EQ(form.ComboBox1->count(), 20);
    EXPECT_EQ(form.Memo1->toPlainText().split(u'\n').size(), 9);
    form.ComboBox1->setCurrentIndex(19);
    form.ComboBox1Change();
    form.BitBtn1Click();
    ASSERT_EQ(platform.urlOpener.opened.size(), 1u);
    EXPECT_EQ(platform.urlOpener.opened[0], "/opt/zemetrax/Pruvodci/20.avi");
}

TEST_F(SmallDialogs, ContactLinkIsAMailAddress)
{
    TForm5 form;
    // The link must be a mailto whose address ends with the label's shown text.
    EXPECT_TRUE(form.URLLabel1->URL.startsWith(u"mailto:"_s));
    EXPECT_TRUE(form.URLLabel1->URL.endsWith(form.URLLabel1->text()));
}

} // namespace
} // namespace zx
