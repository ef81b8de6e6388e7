/*
 * Checks how the options window's control values become global settings. ApplyOptionsControls
 * turns list indexes into values and refuses the whole apply on a bad maximum limit.
 * ClickHeightRadio and ClickHeightFromSrtm change the height flags at once rather than on OK.
 * ApplyHeightMode sets the height radio and returns the captions and checked popup item for a
 * height type and a context of map page, plane page and geographic datum. Tests that loop over
 * cases reassign settings = Settings{} themselves so each case starts fresh.
 */
#include "app/logic/options_apply.h"

#include "core/settings.h"
#include "tests/support/state_reset.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

class OptionsApply : public test::StateResetTest<settings> {};

// Default controls must mirror default settings: an apply with untouched controls succeeds,
// changes none of the listed settings and reports no change of the federal input names.
TEST_F(OptionsApply, DefaultsChangeNoSetting)
{
    OptionsControls controls;
    OptionsApplyResult result;
    std::string message;
    ASSERT_TRUE(ApplyOptionsControls(controls, result, message));
    const Settings defaults;
    const Settings& s = settings;
    EXPECT_EQ(s.GeoDecimals, defaults.GeoDecimals);
    EXPECT_EQ(s.PlaneDecimals, defaults.PlaneDecimals);
    EXPECT_EQ(s.SheetInfoMillis, defaults.SheetInfoMillis);
    EXPECT_EQ(s.TopoInterpolationSegments, defaults.TopoInterpolationSegments);
    EXPECT_EQ(s.Zoom3DNonMap, defaults.Zoom3DNonMap);
    EXPECT_EQ(s.PostCorrRadiusKm, defaults.PostCorrRadiusKm);
    EXPECT_EQ(s.PostCorrRadius, defaults.PostCorrRadius);
    EXPECT_EQ(s.PostCorrHeightRadiusKm, defaults.PostCorrHeightRadiusKm);
    EXPECT_EQ(s.S42Method, defaults.S42Method);
    EXPECT_EQ(s.GeoidInterpolation, defaults.GeoidInterpolation);
    EXPECT_EQ(s.KfmeDatum, defaults.KfmeDatum);
    EXPECT_EQ(s.MapCoordMethod, defaults.MapCoordMethod);
    EXPECT_EQ(s.FerroLongitude, defaults.FerroLongitude);
    EXPECT_EQ(s.MapLimitMinZ, defaults.MapLimitMinZ);
    EXPECT_EQ(s.MapLimitMaxZ, defaults.MapLimitMaxZ);
    EXPECT_EQ(s.MapLimitMinJ, defaults.MapLimitMinJ);
    EXPECT_EQ(s.MapLimitMaxJ, defaults.MapLimitMaxJ);
    EXPECT_EQ(s.ProtocolTitle, defaults.ProtocolTitle);
    EXPECT_EQ(s.ClearOutputOnFailure, defaults.ClearOutputOnFailure);
    EXPECT_EQ(s.NoRepeatHeader, defaults.NoRepeatHeader);
    EXPECT_FALSE(result.FederalSmoNamesInChanged);
    EXPECT_TRUE(result.HeightPopupEnabled);
}

TEST_F(OptionsApply, ListItemsBecomeTheirValues)
{
    // Each index picks an item of a list, so the stored value differs from the index. Geographic
    // decimals index 7 gives 9, sheet info index 2 gives 1500 ms, topographic segments index 10
    // gives 40 and 3D zoom index 10 gives 18. MapCoordMethod and PostCorrMinPoints are taken as
    // they stand.
    OptionsControls c;
    c.GeoDecimalsIndex = 7;
    c.PlaneDecimalsIndex = 0;
    c.SheetInfoIndex = 2;  // "1.5" seconds
    c.TopoSegmentsIndex = 10;
    c.PostCorrCoordIndex = 9;
    c.PostCorrHeightIndex = 10;
    c.Zoom3DIndex = 10;
    c.S42MethodIndex = 2;
    c.FerroIndex = 1;
    c.KfmeDatumIndex = 3;
    c.MapCoordMethod = 3;
    c.GeoidInterpolationIndex = 0;
    c.PostCorrMinPoints = 7;
    OptionsApplyResult result;
    std::string message;
    ASSERT_TRUE(ApplyOptionsControls(c, result, message));
    const Settings& s = settings;
    EXPECT_EQ(s.GeoDecimals, 9);
    EXPECT_EQ(s.PlaneDecimals, 0);
    EXPECT_EQ(s.SheetInfoMillis, 1500);
    EXPECT_EQ(s.TopoInterpolationSegments, 40);
    // The coordinate post-correction index feeds both the kilometre count and the long double
    // radius.
    EXPECT_EQ(s.PostCorrRadiusKm, 50);
    EXPECT_EQ(s.PostCorrRadius, 50.0L);
    EXPECT_EQ(s.PostCorrHeightRadiusKm, 15);
    EXPECT_EQ(s.Zoom3DNonMap, 18);
    EXPECT_EQ(s.S42Method, 1);
    EXPECT_EQ(s.FerroLongitude, 17.6665931667L);
    EXPECT_EQ(s.KfmeDatum, 4);
    EXPECT_EQ(s.MapCoordMethod, 3);
    EXPECT_EQ(s.GeoidInterpolation, 0);
    EXPECT_EQ(s.PostCorrMinPoints, 7);
}

