// The WMS layer dialog's controls and the settings: shown, applied on OK,
// switched off together, saved and loaded.
#include "maps/wms_dialog_model.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(WmsDialogModel, ShownSettingsApplyToTheSameSettings)
{
    WmsSettings start;
    start.Styles.AdminSwitch[4] = true;
    start.Styles.CadastreColours[5][0] = 0x010203;  // "barva" of the parcel points
    start.Styles.CadastreColours[5][1] = 0x040506;  // "barva pro ORTO"
    start.WmsDataShown = true;
    start.ComparativeVariant = 2;
    start.WmsGroupFlags[5] = true;
    WmsDialogControls controls;
    ShowWmsLayerSettings(start, controls);
    // AdminSwitch[4] appears as CheckBox[17]. Variant 2 leaves RadioButton1 clear, and
    // WmsGroupFlags[5] appears as CheckBox[27].
    EXPECT_TRUE(controls.CheckBox[17]);
    EXPECT_FALSE(controls.CheckBox[8]);
    EXPECT_FALSE(controls.RadioButton1);
    EXPECT_TRUE(controls.CheckBox[27]);
    EXPECT_EQ(controls.GradBtn[5], 0x010203);
    EXPECT_EQ(controls.GradBtn[6], 0x040506);
    WmsSettings applied;
    ApplyWmsLayerDialog(controls, applied);
    EXPECT_TRUE(applied.Styles.AdminSwitch[4]);
    // Applying spreads the two swatches over every map type: orthophoto types take GradBtn[6], all
    // others GradBtn[5].
    for (int t = 0; t < kMapTypeCount; ++t)
        EXPECT_EQ(applied.Styles.CadastreColours[5][static_cast<std::size_t>(t)],
                  IsOrthophotoMapType(t) ? 0x040506 : 0x010203)
            << t;
    EXPECT_TRUE(applied.WmsComparativeOn);
    EXPECT_TRUE(applied.WmsAnyOverlayOn) << "the boundaries count";
    EXPECT_EQ(applied.ReliefStrength, 127.0L) << "255 - Round(50 * 2.55) at the start position";
}

TEST(WmsDialogModel, GeonamesTickSavedEvenWithoutClasses)
{
    WmsDialogControls controls;
    controls.CheckBox[41] = true;
    controls.GeonamesClasses.fill(false);
    // The file records the geographic-names tick as it is. Applying it with no class chosen turns
    // names and label layers off.
    EXPECT_TRUE(WfcOfControls(controls).Styles.GeonamesOn);
    WmsSettings applied;
    ApplyWmsLayerDialog(controls, applied);
    EXPECT_FALSE(applied.Styles.GeonamesOn);
    EXPECT_FALSE(applied.WmsLabelLayersOn);
}

TEST(WmsDialogModel, LoadSetsTheTrackBarsFromTheFile)
{
    WfcContents file;
    file.ReliefPosition = 80.0L;
    file.ThematicLayersOpacity = 70.0L;
    file.CurrentOrthoOpacity = 25.0L;
    file.OrientationOpacity = 100.0L;
    file.ProtectedAreasOpacity = 0.0L;
    WmsSettings settings;
    WmsDialogControls controls;
    LoadWfcIntoSettings(file, settings, controls);
    // The track bars mirror the file: relief 80 as is, then thematic 70 → 30, current ortho 25 →
    // 75, orientation 100 → 0 and protected areas 0 → 100, each inverted as 100 minus the opacity.
    EXPECT_EQ(controls.TrackBar[1], 80);
    EXPECT_EQ(controls.TrackBar[2], 30);
    EXPECT_EQ(controls.TrackBar[3], 75);
    EXPECT_EQ(controls.TrackBar[4], 0);
    EXPECT_EQ(controls.TrackBar[5], 100);
    EXPECT_EQ(settings.ReliefStrength, 80.0L) << "the position until OK derives the strength";
    ApplyWmsLayerDialog(controls, settings);
    // On OK the strength is derived from track bar 1: 255 − Round(80 × 2.55) = 255 − 204 = 51.
    EXPECT_EQ(settings.ReliefStrength, 51.0L);
}

TEST(WmsDialogModel, WhiteSwatchIsKeptOffWhite)
{
    // Pure white is turned into 0xFFFFFE; every other colour passes unchanged.
    EXPECT_EQ(ChosenSwatchColour(0xFFFFFF), 0xFFFFFE);
    EXPECT_EQ(ChosenSwatchColour(0xFFFFFE), 0xFFFFFE);
    EXPECT_EQ(ChosenSwatchColour(0), 0);
}

} // namespace
} // namespace zx
