/*
 * Checks the text helpers behind the coordinate input fields: cleaning of typed or pasted JTSK
 * values and the sign that the cartesian switch adds, and conversion of geographic input between
 * decimal degrees, degrees-minutes-seconds and degrees-minutes. It also checks the height captions
 * that follow the global settings and the range hints of the ETRS systems. The conversion tests
 * pass notation numbers to ConvertGeoNotation, where 1 is the six Dms fields, 2 the four DegMin
 * fields and 3 the two Decimal fields, as the asserted arrays show.
 */
#include "app/logic/input_texts.h"
#include "core/settings.h"
#include "tests/support/state_reset.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(JtskFieldCleaning, TypedAndPastedTexts)
{
    struct Case {
        const char* text;
        bool cartesian;
        const char* cleaned;
    };
    // In cartesian mode a value always ends up with exactly one leading minus, so even an empty
    // field becomes "-". Letters, blanks and units are dropped, as "74x0 000m" giving "740000"
    // shows.
    const Case cases[] = {
        {"5-", false, "-5"},                  // a minus typed after the first digit goes to the front
        {"1 234 567,25", false, "1234567.25"},  // pasted with blanks as thousands separators
        {"74x0 000m", false, "740000"},
        {"", false, ""},
        {"", true, "-"},
        {"600000", true, "-600000"},
        {"-600000", true, "-600000"},
        {"6-", true, "-6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CleanJtskFieldText(c.text, c.cartesian), c.cleaned) << c.text;
}

TEST(JtskFieldCleaning, CartesianSwitchAddsAndRemovesTheSign)
{
    EXPECT_EQ(CartesianFieldText("600000", true), "-600000");
    EXPECT_EQ(CartesianFieldText("-600000", true), "-600000") << "a pasted negative value keeps one sign";
    EXPECT_EQ(CartesianFieldText("-600000", false), "600000");
    EXPECT_EQ(CartesianFieldText("", false), "");
}

// Builds an input whose only filled notation is Decimal, latitude first; the other arrays keep
// their default contents.
GeographicInput Decimal(const std::string& lat, const std::string& lon)
{
    GeographicInput f;
    f.Decimal = {lat, lon};
    return f;
}

TEST(GeoNotation, DecimalToDmsAndBack)
{
    // 49.5 degrees is 49° 30', and the comma in "15,25" is read as a decimal point, giving 15°
    // 15'.
    GeographicInput f = Decimal("49.5", "15,25");
    ASSERT_TRUE(ConvertGeoNotation(f, 3, 1));
    EXPECT_EQ(f.Dms, (std::array<std::string, 6>{"49", "30", "00.000", "15", "15", "00.000"}));
    // Overwriting Decimal with text that is no number shows that converting from DMS rebuilds the
    // target from the source fields alone. The result drops trailing zeros, so 49° 30' 00.000"
    // comes back as "49.5".
    f.Decimal = {"x", "y"};
    ASSERT_TRUE(ConvertGeoNotation(f, 1, 3));
    EXPECT_EQ(f.Decimal, (std::array<std::string, 2>{"49.5", "15.25"}));
}

TEST(GeoNotation, DegreesAndMinutes)
{
    GeographicInput f = Decimal("49,75", "9.5");
    ASSERT_TRUE(ConvertGeoNotation(f, 3, 2));
    EXPECT_EQ(f.Decimal[0], "49.75") << "commas replaced and written back";
    // 0.75 of a degree is 45 minutes and 0.5 is 30; a one-digit degree of longitude is padded with
    // a leading blank to two places.
    EXPECT_EQ(f.DegMin, (std::array<std::string, 4>{"49", "45", " 9", "30"}));

    // Empty minutes and seconds beside filled degrees count as zero.
    GeographicInput g;
    g.Dms = {"50", "7", "30", "14", "", ""};
    ASSERT_TRUE(ConvertGeoNotation(g, 1, 2));
    EXPECT_EQ(g.Dms[4], "0");
    EXPECT_EQ(g.DegMin, (std::array<std::string, 4>{"50", "7.5", "14", "0"}));
    ASSERT_TRUE(ConvertGeoNotation(g, 2, 3));
    // This step starts from DegMin, not Dms: 50° 7.5' is 50 + 7.5/60 = 50.125 degrees, and the
    // whole 14 loses its zero minutes.
    EXPECT_EQ(g.Decimal, (std::array<std::string, 2>{"50.125", "14"}));
}

TEST(GeoNotation, UnreadableSourceLeavesTargetsAndSameNotationConvertsNothing)
{
    GeographicInput f = Decimal("49.5", "");
    f.Dms = {"a", "b", "c", "d", "e", "f"};
    // An empty longitude makes the source unreadable: the call returns false and the Dms fields
    // keep their letters.
    EXPECT_FALSE(ConvertGeoNotation(f, 3, 1));
    EXPECT_EQ(f.Dms, (std::array<std::string, 6>{"a", "b", "c", "d", "e", "f"}));
    GeographicInput g = Decimal("49.5", "15");
    // Source and target being the same counts as no conversion and returns false, leaving the text
    // as typed.
    EXPECT_FALSE(ConvertGeoNotation(g, 3, 3));
    EXPECT_EQ(g.Decimal[0], "49.5");
}

TEST(GeoNotation, SecondsNeverShowSixty)
{
    // 49° 59' 59.9999" is 50° at three decimals of seconds.
    GeographicInput f = Decimal("49.99999999722", "15");
    // 0.99999999722 of a degree is 59.99999983 minutes, whose fraction is about 59.99999 seconds.
    // Rounded to three decimals that would read 60.000, so the carry goes into the minutes and
    // then into the degrees.
    ASSERT_TRUE(ConvertGeoNotation(f, 3, 1));
    EXPECT_EQ(f.Dms[0], "50");
    EXPECT_EQ(f.Dms[1], "00");
    EXPECT_EQ(f.Dms[2], "00.000");
}

// The fixture is built over the global settings object that these tests change.
class HeightLabels : public test::StateResetTest<settings> {};

TEST_F(HeightLabels, FollowPageDatumAndHeightMode)
{
    // With the default settings heights are normal heights, so a plane page shows the
    // normal-height caption, while the Geocentric page shows none.
    EXPECT_EQ(PlaneHeightLabel(PlaneInputPage::S42), "Nadm.výška [m]");
    EXPECT_EQ(PlaneHeightLabel(PlaneInputPage::Geocentric), "");
    settings.NormalHeightInput = false;
    EXPECT_EQ(PlaneHeightLabel(PlaneInputPage::S42), "Hel(WGS84) [m]");
    EXPECT_EQ(GeographicHeightLabel(2), "Hel(WGS84) [m]");
    // Once EllipsoidalPerSystem is set, each page's caption names its own ellipsoid instead of
    // WGS84. The Kfme page follows settings.KfmeDatum, so changing it from 2 to 4 turns Kras into
    // GRS80.
    settings.EllipsoidalPerSystem = true;
    const std::pair<PlaneInputPage, const char*> plane[] = {
        {PlaneInputPage::Jtsk, "Hel(Bessel) [m]"}, {PlaneInputPage::S42, "Hel(Kras) [m]"},
        {PlaneInputPage::Utm, "Hel(WGS84) [m]"},   {PlaneInputPage::Etrs, "Hel(GRS80) [m]"},
        {PlaneInputPage::Mgrs, "Hel(WGS84) [m]"},  {PlaneInputPage::Kfme, "Hel(Kras) [m]"},  // KfmeDatum 2
    };
    for (const auto& [page, label] : plane)
        EXPECT_EQ(PlaneHeightLabel(page), label) << static_cast<int>(page);
    settings.KfmeDatum = 4;
    EXPECT_EQ(PlaneHeightLabel(PlaneInputPage::Kfme), "Hel(GRS80) [m]");
    const char* geographic[] = {"Hel(WGS84) [m]", "Hel(Bessel) [m]", "Hel(Kras) [m]", "Hel(GRS80) [m]"};
    // Geographic datums 1 to 4 map in order to WGS84, Bessel, Kras and GRS80.
    for (int datum = 1; datum <= 4; ++datum)
        EXPECT_EQ(GeographicHeightLabel(datum), geographic[datum - 1]);
}

TEST(PlaneHints, EtrsSystemsAndZones)
{
    // Systems 1 and 2 show only interval hints and no zone. System 3 with zone 1 shows the zone
    // control, the UTM label and a hint tagged Z34.
    EXPECT_EQ(EtrsSystemTexts(1, 0).UpperHint, "hodnota v intervalu 2800000 - 3120000");
    EXPECT_EQ(EtrsSystemTexts(2, 0).LowerHint, "hodnota v intervalu 4140000 - 4600000");
    const EtrsFieldTexts tm = EtrsSystemTexts(3, 1);
    EXPECT_TRUE(tm.ZoneVisible);
    EXPECT_EQ(tm.UpperLabel, "Yutm-East [m]");
    EXPECT_EQ(tm.UpperHint, "hodnota v intervalu 270000 - 350000 (Z34)");
    EXPECT_FALSE(EtrsSystemTexts(1, 0).ZoneVisible);
}

} // namespace
} // namespace zx
