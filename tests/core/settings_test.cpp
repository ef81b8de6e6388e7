/*
 * Checks the start state of the global settings, flags and environment, and the epoch date
 * helpers. IsValidEpochDate rejects impossible dates, DecimalYear counts every year as 365 days
 * with a 28-day February, and EpochDateText writes day.month.year. SetEpochDate writes one epoch
 * kind's value, parts and text. InitEpochDates sets the input and output epochs and the start date
 * at start-up and resets the TopoWgs epoch to its default. The fixture puts all three globals back
 * to their defaults before and after each test, so the date tests can rely on empty texts and zero
 * epochs.
 */
#include "core/epoch_date.h"
#include "core/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <string>

namespace zx {
namespace {

// Booleans and integers of the defaults table as reals, to share one table.
template <class T>
long double D(T value)
{
    // Casting to long double is exact for the booleans and integers in the table.
    return static_cast<long double>(value);
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        settings = Settings{};
        environment = Environment{};
        flags = SharedFlags{};
    }
};

TEST_F(SettingsTest, NumericAndBooleanDefaults)
{
    struct Case {
        const char* name;
        long double actual;
        long double expected;
    };
    const Settings& s = settings;
    const Case cases[] = {
        {"AllowSheetNameEdit", D(s.AllowSheetNameEdit), 0},
        {"ClearOutputOnFailure", D(s.ClearOutputOnFailure), 1},
        {"ShowMethodPicture", D(s.ShowMethodPicture), 0},
        {"AnimateOrientationPoint", D(s.AnimateOrientationPoint), 0},
        {"MarkZm10SheetsInVvp", D(s.MarkZm10SheetsInVvp), 0},
        {"AskPointName", D(s.AskPointName), 0},
        {"PrintProtocolHeader", D(s.PrintProtocolHeader), 1},
        {"PrintInputValues", D(s.PrintInputValues), 1},
        {"FerroLongitude", D(s.FerroLongitude), 17.6666666667L},
        {"KfmeDatum", D(s.KfmeDatum), 2},
        {"MapCoordMethod", D(s.MapCoordMethod), 2},
        {"CheckMapLimits", D(s.CheckMapLimits), 1},
        {"MapLimitMinZ", D(s.MapLimitMinZ), -500},
        {"MapLimitMaxZ", D(s.MapLimitMaxZ), 1000},
        {"MapLimitMinJ", D(s.MapLimitMinJ), -500},
        {"MapLimitMaxJ", D(s.MapLimitMaxJ), 800},
        {"GeoDecimals", D(s.GeoDecimals), 7},
        {"PlaneDecimals", D(s.PlaneDecimals), 3},
        {"SheetInfoMillis", D(s.SheetInfoMillis), 2000},
        {"TopoInterpolationSegments", D(s.TopoInterpolationSegments), 8},
        {"Zoom3DNonMap", D(s.Zoom3DNonMap), 12},
        {"PostCorrRadiusKm", D(s.PostCorrRadiusKm), 3},
        {"PostCorrRadius", D(s.PostCorrRadius), 3},
        {"PostCorrHeightRadiusKm", D(s.PostCorrHeightRadiusKm), 3},
        {"PostCorrMinPoints", D(s.PostCorrMinPoints), 0},
        {"NoPostCorrCoords", D(s.NoPostCorrCoords), 1},
        {"NoPostCorrHeight", D(s.NoPostCorrHeight), 1},
        {"NoRepeatHeader", D(s.NoRepeatHeader), 1},
        {"GeoidInterpolation", D(s.GeoidInterpolation), 3},
        {"S42Method", D(s.S42Method), 5},
        {"FederalSmoNamesIn", D(s.FederalSmoNamesIn), 0},
        {"FederalSmoNamesOut", D(s.FederalSmoNamesOut), 0},
        {"DetectNonstandardSmoNames", D(s.DetectNonstandardSmoNames), 0},
        {"KfmeCombinedLabels", D(s.KfmeCombinedLabels), 1},
        {"NormalHeightInput", D(s.NormalHeightInput), 1},
        {"EvrsHeightInput", D(s.EvrsHeightInput), 0},
        {"EvrsNrHeightInput", D(s.EvrsNrHeightInput), 0},
        {"EllipsoidalPerSystem", D(s.EllipsoidalPerSystem), 0},
        {"HeightFromSrtm", D(s.HeightFromSrtm), 0},
        {"BatchHeightFromSrtm", D(s.BatchHeightFromSrtm), 0},
        {"TopoWgsEpoch", D(s.TopoWgsEpoch), 2006},
        {"TopoWgsEpochDay", D(s.TopoWgsEpochDay), 1},
        {"TopoWgsEpochMonth", D(s.TopoWgsEpochMonth), 1},
        {"TopoWgsEpochYear", D(s.TopoWgsEpochYear), 2006},
        {"LocalParamMode", D(s.LocalParamMode), 0},
        {"SavedLocalParamMode", D(s.SavedLocalParamMode), 0},
        {"DefaultHeight", D(s.DefaultHeight), 450},
        {"PostCorrLimitXY", D(s.PostCorrLimitXY), 0.7L},
        {"PostCorrLimitH", D(s.PostCorrLimitH), 20},
        {"DeleteTempMapOnExit", D(s.DeleteTempMapOnExit), 1},
        {"BatchRunning", D(flags.BatchRunning), 0},
        {"TopoWgsInput", D(flags.TopoWgsInput), 0},
        {"ResultAvailable", D(flags.ResultAvailable), 0},
        {"MainPointJtskX", D(flags.MainPointJtskX), 0},
        {"MainPointJtskY", D(flags.MainPointJtskY), 0},
        {"OutputMapSet", D(flags.OutputMapSet), 0},
        {"RepublicTestOnline", D(flags.RepublicTestOnline), 1},
        {"DownloadAbort", D(flags.DownloadAbort), 0},
        {"OnlineAvailable", D(environment.OnlineAvailable), 0},
    };
    // Exact comparison: FerroLongitude and PostCorrLimitXY must hold the same long double as the
    // literals in the table.
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST_F(SettingsTest, TextDefaultsAreWindows1250)
{
    struct Case {
        const char* name;
        const std::string& actual;
        const char* expected;
    };
    const Settings& s = settings;
    // The strings are Windows-1250 bytes. The title literal is split after \xD8 because a hex
    // escape would otherwise swallow the following E.
    const Case cases[] = {
        {"ProtocolTitle", s.ProtocolTitle, "PROTOKOL P\xD8" "EVODU"},
        {"UnnamedPointName", s.UnnamedPointName, "bezejmenn\xFD"},
        {"ProgramVersion", s.ProgramVersion, "11.02"},
        {"TopoWgsEpochText", s.TopoWgsEpochText, "1.1.2006"},
        {"UniformPointName", s.UniformPointName, ""},
        {"InputEpochText", s.InputEpochText, ""},
        {"StartDateText", s.StartDateText, ""},
        {"KfmeDatumNames 1", s.KfmeDatumNames[0], "Bessel/S-JTSK"},
        {"KfmeDatumNames 2", s.KfmeDatumNames[1], "Krasovskij/S-42"},
        {"KfmeDatumNames 3", s.KfmeDatumNames[2], "WGS84/UTM"},
        {"KfmeDatumNames 4", s.KfmeDatumNames[3], "GRS80/ETRS-89"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
    EXPECT_LE(s.ProgramVersion.size(), 5u);  // stored in a 5-character field of the settings files
}

TEST_F(SettingsTest, FreshStartHeightAndMethodChoices)
{
    // Bpv heights; ellipsoidal heights would be WGS84 for all systems; "2 kolmice";
    // S-42 by transformation parameters; biquadratic grids; 7 and 3 decimals.
    EXPECT_TRUE(settings.NormalHeightInput && !settings.EvrsHeightInput);
    EXPECT_FALSE(settings.EllipsoidalPerSystem);
    EXPECT_EQ(settings.MapCoordMethod, 2);
    EXPECT_EQ(settings.S42Method, 5);
    EXPECT_EQ(settings.GeoidInterpolation, 3);
    EXPECT_EQ(settings.GeoDecimals, 7);
    EXPECT_EQ(settings.PlaneDecimals, 3);
    // The two radius fields start out equal.
    EXPECT_EQ(settings.PostCorrRadius, settings.PostCorrRadiusKm);
}

TEST_F(SettingsTest, DecimalYearCountsEveryFebruaryAs28Days)
{
    struct Case {
        int day, month, year;
        const char* text;
        int daysBefore;  // day of the year − 1 with the fixed month lengths
    };
    // daysBefore sums full months with February as 28 days: 5.3.2014 is 31 + 28 + 4 = 63.
    // 29.2.2016 therefore matches 1 March at 59, and 31.12.2016 gives 364 even in a leap year.
    const Case cases[] = {
        {5, 3, 2014, "5.3.2014", 63},      {1, 1, 2006, "1.1.2006", 0},
        {31, 12, 2015, "31.12.2015", 364}, {31, 12, 2016, "31.12.2016", 364},
        {1, 3, 2016, "1.3.2016", 59},      {29, 2, 2016, "29.2.2016", 59},  // leap day = 1 March
        {28, 2, 2016, "28.2.2016", 58},    {10, 10, 2020, "10.10.2020", 282},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EpochDateText(c.day, c.month, c.year), c.text);
        EXPECT_NEAR(static_cast<double>(DecimalYear(c.day, c.month, c.year) - c.year), c.daysBefore / 365.0, 1e-15)
            << c.text;
    }
    // The fraction is exactly (d − 1)·0.0027397260273972603.
    EXPECT_EQ(DecimalYear(5, 3, 2014), 2014 + 63 * 0.0027397260273972603L);
}

TEST_F(SettingsTest, InvalidDateSetsNothing)
{
    struct Case {
        int day, month, year;
    };
    // Covers a 29 February outside leap years, including 1900, which is divisible by 100 but not
    // 400. Also covers 31 April, days 0 and 32, months 0 and 13, and year 0.
    const Case cases[] = {{29, 2, 2015}, {31, 4, 2014}, {0, 1, 2014}, {32, 1, 2014},
                          {1, 0, 2014},  {1, 13, 2014}, {1, 1, 0},    {29, 2, 1900}};
    for (const Case& c : cases) {
        EXPECT_FALSE(IsValidEpochDate(c.day, c.month, c.year)) << c.day << "." << c.month << "." << c.year;
        EXPECT_TRUE(std::isnan(DecimalYear(c.day, c.month, c.year)));
        EXPECT_FALSE(SetEpochDate(EpochKind::Output, c.day, c.month, c.year));
        // The fixture's reset leaves these at zero and empty, so any write by a failed call would
        // show here.
        EXPECT_EQ(settings.OutputEpoch, 0.0L);
        EXPECT_EQ(settings.OutputEpochText, "");
    }
    EXPECT_TRUE(IsValidEpochDate(29, 2, 2000));
}

TEST_F(SettingsTest, SetEpochDateStoresEpochPartsAndText)
{
    // Setting one kind writes its decimal epoch, text and the three parts.
    ASSERT_TRUE(SetEpochDate(EpochKind::Output, 5, 3, 2014));
    EXPECT_EQ(settings.OutputEpoch, DecimalYear(5, 3, 2014));
    EXPECT_EQ(settings.OutputEpochText, "5.3.2014");
    EXPECT_EQ(settings.OutputEpochDay, 5);
    EXPECT_EQ(settings.OutputEpochMonth, 3);
    EXPECT_EQ(settings.OutputEpochYear, 2014);
    // The other epochs are untouched.
    EXPECT_EQ(settings.InputEpochText, "");
    EXPECT_EQ(settings.TopoWgsEpochText, "1.1.2006");

    ASSERT_TRUE(SetEpochDate(EpochKind::TopoWgs, 15, 6, 2011));
    EXPECT_EQ(settings.TopoWgsEpochText, "15.6.2011");
    EXPECT_EQ(settings.TopoWgsEpoch, DecimalYear(15, 6, 2011));
    EXPECT_EQ(settings.OutputEpochText, "5.3.2014");
}

TEST_F(SettingsTest, StartUpSetsEpochsToTodayAndKeepsTheStartDate)
{
    settings.TopoWgsEpochText = "2.2.2002";
    // With a date given, input and output epochs both become that date and the start date records
    // it. The TopoWgs epoch returns to 1.1.2006 even though it was changed just before.
    InitEpochDates(5, 3, 2014);
    EXPECT_EQ(settings.InputEpoch, DecimalYear(5, 3, 2014));
    EXPECT_EQ(settings.OutputEpoch, settings.InputEpoch);
    EXPECT_EQ(settings.InputEpochText, "5.3.2014");
    EXPECT_EQ(settings.OutputEpochText, "5.3.2014");
    EXPECT_EQ(settings.InputEpochDay, 5);
    EXPECT_EQ(settings.OutputEpochMonth, 3);
    EXPECT_EQ(settings.InputEpochYear, 2014);
    EXPECT_EQ(settings.TopoWgsEpoch, 2006.0L);
    EXPECT_EQ(settings.TopoWgsEpochText, "1.1.2006");
    EXPECT_EQ(settings.StartDateText, "5.3.2014");

    // A later change of the input epoch leaves the start date alone.
    SetEpochDate(EpochKind::Input, 1, 1, 2010);
    EXPECT_EQ(settings.StartDateText, "5.3.2014");
}

TEST_F(SettingsTest, StartUpWithoutADateUsesToday)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Without arguments the date is read from the clock, so the test reads local time first and
    // compares with bounds. localtime_r is the POSIX function.
    InitEpochDates();
    // Around midnight the clock may move on between the two readings.
    EXPECT_GE(settings.InputEpoch, DecimalYear(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900));
    // The bound allows up to the next year plus one day, so a run across New Year's Eve still
    // passes.
    EXPECT_LT(settings.InputEpoch, local.tm_year + 1900 + 1.0L + 1.0L / 365);
    EXPECT_EQ(settings.StartDateText, settings.InputEpochText);
    EXPECT_FALSE(settings.StartDateText.empty());
}

} // namespace
} // namespace zx