TEST_F(OptionsApply, BadMaxLimitRefusesBeforeAnythingIsApplied)
{
    // Both an empty and a non-numeric maximum are refused; settings are reset on each pass so the
    // second value starts from the defaults.
    for (const char* bad : {"", "12a"}) {
        settings = Settings{};
        OptionsControls c;
        c.AllowSheetNameEdit = true;   // step 1
        c.FerroIndex = 1;              // step 2
        c.MinZText = "x";              // would be reset by step 3
        c.GeoDecimalsIndex = 0;        // step 4
        c.MaxJText = bad;
        const OptionsControls before = c;
        OptionsApplyResult result;
        std::string message;
        // The maximum limits are checked before the first step, so none of the settings marked
        // step 1, 2 or 4 take their new values. The message names the field, and the controls,
        // including the unreadable MinZText, stay as typed.
        EXPECT_FALSE(ApplyOptionsControls(c, result, message)) << bad;
        EXPECT_NE(message.find("Max J"), std::string::npos) << message;
        EXPECT_FALSE(settings.AllowSheetNameEdit);
        EXPECT_EQ(settings.FerroLongitude, 17.6666666667L);
        EXPECT_EQ(settings.GeoDecimals, 7);
        EXPECT_EQ(c, before) << "the window's edits stay as typed";
    }
}

TEST_F(OptionsApply, BadMinLimitBecomesMinus500)
{
    OptionsControls c;
    // Unlike a maximum, an empty or unreadable minimum does not refuse the apply. It becomes -500
    // in both the setting and the edit box, while a readable minimum such as -12 is kept.
    c.MinZText = "";
    c.MinJText = "-12";
    c.MaxZText = "900";
    OptionsApplyResult result;
    std::string message;
    ASSERT_TRUE(ApplyOptionsControls(c, result, message));
    EXPECT_EQ(c.MinZText, "-500");
    EXPECT_EQ(settings.MapLimitMinZ, -500.0L);
    EXPECT_EQ(settings.MapLimitMinJ, -12.0L);
    EXPECT_EQ(settings.MapLimitMaxZ, 900.0L);
}

TEST_F(OptionsApply, FederalInputNamesReportAChange)
{
    OptionsControls c;
    // The result compares the control with the setting as it was before the apply, so it is true
    // only on the apply that actually changes the setting.
    c.FederalSmoNamesIn = true;
    OptionsApplyResult result;
    std::string message;
    ASSERT_TRUE(ApplyOptionsControls(c, result, message));
    EXPECT_TRUE(result.FederalSmoNamesInChanged);
    EXPECT_TRUE(settings.FederalSmoNamesIn);
    ASSERT_TRUE(ApplyOptionsControls(c, result, message));
    EXPECT_FALSE(result.FederalSmoNamesInChanged) << "unchanged on a second OK";
}

TEST_F(OptionsApply, TerrainHeightsSwitchTheHeightPopupOff)
{
    OptionsControls c;
    // Clicking terrain heights on untouched controls and then applying leaves the height popup
    // disabled in the result.
    ClickHeightFromSrtm(c);
    OptionsApplyResult result;
    std::string message;
    ASSERT_TRUE(ApplyOptionsControls(c, result, message));
    EXPECT_FALSE(result.HeightPopupEnabled);
}

