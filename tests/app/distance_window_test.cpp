/*
 * Drives the two-point distance window TForm21 as a user would. Coordinates are typed into its
 * edits, Button2Click computes, and checkboxes, radio buttons and tabs choose what rsGraphicEdit1
 * and Label11 show. The fake platform stands in for the message box and the clipboard, so refusals
 * are read from its list of shown messages. Plane input goes through the second page and
 * geographic input through the decimal-format fields. The profile button's state depends on
 * environment.SrtmPresent and on whether the ShowPointProfile hook is set; the hooks let tests see
 * what a click would ask for.
 */
#include "app/distance_window.h"

#include "core/settings.h"
#include "platform/text_qt.h"
#include "tests/support/fake_platform.h"
#include "tests/support/state_reset.h"
#include "widgets/float_edit.h"
#include "widgets/page_control98.h"
#include "widgets/rs_graphic_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace zx {
namespace {

using namespace Qt::StringLiterals;

class DistanceWindow : public test::StateResetTest<settings, environment> {
protected:
    // Fills the first and second points' Y and X, then shows page 1, whose values the next
    // computation uses.
    static void TypePlane(TForm21& form, const char* y1, const char* x1, const char* y2, const char* x2)
    {
        form.FloatEdit21->setText(QString::fromLatin1(y1));
        form.FloatEdit22->setText(QString::fromLatin1(x1));
        form.FloatEdit27->setText(QString::fromLatin1(y2));
        form.FloatEdit28->setText(QString::fromLatin1(x2));
        form.PageControl981->ClickTab(1);
    }

    // Selects the decimal format, then fills GeoEdit(3, point, coordinate, 0), where point is 0 or
    // 1 and coordinate 0 is latitude and 1 is longitude.
    static void TypeDecimal(TForm21& form, const char* lat1, const char* lon1, const char* lat2, const char* lon2)
    {
        form.RadioButton32->click();
        form.GeoEdit(3, 0, 0, 0)->setText(QString::fromLatin1(lat1));
        form.GeoEdit(3, 0, 1, 0)->setText(QString::fromLatin1(lon1));
        form.GeoEdit(3, 1, 0, 0)->setText(QString::fromLatin1(lat2));
        form.GeoEdit(3, 1, 1, 0)->setText(QString::fromLatin1(lon2));
    }

