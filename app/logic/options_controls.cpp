/*
 * Moves the options window's control model to and from the fixed-size record of the settings file.
 * OptionsControlsToBuffer checks the two Max limit texts, builds an OptionsFileRecord from the
 * controls and only then writes it into the buffer, so a refusal leaves the buffer as it was.
 * Loading goes through LoadOptionsFile and then ApplyLoadedOptions, which copies the record into
 * the controls, derives which edits are enabled and replays the SRTM and height radio clicks, so
 * that zx::settings carries the loaded height flags. The buffer is shared state: a save with no
 * height radio selected reuses its stored height type, and a load may patch it.
 */
#include "app/logic/options_controls.h"

#include "app/logic/options_apply.h"
#include "core/c_format.h"
#include "core/number_text.h"

namespace zx {

namespace {

constexpr long double kDefaultMinLimit = -500.0L;

// Unlike the OK path, the control's text stays as typed; only the stored number becomes -500.
long double MinLimit(const std::string& text)
{
    long double value = 0.0L;
    return TextToReal(text, value) ? value : kDefaultMinLimit;
}

bool MaxLimit(const std::string& text, long double& value, std::string& message)
{
    if (TextToReal(text, value))
        return true;
    // Unlike the OK path, the message names no edit, only the refused text.
    message = "'" + text + "' není platné číslo";
    return false;
}

} // namespace

std::string FormatLimitText(long double value)
{
    // %.15Lg prints whole numbers without a fraction, so -500 reads "-500" and 1000 reads "1000".
    return FormatInC("%.15Lg", value);
}

bool OptionsControlsToBuffer(OptionsFileBuffer& buffer, const OptionsControls& c, const std::string& programVersion,
                             std::string& message)
{
    OptionsFileRecord r;
    // Parsed straight into the record; on refusal the function returns before WriteOptionsRecord,
    // so the buffer keeps its bytes.
    if (!MaxLimit(c.MaxZText, r.MapLimitMaxZ, message) || !MaxLimit(c.MaxJText, r.MapLimitMaxJ, message))
        return false;
    r.MapLimitMinZ = MinLimit(c.MinZText);
    r.MapLimitMinJ = MinLimit(c.MinJText);

    r.Version = programVersion;
    r.AllowSheetNameEdit = c.AllowSheetNameEdit;
    r.ClearOutputOnFailure = c.ClearOutputOnFailure;
    r.ShowMethodPicture = c.ShowMethodPicture;
    r.AnimateOrientationPoint = c.AnimateOrientationPoint;
    r.MarkZm10SheetsInVvp = c.MarkZm10SheetsInVvp;
    // Derived from the same radio as HeightType, so the saved file passes ReadOptionsRecord's
    // check that NormalHeight equals HeightType != 2; radio 2 stores false with type 2.
    r.NormalHeight = c.HeightRadio != 2;
    r.NoPostCorrCoords = c.NoPostCorrCoords;
    r.NoPostCorrHeight = c.NoPostCorrHeight;
    r.WgsHeightsForAll = c.WgsHeightsForAll;
    r.AskPointName = c.AskPointName;
    r.CheckMapLimits = c.CheckMapLimits;
    r.FederalSmoNamesIn = c.FederalSmoNamesIn;
    r.FederalSmoNamesOut = c.FederalSmoNamesOut;
    r.DetectNonstandardSmoNames = c.DetectNonstandardSmoNames;
    r.PrintProtocolHeader = c.PrintProtocolHeader;
    r.PrintInputValues = c.PrintInputValues;
    r.KfmeCombinedLabels = c.KfmeCombinedLabels;
    // With radio 0, the height type already in the buffer is written back unchanged.
    r.HeightType = (c.HeightRadio >= 1 && c.HeightRadio <= 4) ? c.HeightRadio
                                                              : GetOptionsInt(buffer, kOptionsHeightTypeOffset);
    r.GeoDecimalsIndex = c.GeoDecimalsIndex;
    r.PlaneDecimalsIndex = c.PlaneDecimalsIndex;
    r.FerroIndex = c.FerroIndex;
    r.KfmeDatumIndex = c.KfmeDatumIndex;
    r.MapCoordMethod = c.MapCoordMethod;
    r.SheetInfoIndex = c.SheetInfoIndex;
    r.TopoSegmentsIndex = c.TopoSegmentsIndex;
    r.GeoidInterpolationIndex = c.GeoidInterpolationIndex;
    r.UniformPointName = c.UniformPointName;
    r.ProtocolTitle = c.ProtocolTitle;
    r.PostCorrHeightIndex = c.PostCorrHeightIndex;
    r.PostCorrCoordIndex = c.PostCorrCoordIndex;
    r.PostCorrMinPoints = c.PostCorrMinPoints;
    r.S42MethodIndex = c.S42MethodIndex;
    r.Zoom3DIndex = c.Zoom3DIndex;
    r.NoRepeatHeader = c.NoRepeatHeader;
    r.HeightFromSrtm = c.HeightFromSrtm;
    WriteOptionsRecord(buffer, r);
    return true;
}

void ApplyLoadedOptions(OptionsControls& c, OptionsFileRecord& r, OptionsFileBuffer& buffer, bool srtmPresent)
{
    c.AllowSheetNameEdit = r.AllowSheetNameEdit;
    c.ClearOutputOnFailure = r.ClearOutputOnFailure;
    c.ShowMethodPicture = r.ShowMethodPicture;
    c.AnimateOrientationPoint = r.AnimateOrientationPoint;
    c.MarkZm10SheetsInVvp = r.MarkZm10SheetsInVvp;
    c.AskPointName = r.AskPointName;
    c.PrintProtocolHeader = r.PrintProtocolHeader;
    c.PrintInputValues = r.PrintInputValues;
    c.UniformPointName = r.UniformPointName;
    // The uniform-name edit is usable only when the name is not asked for each point.
    c.UniformPointNameEnabled = !r.AskPointName;
    c.ProtocolTitle = r.ProtocolTitle;
    c.ProtocolTitleEnabled = r.PrintProtocolHeader;

    c.GeoDecimalsIndex = r.GeoDecimalsIndex;
    c.PlaneDecimalsIndex = r.PlaneDecimalsIndex;
    c.FerroIndex = r.FerroIndex;
    c.KfmeDatumIndex = r.KfmeDatumIndex;
    c.SheetInfoIndex = r.SheetInfoIndex;
    c.TopoSegmentsIndex = r.TopoSegmentsIndex;
    c.GeoidInterpolationIndex = r.GeoidInterpolationIndex;
    c.PostCorrHeightIndex = r.PostCorrHeightIndex;
    c.PostCorrCoordIndex = r.PostCorrCoordIndex;
    c.PostCorrMinPoints = r.PostCorrMinPoints;
    c.S42MethodIndex = r.S42MethodIndex;
    c.Zoom3DIndex = r.Zoom3DIndex;
    // The same fallback as on OK: anything but 1 or 2 shows method 3.
    c.MapCoordMethod = (r.MapCoordMethod == 1 || r.MapCoordMethod == 2) ? r.MapCoordMethod : 3;

    c.CheckMapLimits = r.CheckMapLimits;
    c.MinZText = FormatLimitText(r.MapLimitMinZ);
    c.MaxZText = FormatLimitText(r.MapLimitMaxZ);
    c.MinJText = FormatLimitText(r.MapLimitMinJ);
    c.MaxJText = FormatLimitText(r.MapLimitMaxJ);
    c.LimitEditsEnabled = r.CheckMapLimits;

    c.NoPostCorrCoords = r.NoPostCorrCoords;
    c.NoPostCorrHeight = r.NoPostCorrHeight;
    c.WgsHeightsForAll = r.WgsHeightsForAll;
    c.FederalSmoNamesIn = r.FederalSmoNamesIn;
    c.FederalSmoNamesOut = r.FederalSmoNamesOut;
    c.DetectNonstandardSmoNames = r.DetectNonstandardSmoNames;
    c.NoRepeatHeader = r.NoRepeatHeader;
    c.KfmeCombinedLabels = r.KfmeCombinedLabels;

    // Terrain heights are normal heights: without the elevation grid the
    // stored request falls back to the normal height.
    const bool fromSrtm = r.HeightFromSrtm && srtmPresent;
    // ClickHeightFromSrtm flips the setting and resets the height radio controls; c.HeightFromSrtm
    // is then overwritten with the wanted state.
    if (fromSrtm != c.HeightFromSrtm) {
        ClickHeightFromSrtm(c);
        c.HeightFromSrtm = fromSrtm;
    }
    // Patching the buffer as well keeps a later save with no radio selected from writing the old
    // height type back; the SRTM checkbox is disabled because the grid is absent.
    if (r.HeightFromSrtm && !srtmPresent) {
        r.NormalHeight = true;
        r.HeightType = 1;
        buffer[kOptionsNormalHeightOffset] = 1;
        PutOptionsInt(buffer, kOptionsHeightTypeOffset, 1);
        c.HeightFromSrtmEnabled = false;
    }

    // Set before the radio replay below, which for radio 2 only clears this flag.
    settings.NormalHeightInput = r.NormalHeight;
    c.WgsHeightsForAllEnabled = !r.NormalHeight;
    // A stored type no radio button stands for leaves none selected.
    c.HeightRadio = r.HeightType;
    ClickHeightRadio(c, r.HeightType);
}

bool LoadOptionsIntoControls(const std::filesystem::path& path, OptionsFileBuffer& buffer,
                             OptionsControls& controls, bool srtmPresent, std::string& message)
{
    OptionsFileRecord record;
    // A refused file returns before any control or setting is touched, and LoadOptionsFile leaves
    // the buffer as it was.
    if (!LoadOptionsFile(path, buffer, record, settings.ProgramVersion, message))
        return false;
    ApplyLoadedOptions(controls, record, buffer, srtmPresent);
    return true;
}

} // namespace zx