TEST_F(OptionsApply, HeightRadioButtonsActAtOnce)
{
    // Each radio click writes the height flags immediately. Radio 1 sets only normal heights, 3
    // adds EVRS and 4 adds both EVRS flags, and none of them enables the box for WGS84 heights in
    // all systems. NormalHeightInput is cleared first so that each flag set here is visible.
    struct Case {
        int radio;
        bool normal, evrs, evrsNr, wgsBoxEnabled;
    };
    const Case cases[] = {
        {1, true, false, false, false},
        {3, true, true, false, false},
        {4, true, true, true, false},
    };
    for (const Case& k : cases) {
        settings = Settings{};
        settings.NormalHeightInput = false;
        OptionsControls c;
        ClickHeightRadio(c, k.radio);
        EXPECT_EQ(c.HeightRadio, k.radio);
        EXPECT_EQ(settings.NormalHeightInput, k.normal) << k.radio;
        EXPECT_EQ(settings.EvrsHeightInput, k.evrs) << k.radio;
        EXPECT_EQ(settings.EvrsNrHeightInput, k.evrsNr) << k.radio;
        EXPECT_EQ(c.WgsHeightsForAllEnabled, k.wgsBoxEnabled) << k.radio;
    }
    // "Elipsoidická" leaves the EVRS flags as they were.
    settings = Settings{};
    OptionsControls c;
    ClickHeightRadio(c, 4);
    // After radio 4 has set both EVRS flags, radio 2 turns normal heights off and enables the
    // WGS84 box.
    ClickHeightRadio(c, 2);
    EXPECT_FALSE(settings.NormalHeightInput);
    EXPECT_TRUE(settings.EvrsHeightInput);
    EXPECT_TRUE(settings.EvrsNrHeightInput);
    EXPECT_TRUE(c.WgsHeightsForAllEnabled);
}

TEST_F(OptionsApply, TerrainHeightsToggledTwiceLeaveBpvSelectedAndAllEnabled)
{
    OptionsControls c;
    ClickHeightRadio(c, 2);
    // Terrain heights force normal heights on, even right after the ellipsoidal radio, and disable
    // the other radios.
    ClickHeightFromSrtm(c);
    EXPECT_TRUE(settings.HeightFromSrtm);
    EXPECT_TRUE(settings.NormalHeightInput);
    EXPECT_FALSE(c.OtherHeightRadiosEnabled);
    // The second click switches terrain heights off but selects radio 1, not the radio 2 chosen
    // before, and enables the other radios again.
    ClickHeightFromSrtm(c);
    EXPECT_FALSE(settings.HeightFromSrtm);
    EXPECT_FALSE(c.HeightFromSrtm);
    EXPECT_EQ(c.HeightRadio, 1);
    EXPECT_TRUE(c.OtherHeightRadiosEnabled);
}