    test::FakePlatform platform;
};

TEST_F(DistanceWindow, IdenticalPointsGiveZero)
{
    TForm21 form;
    TypeDecimal(form, "50.1", "14.5", "50.1", "14.5");
    form.Button2Click();
    ASSERT_TRUE(platform.messageBox.shown.empty());
    // Kilometres show with six decimals in a ten-character field; checking CheckBox1 switches to
    // metres with three decimals.
    EXPECT_EQ(form.rsGraphicEdit1->Text(), u"  0.000000"_s);
    EXPECT_EQ(form.Label11->text(), u"km"_s);
    form.CheckBox1->click();
    EXPECT_EQ(form.rsGraphicEdit1->Text(), u"     0.000"_s);
    EXPECT_EQ(form.Label11->text(), u"m"_s);
    // The other distance between identical points is zero as well.
    form.RadioButton2->click();
    EXPECT_EQ(form.rsGraphicEdit1->Text(), u"     0.000"_s);
}

TEST_F(DistanceWindow, PlanePointsHundredMetresApart)
{
    TForm21 form;
    // The two points differ by 100 in X only.
    TypePlane(form, "600000", "1100000", "600000", "1100100");
    EXPECT_EQ(form.RadioButton1->text(), u"na elipsoidu Bessel"_s);
    form.CheckBox1->setChecked(true);
    form.RadioButton2->setChecked(true);
    form.Button2Click();
    ASSERT_TRUE(platform.messageBox.shown.empty());
    EXPECT_EQ(form.rsGraphicEdit1->Text(), u"   100.000"_s);
    // The plane distance is the plain coordinate difference, 100.
    EXPECT_NEAR(static_cast<double>(form.PlaneDistance), 100.0, 1e-9);
    // The Křovák scale there differs from 1 by about a ten-thousandth.
    EXPECT_NE(static_cast<double>(form.GeodesicDistance), 100.0);
    EXPECT_NEAR(static_cast<double>(form.GeodesicDistance), 100.0, 0.02);
    EXPECT_EQ(form.Point2X, 1100100.0L);
    // Switching to the ellipsoid distance changes the text, because the geodesic value is not
    // exactly 100.
    form.RadioButton1->click();
    EXPECT_NE(form.rsGraphicEdit1->Text(), u"   100.000"_s);
}

// A refused input leaves no distance on screen: the last one would read as
// the result of the values now typed.
TEST_F(DistanceWindow, RefusedInputClearsTheLastResultAndDisablesTheProfile)
{
    environment.SrtmPresent = true;
    TForm21 form;
    // Setting the hook is what enables the button below; its false result is never asked for here.
    form.ShowPointProfile = [](long double, long double, long double, long double) { return false; };
    TypePlane(form, "600000", "1100000", "600000", "1100100");
    form.Button2Click();
    EXPECT_TRUE(form.SpeedButton24->isEnabled());
    ASSERT_FALSE(form.rsGraphicEdit1->Text().isEmpty());

    struct Case {
        const char* y1;
        const char* message;
    };
    // A value outside the accepted range and an empty field, each with its own message.
    const Case cases[] = {
        {"5600000", "Hodnoty mimo povolený rozsah"},  // an S-JTSK/05 value
        {"", "Chybné nebo chybějící hodnoty"},
    };
    for (const Case& c : cases) {
        platform.messageBox.shown.clear();
        // Only the first Y changes; the other three fields keep their valid values.
        form.FloatEdit21->setText(QString::fromLatin1(c.y1));
        form.Button2Click();
        ASSERT_EQ(platform.messageBox.shown.size(), 1u) << c.y1;
        EXPECT_EQ(platform.messageBox.shown[0].text, c.message);
        EXPECT_EQ(platform.messageBox.shown[0].icon, platform::MessageIcon::Critical);
        EXPECT_FALSE(form.SpeedButton24->isEnabled());
        EXPECT_TRUE(form.rsGraphicEdit1->Text().isEmpty()) << c.y1;
        // Showing the other distance or unit brings no number back.
        form.RadioButton2->click();
        EXPECT_TRUE(form.rsGraphicEdit1->Text().isEmpty()) << c.y1;
        // Valid values again, so that each case starts with a result on screen.
        TypePlane(form, "600000", "1100000", "600000", "1100100");
        form.Button2Click();
        ASSERT_FALSE(form.rsGraphicEdit1->Text().isEmpty());
    }
}

// Ctrl+V into a coordinate field takes a number whole or refuses it.
TEST_F(DistanceWindow, PastedLettersAreRefusedWhole)
{
    TForm21 form;
    // The field holds 11, and the refused clipboard text must not be inserted, not even in part.
    form.FloatEdit22->setText(u"11"_s);
    platform.clipboard.text = "7,43e5";
    // The key event carries the control character that Ctrl+V produces as text, as a real key
    // press does.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, u"\x16"_s);
    QApplication::sendEvent(form.FloatEdit22, &paste);
    EXPECT_EQ(form.FloatEdit22->text(), u"11"_s);
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_NE(platform.messageBox.shown[0].text.find("Text ze schránky nebyl vložen"), std::string::npos);
}

TEST_F(DistanceWindow, DecimalLatitudeOutsideTheRangeIsRefused)
{
    TForm21 form;
    // Latitude 48.4 is out of range while the second point is accepted; one bad value refuses the
    // whole input.
    TypeDecimal(form, "48.4", "14.5", "49.0", "14.5");
    form.Button2Click();
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].text, "Hodnoty mimo povolený rozsah");
    EXPECT_TRUE(form.rsGraphicEdit1->Text().isEmpty());
}

TEST_F(DistanceWindow, DisplayChoicesBeforeTheFirstComputation)
{
    TForm21 form;
    // Unit and distance choices made before any result show nothing and leave ShowGeodesic unset;
    // they take effect once a computation runs.
    form.CheckBox1->click();
    form.RadioButton2->click();
    EXPECT_TRUE(form.rsGraphicEdit1->Text().isEmpty());
    EXPECT_FALSE(form.ShowGeodesic);
    TypeDecimal(form, "50", "14", "50", "14.001");
    // Set without a click, yet the next computation still honours it.
    form.RadioButton1->setChecked(true);
    form.Button2Click();
    EXPECT_TRUE(form.ShowGeodesic);
    EXPECT_EQ(form.Label11->text(), u"m"_s);
}

