/*
 * Turns the options window's control values into the program's global settings and derives the
 * height captions of the main window. List indexes become setting values through small lookup
 * tables or offset arithmetic, and an index out of range falls back to the list's first item.
 * ApplyOptionsControls parses both Max limits before it writes any setting, so a refusal leaves
 * the settings untouched. The height flags are not written on OK but at click time, by
 * ClickHeightRadio and ClickHeightFromSrtm. ApplyHeightMode switches the height type and returns
 * the captions, hint and checked popup item that follow from the resulting flags and the main
 * window's pages.
 */
#include "app/logic/options_apply.h"

#include "core/height_mode.h"
#include "core/number_text.h"
#include "core/settings.h"

#include <array>
#include <span>

namespace zx {

namespace {

// Each table holds its list's values in item order, so index i gives element i: kTopoSegments
// index 3 gives 8 and index 10 gives 40.
constexpr std::array kSheetInfoMillis{0, 1000, 1500, 2000, 2500, 3000};
constexpr std::array kTopoSegments{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 40};
constexpr std::array kPostCorrCoordKm{1, 2, 3, 4, 5, 10, 20, 30, 40, 50};
constexpr std::array kPostCorrHeightKm{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 50};
constexpr std::array kS42Methods{5, 0, 1};

// An index a list does not offer takes the list's first item, as a list
// without a selection would otherwise leave the setting undefined.
int Item(std::span<const int> items, int index)
{
    // Example: Item(kSheetInfoMillis, 2) returns 1500, while -1 or 6 returns 0, the first item;
    // the bound comes from the span's size, so a table can grow without changing the callers.
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)] : items[0];
}

// The index form of Item, for lists whose values follow from the index by arithmetic; Clamped(7,
// 5) is 0.
int Clamped(int index, int count) { return index >= 0 && index < count ? index : 0; }

// On failure the message names the edit, so the user learns which of the two limits was refused.
bool ParseMaxLimit(const std::string& text, const char* edit, long double& value, std::string& message)
{
    if (TextToReal(text, value))
        return true;
    message = "Limit " + std::string(edit) + ": '" + text + "' není platné číslo";
    return false;
}

// Never refuses: a text that is not a number is replaced in place by "-500", so the edit the
// caller copies back shows the value that was actually stored.
long double ParseMinLimit(std::string& text)
{
    long double value = 0.0L;
    if (TextToReal(text, value))
        return value;
    text = "-500";
    return -500.0L;
}

} // namespace

// Index plus 2: index 0 gives 2 decimals and the default index 5 gives 7.
int GeoDecimalsOfIndex(int index) { return Clamped(index, kGeoDecimalsItems) + 2; }
int PlaneDecimalsOfIndex(int index) { return Clamped(index, kPlaneDecimalsItems); }
int SheetInfoMillisOfIndex(int index) { return Item(kSheetInfoMillis, index); }
int TopoSegmentsOfIndex(int index) { return Item(kTopoSegments, index); }
int PostCorrCoordKmOfIndex(int index) { return Item(kPostCorrCoordKm, index); }
int PostCorrHeightKmOfIndex(int index) { return Item(kPostCorrHeightKm, index); }
// Index plus 8: the default index 4 gives 12.
int Zoom3DOfIndex(int index) { return Clamped(index, kZoom3DItems) + 8; }
int S42MethodOfIndex(int index) { return Item(kS42Methods, index); }
// Only index 1 picks the second longitude; every other index, out-of-range ones included, gets the
// first.
long double FerroLongitudeOfIndex(int index) { return index == 1 ? 17.6665931667L : 17.6666666667L; }

