/*
 * Checks the window's geographic panel: tests pick a notation or datum with radio buttons, type
 * into FloatEdit boxes, convert with Button2Click and read result boxes, labels and the JTSK
 * coordinates kept in mainState. The fixture's fake message box stays empty whenever the input is
 * accepted.
 */
#include "tests/app/form1_fixture.h"
#include "widgets/float_edit.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <string>

namespace zx::test {
namespace {

using Form1GeographicTest = Form1Test;

// 50° 05' 00" N, 14° 25' 00" E typed in each notation gives the same point.
TEST_F(Form1GeographicTest, ThreeNotationsGiveTheSamePoint)
{
    TForm1& f = *form;
    // Latitude degrees, minutes and seconds go in FloatEdit3, 5 and 12; longitude in FloatEdit14,
    // 15 and 16.
    f.RadioButton3->click();
    Type(f.FloatEdit3, "50");
    Type(f.FloatEdit5, "5");
    Type(f.FloatEdit12, "0");
    Type(f.FloatEdit14, "14");
    Type(f.FloatEdit15, "25");
    // The empty longitude seconds are accepted and written back as "0".
    Type(f.FloatEdit16, "");
    f.Button2Click();
    ASSERT_TRUE(platform.messageBox.shown.empty()) << LastMessage();
    EXPECT_EQ(Text(f.FloatEdit16), "0") << "empty seconds beside filled degrees";
    // Kept so that the other notations can be compared with this result.
    const long double x = mainState.CurrentJtskX, y = mainState.CurrentJtskY;
    // The WGS84 result shows the input as typed (equal epochs).
    EXPECT_EQ(Text(f.Edit21), "  50° 05' 00.0000\"");
    EXPECT_EQ(Text(f.Edit22), "  14° 25' 00.0000\"");

    // Switching notation carries the typed values into the FloatEdit23 to 26 boxes and hides the
    // degree-minute-second boxes.
    f.RadioButton51->click();
    EXPECT_EQ(Text(f.FloatEdit23), "50");
    EXPECT_EQ(Text(f.FloatEdit24), "5");
    EXPECT_EQ(Text(f.FloatEdit26), "25");
    EXPECT_FALSE(f.FloatEdit23->isHidden());
    EXPECT_TRUE(f.FloatEdit3->isHidden());
    EXPECT_EQ(QStringToCp1250(f.Label82->text()), "'");
    f.Button2Click();
    // The same point must come back within 1e-6 m.
    EXPECT_NEAR(static_cast<double>(mainState.CurrentJtskX), static_cast<double>(x), 1e-6);

    f.RadioButton32->click();
    // 50° 05' is 50 + 5/60 = 50.083333... degrees.
    EXPECT_EQ(Text(f.FloatEdit18).substr(0, 9), "50.083333");
    EXPECT_EQ(QStringToCp1250(f.Label83->text()), "°");
    f.Button2Click();
    EXPECT_NEAR(static_cast<double>(mainState.CurrentJtskY), static_cast<double>(y), 1e-6);
    EXPECT_TRUE(platform.messageBox.shown.empty()) << LastMessage();

    f.RadioButton33->click();
    // Going back to degrees, minutes and seconds pads the minutes to two digits and gives the
    // seconds three decimals.
    EXPECT_EQ(Text(f.FloatEdit5), "05");
    EXPECT_EQ(Text(f.FloatEdit12), "00.000");
    EXPECT_TRUE(f.Label82->isHidden());
}

TEST_F(Form1GeographicTest, BadAndOutOfRangeValues)
{
    TForm1& f = *form;
    f.RadioButton32->click();
    Type(f.FloatEdit18, "49,5");
    Type(f.FloatEdit19, "19.01");
    Type(f.FloatEdit17, "2500");
    f.Button2Click();
    EXPECT_EQ(LastMessage(), "Hodnoty mimo povolený rozsah");
    EXPECT_EQ(Text(f.FloatEdit18), "49.5") << "the comma is written back as a point";
    EXPECT_EQ(Text(f.FloatEdit17), "450");
    Type(f.FloatEdit19, "");
    f.Button2Click();
    // An empty longitude gives the missing-value message instead of the range message.
    EXPECT_EQ(LastMessage(), "Chybné nebo chybějící hodnoty");
    Type(f.FloatEdit19, "19");
    f.Button2Click();
    // No new message is added, so the count stays at the two earlier ones.
    EXPECT_EQ(platform.messageBox.shown.size(), 2u) << "19° E is inside: " << LastMessage();
}

TEST_F(Form1GeographicTest, DatumSwitchRelabelsTheHeight)
{
    TForm1& f = *form;
    f.RadioButton30->click();
    EXPECT_EQ(QStringToCp1250(f.Label19->text()), "Nadm.výška [m]");
    // With these settings the height label names the datum the ellipsoidal height belongs to.
    settings.NormalHeightInput = false;
    settings.EllipsoidalPerSystem = true;
    f.RadioButton30->click();
    EXPECT_EQ(QStringToCp1250(f.Label19->text()), "Hel(Kras) [m]");
    f.RadioButton28->click();
    EXPECT_EQ(QStringToCp1250(f.Label19->text()), "Hel(WGS84) [m]");
}

TEST_F(Form1GeographicTest, ResultFormatsAndOptions)
{
    TForm1& f = *form;
    // Before any result the S-JTSK/05 switch only relabels.
    f.CheckBox8->click();
    EXPECT_EQ(QStringToCp1250(f.Label22->text()), "Y-JTSK/05 [m]");
    EXPECT_TRUE(Text(f.Edit4).empty());
    f.CheckBox8->click();

    f.RadioButton32->click();
    Type(f.FloatEdit18, "49.5");
    Type(f.FloatEdit19, "15.5");
    f.Button2Click();
    ASSERT_TRUE(platform.messageBox.shown.empty()) << LastMessage();
    f.RadioButton52->click();
    // Each result notation rewrites Edit21; 0.5° shows as 30 minutes, or as 30' 00".
    EXPECT_EQ(Text(f.Edit21), "          49.5000000");
    f.RadioButton53->click();
    EXPECT_EQ(Text(f.Edit21), "  49° 30.0000000'");
    EXPECT_EQ(Text(f.Edit22), "  15° 30.0000000'");
    f.RadioButton54->click();
    EXPECT_EQ(Text(f.Edit21), "  49° 30' 00.0000\"");

    const std::string y = Text(f.Edit4);
    f.CheckBox8->click();
    EXPECT_NE(Text(f.Edit4), y);
    // The S-JTSK/05 result must differ from S-JTSK by 5 000 000 m, within 5 m.
    EXPECT_NEAR(std::stod(Text(f.Edit4)) - std::stod(y), 5000000.0, 5.0) << "S-JTSK/05 Y is 5 000 000 m larger";

    // Geocentric page: the ellipsoid and the height-0 switch.
    f.RadioButton40->click();
    EXPECT_EQ(Text(f.Edit20), conversion.GeocentricXyz[3].XText);
    // After CheckBox13 the shown X comes from a different GeocentricXyz entry, and the label
    // changes to "Xe [m]".
    f.CheckBox13->click();
    EXPECT_EQ(Text(f.Edit20), conversion.GeocentricXyz[7].XText);
    EXPECT_EQ(QStringToCp1250(f.LabelXh->text()), "Xe [m]");
}

} // namespace
} // namespace zx::test