TEST_F(DistanceWindow, SystemCaptionFollowsThePage)
{
    TForm21 form;
    // On the geographic page the caption names GRS80. The plane page names Bessel, and its tab is
    // shown in bold while selected.
    form.RadioButton31->click();
    EXPECT_EQ(form.RadioButton1->text(), u"na elipsoidu GRS80"_s);
    form.PageControl981->ClickTab(1);
    EXPECT_EQ(form.RadioButton1->text(), u"na elipsoidu Bessel"_s);
    EXPECT_TRUE(form.TabSheet982->TabFont().bold());
    form.PageControl981->ClickTab(0);
    EXPECT_EQ(form.RadioButton1->text(), u"na elipsoidu GRS80"_s);
    EXPECT_FALSE(form.TabSheet982->TabFont().bold());
}

TEST_F(DistanceWindow, FormatSwitchConvertsTheTypedValues)
{
    TForm21 form;
    // 49.08423611111° is 49° 05′ 03.250″: 0.08423611111 × 60 = 5.0541666 minutes, and 0.0541666 ×
    // 60 = 3.25 seconds.
    TypeDecimal(form, "49.08423611111", "14.5", "50", "15");
    form.RadioButton33->click();
    // RadioButton33 selects format 1, whose three fields hold degrees, minutes and seconds, and
    // hides the decimal fields.
    EXPECT_EQ(form.TwoPointGeoFormat, 1);
    EXPECT_EQ(form.GeoEdit(1, 0, 0, 0)->text(), u"49"_s);
    EXPECT_EQ(form.GeoEdit(1, 0, 0, 1)->text(), u"05"_s);
    EXPECT_EQ(form.GeoEdit(1, 0, 0, 2)->text(), u"03.250"_s);
    EXPECT_TRUE(form.GeoEdit(1, 0, 0, 0)->isVisibleTo(&form));
    EXPECT_FALSE(form.GeoEdit(3, 0, 0, 0)->isVisibleTo(&form));
}

TEST_F(DistanceWindow, CtrlVPastesTheClipboard)
{
    TForm21 form;
    // A number the field accepts is pasted whole into the empty field.
    platform.clipboard.text = "1100000";
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, u"\x16"_s);
    QApplication::sendEvent(form.FloatEdit22, &paste);
    EXPECT_EQ(form.FloatEdit22->text(), u"1100000"_s);
}

TEST_F(DistanceWindow, ProfileButtonWaitsForTheTerrainTool)
{
    // With the terrain grid present but no profile tool installed, a
    // computed distance leaves the button disabled rather than dead.
    environment.SrtmPresent = true;
    TForm21 form;
    TypePlane(form, "600000", "1100000", "600500", "1100100");
    form.Button2Click();
    EXPECT_FALSE(form.SpeedButton24->isEnabled());
    form.ShowPointProfile = [](long double, long double, long double, long double) { return true; };
    form.Button2Click();
    EXPECT_TRUE(form.SpeedButton24->isEnabled());
    // Once enabled, the tooltip is the plain title.
    EXPECT_EQ(form.SpeedButton24->toolTip(), u"Výškový profil"_s);
    // Without the terrain file, the tooltip adds the reason after the title.
    environment.SrtmPresent = false;
    form.Button2Click();
    EXPECT_FALSE(form.SpeedButton24->isEnabled()) << "no terrain grid, no profile";
    EXPECT_TRUE(form.SpeedButton24->toolTip().startsWith(u"Výškový profil\nNedostupné: chybí soubor výšek terénu srtm_cz.bin"_s))
        << form.SpeedButton24->toolTip().toStdString();
}

TEST_F(DistanceWindow, ProfileBetweenTheLastPoints)
{
    environment.SrtmPresent = true;
    TForm21 form;
    long double asked[4] = {};
    int shown = 0;
    // The hook receives X before Y for each point, the reverse of TypePlane's order, so asked ends
    // up holding 1100000, 600000, 1100100 and 600500.
    form.ShowPointProfile = [&](long double x1, long double y1, long double x2, long double y2) {
        asked[0] = x1, asked[1] = y1, asked[2] = x2, asked[3] = y2;
        return true;
    };
    form.ShowProfileWindow = [&] { ++shown; };
    TypePlane(form, "600000", "1100000", "600500", "1100100");
    form.Button2Click();
    form.SpeedButton24->click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(asked[0], 1100000.0L);
    EXPECT_EQ(asked[1], 600000.0L);
    EXPECT_EQ(asked[2], 1100100.0L);
    EXPECT_EQ(asked[3], 600500.0L);
}

} // namespace
} // namespace zx