bool ApplyOptionsControls(OptionsControls& c, OptionsApplyResult& result, std::string& message)
{
    // Everything that can refuse is checked before anything is written.
    long double maxZ = 0.0L, maxJ = 0.0L;
    // Short-circuit: when Max Z fails, Max J is not parsed and the message names Max Z.
    if (!ParseMaxLimit(c.MaxZText, "Max Z", maxZ, message) || !ParseMaxLimit(c.MaxJText, "Max J", maxJ, message))
        return false;

    Settings& s = settings;
    s.AllowSheetNameEdit = c.AllowSheetNameEdit;
    s.ClearOutputOnFailure = c.ClearOutputOnFailure;
    s.ShowMethodPicture = c.ShowMethodPicture;
    s.AnimateOrientationPoint = c.AnimateOrientationPoint;
    s.MarkZm10SheetsInVvp = c.MarkZm10SheetsInVvp;
    s.AskPointName = c.AskPointName;
    s.UniformPointName = c.UniformPointName;
    s.PrintProtocolHeader = c.PrintProtocolHeader;
    s.PrintInputValues = c.PrintInputValues;
    s.ProtocolTitle = c.ProtocolTitle;

    s.FerroLongitude = FerroLongitudeOfIndex(c.FerroIndex);
    s.KfmeDatum = Clamped(c.KfmeDatumIndex, kKfmeDatumItems) + 1;
    // Only 1 and 2 are kept; any other method number, 0 included, becomes 3.
    s.MapCoordMethod = c.MapCoordMethod == 1 || c.MapCoordMethod == 2 ? c.MapCoordMethod : 3;
    s.CheckMapLimits = c.CheckMapLimits;

    s.MapLimitMaxZ = maxZ;
    s.MapLimitMaxJ = maxJ;
    // These run after the Max checks because they may rewrite c.MinZText and c.MinJText; run
    // earlier, a refused OK would still have changed the window.
    s.MapLimitMinZ = ParseMinLimit(c.MinZText);
    s.MapLimitMinJ = ParseMinLimit(c.MinJText);

    s.GeoDecimals = GeoDecimalsOfIndex(c.GeoDecimalsIndex);
    s.PlaneDecimals = PlaneDecimalsOfIndex(c.PlaneDecimalsIndex);
    s.Zoom3DNonMap = Zoom3DOfIndex(c.Zoom3DIndex);
    s.SheetInfoMillis = SheetInfoMillisOfIndex(c.SheetInfoIndex);
    s.TopoInterpolationSegments = TopoSegmentsOfIndex(c.TopoSegmentsIndex);
    s.PostCorrHeightRadiusKm = PostCorrHeightKmOfIndex(c.PostCorrHeightIndex);
    s.PostCorrRadiusKm = PostCorrCoordKmOfIndex(c.PostCorrCoordIndex);
    // PostCorrRadius mirrors the kilometre radius just computed, so after OK both settings hold
    // the same value.
    s.PostCorrRadius = s.PostCorrRadiusKm;
    s.NoRepeatHeader = c.NoRepeatHeader;
    // Clamps into 0..kPostCorrMinPointsMax; for example -3 becomes 0.
    s.PostCorrMinPoints = c.PostCorrMinPoints < 0 ? 0 : (c.PostCorrMinPoints > kPostCorrMinPointsMax ? kPostCorrMinPointsMax : c.PostCorrMinPoints);
    s.NoPostCorrCoords = c.NoPostCorrCoords;
    s.NoPostCorrHeight = c.NoPostCorrHeight;
    s.GeoidInterpolation = Clamped(c.GeoidInterpolationIndex, kGeoidInterpolationItems);
    s.S42Method = S42MethodOfIndex(c.S42MethodIndex);

    // Reads HeightFromSrtm without setting it: that setting changes when "určit ze SRTM" is
    // clicked, not on OK.
    result.HeightPopupEnabled = !s.HeightFromSrtm;
    s.DetectNonstandardSmoNames = c.DetectNonstandardSmoNames;
    s.FederalSmoNamesOut = c.FederalSmoNamesOut;
    // Compared before the assignment below; with the two lines swapped the change would never be
    // reported.
    result.FederalSmoNamesInChanged = c.FederalSmoNamesIn != s.FederalSmoNamesIn;
    s.FederalSmoNamesIn = c.FederalSmoNamesIn;
    s.KfmeCombinedLabels = c.KfmeCombinedLabels;
    return true;
}

void ClickHeightRadio(OptionsControls& c, int radio)
{
    // Radio order 1 Bpv, 2 ellipsoidal, 3 EVRS 2007, 4 EVRS-NR; the ellipsoidal
    // button keeps the EVRS flags, which only matter for normal heights.
    Settings& s = settings;
    // Radio 3 passes height type 5 and radio 4 passes type 4, the numbering ApplyHeightMode uses
    // for EVRS 2007 and EVRS-NR.
    switch (radio) {
    case 1:
        SetHeightInputFlags(1);
        break;
    case 2:
        s.NormalHeightInput = false;
        break;
    case 3:
        SetHeightInputFlags(5);
        break;
    case 4:
        SetHeightInputFlags(4);
        break;
    default:
        // An unknown radio number changes neither the settings nor the controls.
        return;
    }
    c.HeightRadio = radio;
    // "Hel [WGS84] pro všechny systémy" is usable only while the ellipsoidal radio is selected.
    c.WgsHeightsForAllEnabled = radio == 2;
}

void ClickHeightFromSrtm(OptionsControls& c)
{
    Settings& s = settings;
    // Each call flips the setting instead of taking a value; the control then mirrors the new
    // state.
    s.HeightFromSrtm = !s.HeightFromSrtm;
    c.HeightFromSrtm = s.HeightFromSrtm;
    // Terrain heights are normal heights in Bpv.
    if (s.HeightFromSrtm)
        ClickHeightRadio(c, 1);
    // The radio shows 1 whether terrain heights were turned on or off; turning them off changes no
    // height flag.
    c.HeightRadio = 1;
    c.OtherHeightRadiosEnabled = !s.HeightFromSrtm;
}