TEST_F(OptionsApply, HeightModeCaptions)
{
    struct Case {
        int type;
        MainHeightContext context;
        int kfmeDatum;
        const char *map, *plane, *geo, *hint;
        HeightPopupItem checked;
        int radio;
    };
    using M = MapPositionPage;
    using P = PlanePage;
    // Types 1, 5 and 4 select radios 1, 3 and 4 with the normal caption everywhere, and type 3
    // gives WGS84 captions whatever the context. Type 2 selects radio 2 and takes each caption
    // from its own context member: the map caption from the map page, with Other giving none; the
    // plane caption from the plane page, where Kfme follows settings.KfmeDatum so datum 4 gives
    // GRS80; and the geographic caption from the datum number, as in GeographicHeightLabel.
    const Case cases[] = {
        {1, {}, 2, "Nadm.výška [m]", "Nadm.výška [m]", "Nadm.výška [m]", "nadmořská výška", HeightPopupItem::Normal, 1},
        {5, {}, 2, "Nadm.výška [m]", "Nadm.výška [m]", "Nadm.výška [m]", "nadmořská výška/EVRS", HeightPopupItem::Evrs2007, 3},
        {4, {}, 2, "Nadm.výška [m]", "Nadm.výška [m]", "Nadm.výška [m]", "nadmořská výška/EVRS", HeightPopupItem::EvrsNr, 4},
        {3, {M::Zm, P::Jtsk, 2}, 2, "Hel(WGS84) [m]", "Hel(WGS84) [m]", "Hel(WGS84) [m]", "elipsoidická výška",
         HeightPopupItem::EllipsoidalWgs84, 2},
        {2, {M::Zm, P::Jtsk, 1}, 2, "Hel(Bessel) [m]", "Hel(Bessel) [m]", "Hel(WGS84) [m]", "elipsoidická výška",
         HeightPopupItem::Ellipsoidal, 2},
        {2, {M::TopoS42, P::S42, 3}, 2, "Hel(Kras) [m]", "Hel(Kras) [m]", "Hel(Kras) [m]", "elipsoidická výška",
         HeightPopupItem::Ellipsoidal, 2},
        {2, {M::TopoWgs, P::Etrs, 4}, 2, "Hel(WGS84) [m]", "Hel(GRS80) [m]", "Hel(GRS80) [m]", "elipsoidická výška",
         HeightPopupItem::Ellipsoidal, 2},
        {2, {M::Other, P::Mgrs, 2}, 2, "", "Hel(WGS84) [m]", "Hel(Bessel) [m]", "elipsoidická výška",
         HeightPopupItem::Ellipsoidal, 2},
        {2, {M::Tl, P::Kfme, 1}, 4, "Hel(Bessel) [m]", "Hel(GRS80) [m]", "Hel(WGS84) [m]", "elipsoidická výška",
         HeightPopupItem::Ellipsoidal, 2},
        {2, {M::Cadastral2880, P::Other, 1}, 2, "Hel(Bessel) [m]", "", "Hel(WGS84) [m]", "elipsoidická výška",
         HeightPopupItem::Ellipsoidal, 2},
    };
    for (const Case& k : cases) {
        settings = Settings{};
        settings.KfmeDatum = k.kfmeDatum;
        OptionsControls c;
        const HeightModeLabels labels = ApplyHeightMode(k.type, c, k.context);
        EXPECT_EQ(labels.mapCaption, k.map) << k.type;
        EXPECT_EQ(labels.planeCaption, k.plane) << k.type;
        EXPECT_EQ(labels.geoCaption, k.geo) << k.type;
        EXPECT_EQ(labels.hint, k.hint) << k.type;
        EXPECT_EQ(labels.checked, k.checked) << k.type;
        EXPECT_EQ(c.HeightRadio, k.radio) << k.type;
        // The WGS84-for-all box is enabled only by the two ellipsoidal types, 2 and 3.
        EXPECT_EQ(c.WgsHeightsForAllEnabled, k.type == 2 || k.type == 3) << k.type;
    }
}

TEST_F(OptionsApply, RelabellingKeepsWgsHeightsForAllSystems)
{
    OptionsControls c;
    // Type 3 means WGS84 heights for all systems, so EllipsoidalPerSystem stays false.
    ApplyHeightMode(3, c, {});
    EXPECT_FALSE(settings.EllipsoidalPerSystem);
    // Type 0 changes no mode: it rebuilds the captions and checked item from the current settings
    // and controls, here the WGS84 ellipsoidal mode set by the call before.
    const HeightModeLabels labels = ApplyHeightMode(0, c, {});
    EXPECT_FALSE(settings.EllipsoidalPerSystem);
    EXPECT_FALSE(settings.NormalHeightInput);
    EXPECT_TRUE(c.WgsHeightsForAll);
    EXPECT_EQ(labels.checked, HeightPopupItem::EllipsoidalWgs84);
    EXPECT_EQ(labels.planeCaption, "Hel(WGS84) [m]");
}

TEST_F(OptionsApply, EllipsoidalPerSystemThenBpvKeepsTheBoxUnchecked)
{
    OptionsControls c;
    ApplyHeightMode(2, c, {});
    EXPECT_TRUE(settings.EllipsoidalPerSystem);
    // Switching to normal heights unchecks and disables the box but leaves EllipsoidalPerSystem as
    // the type 2 call set it.
    ApplyHeightMode(1, c, {});
    EXPECT_TRUE(settings.NormalHeightInput);
    EXPECT_FALSE(c.WgsHeightsForAll);
    EXPECT_FALSE(c.WgsHeightsForAllEnabled);
    EXPECT_TRUE(settings.EllipsoidalPerSystem);
}

} // namespace
} // namespace zx