HeightModeLabels ApplyHeightMode(int t, OptionsControls& c, const MainHeightContext& context)
{
    Settings& s = settings;
    // An out-of-range type falls back to 0, which changes no flags and only recomputes the labels.
    if (t < 0 || t > 5)
        t = 0;
    if (t == 1 || t == 4 || t == 5) {
        // Type 1 selects radio 1, type 4 radio 4, and type 5 radio 3.
        c.HeightRadio = t == 1 ? 1 : (t == 4 ? 4 : 3);
        c.WgsHeightsForAllEnabled = false;
        SetHeightInputFlags(t);
    } else if (t == 2 || t == 3) {
        c.HeightRadio = 2;
        c.WgsHeightsForAllEnabled = true;
        c.WgsHeightsForAll = t == 3;
        s.NormalHeightInput = false;
        s.EvrsHeightInput = false;
    }
    // Also runs for type 0, so a plain relabel picks up the checkbox's current state.
    s.EllipsoidalPerSystem = !c.WgsHeightsForAll;

    HeightModeLabels labels;
    // The captions follow the flags in settings, not t, so type 0 shows whatever mode is already
    // in force.
    if (s.NormalHeightInput) {
        labels.checked = s.EvrsNrHeightInput ? HeightPopupItem::EvrsNr
                         : s.EvrsHeightInput ? HeightPopupItem::Evrs2007
                                             : HeightPopupItem::Normal;
        labels.mapCaption = labels.planeCaption = labels.geoCaption = "Nadm.výška [m]";
        labels.hint = s.EvrsHeightInput ? "nadmořská výška/EVRS" : "nadmořská výška";
    } else {
        static constexpr const char* kBessel = "Hel(Bessel) [m]";
        static constexpr const char* kKras = "Hel(Kras) [m]";
        static constexpr const char* kWgs = "Hel(WGS84) [m]";
        static constexpr const char* kGrs = "Hel(GRS80) [m]";
        if (!s.EllipsoidalPerSystem) {
            labels.mapCaption = kWgs;
            labels.checked = HeightPopupItem::EllipsoidalWgs84;
        } else {
            labels.checked = HeightPopupItem::Ellipsoidal;
            // MapPositionPage::Other leaves mapCaption empty, which keeps the caption the window
            // already shows.
            switch (context.mapPage) {
            case MapPositionPage::Zm:
            case MapPositionPage::SmoKm:
            case MapPositionPage::Cadastral2880:
            case MapPositionPage::Tl:
                labels.mapCaption = kBessel;
                break;
            case MapPositionPage::TopoS42:
                labels.mapCaption = kKras;
                break;
            case MapPositionPage::TopoWgs:
                labels.mapCaption = kWgs;
                break;
            case MapPositionPage::Other:
                break;
            }
        }
        labels.hint = "elipsoidická výška";
        if (s.EllipsoidalPerSystem) {
            // geoDatum 1..4 indexes this table; for example geoDatum 3 gives "Hel(Kras) [m]", and
            // any other value leaves the caption empty.
            static constexpr std::array<const char*, 4> kByDatum{kWgs, kBessel, kKras, kGrs};
            if (context.geoDatum >= 1 && context.geoDatum <= 4)
                labels.geoCaption = kByDatum[static_cast<std::size_t>(context.geoDatum - 1)];
            // KfmeDatum uses another order than geoDatum: 1 Bessel, 2 Krasovskij, 3 WGS84, 4
            // GRS80.
            static constexpr std::array<const char*, 4> kByKfmeDatum{kBessel, kKras, kWgs, kGrs};
            switch (context.planePage) {
            case PlanePage::Jtsk:
                labels.planeCaption = kBessel;
                break;
            case PlanePage::S42:
                labels.planeCaption = kKras;
                break;
            case PlanePage::UtmWgs84:
            case PlanePage::Mgrs:
                labels.planeCaption = kWgs;
                break;
            case PlanePage::Etrs:
                labels.planeCaption = kGrs;
                break;
            case PlanePage::Kfme:
                if (s.KfmeDatum >= 1 && s.KfmeDatum <= 4)
                    labels.planeCaption = kByKfmeDatum[static_cast<std::size_t>(s.KfmeDatum - 1)];
                break;
            case PlanePage::Other:
                break;
            }
        } else {
            // mapCaption was already set to WGS84 above, so with one ellipsoid for all, all three
            // edits show WGS84.
            labels.planeCaption = labels.geoCaption = kWgs;
        }
    }
    // Indexed by t, so its order must match the type numbers 0..5.
    static constexpr std::array<HeightPopupItem, 6> kByType{HeightPopupItem::None, HeightPopupItem::Normal,
                                                            HeightPopupItem::Ellipsoidal, HeightPopupItem::EllipsoidalWgs84,
                                                            HeightPopupItem::EvrsNr, HeightPopupItem::Evrs2007};
    // For a real switch the checked item follows the requested type and overrides the one derived
    // from the flags; t 3, for example, checks EllipsoidalWgs84.
    if (t != 0)
        labels.checked = kByType[static_cast<std::size_t>(t)];
    return labels;
}

} // namespace zx
