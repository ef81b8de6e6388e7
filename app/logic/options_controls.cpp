#include "app/logic/options_controls.h"

#include "core/number_text.h"

#include <cstdio>

namespace zx {

namespace {

constexpr long double kDefaultMinLimit = -500.0L;

// The click behaviour of the height radio buttons of the options window.
void SelectHeightRadio(OptionsControls& c, Settings& s, int radio)
{
    c.HeightRadio = radio;
    switch (radio) {
    case 1:
        s.NormalHeightInput = true;
        s.EvrsHeightInput = false;
        s.EvrsNrHeightInput = false;
        break;
    case 2:
        s.NormalHeightInput = false;
        break;
    case 3:
        s.NormalHeightInput = true;
        s.EvrsHeightInput = true;
        s.EvrsNrHeightInput = false;
        break;
    case 4:
        s.NormalHeightInput = true;
        s.EvrsHeightInput = true;
        s.EvrsNrHeightInput = true;
        break;
    default:
        return;
    }
    c.WgsHeightsForAllEnabled = radio == 2;
}

// The click behaviour of "určit ze SRTM": terrain heights are normal heights.
void ToggleHeightFromSrtm(OptionsControls& c, Settings& s)
{
    s.HeightFromSrtm = !s.HeightFromSrtm;
    if (s.HeightFromSrtm)
        SelectHeightRadio(c, s, 1);
    c.HeightRadio = 1;
    c.OtherHeightRadiosEnabled = !s.HeightFromSrtm;
}

long double MinLimit(const std::string& text)
{
    long double value = 0.0L;
    return TextToReal(text, value) ? value : kDefaultMinLimit;
}

bool MaxLimit(const std::string& text, long double& value, std::string& message)
{
    if (TextToReal(text, value))
        return true;
    message = "'" + text + "' není platné číslo";
    return false;
}

} // namespace

std::string FormatLimitText(long double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.15Lg", value);
    return text;
}

bool OptionsControlsToBuffer(OptionsFileBuffer& buffer, const OptionsControls& c, const std::string& programVersion,
                             std::string& message)
{
    OptionsFileRecord r;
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

void ApplyLoadedOptions(OptionsControls& c, Settings& s, OptionsFileRecord& r, OptionsFileBuffer& buffer,
                        bool srtmPresent)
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
    if (fromSrtm != c.HeightFromSrtm) {
        c.HeightFromSrtm = fromSrtm;
        ToggleHeightFromSrtm(c, s);
    }
    if (r.HeightFromSrtm && !srtmPresent) {
        r.NormalHeight = true;
        r.HeightType = 1;
        buffer[kOptionsNormalHeightOffset] = 1;
        PutOptionsInt(buffer, kOptionsHeightTypeOffset, 1);
        c.HeightFromSrtmEnabled = false;
    }

    s.NormalHeightInput = r.NormalHeight;
    c.WgsHeightsForAllEnabled = !r.NormalHeight;
    SelectHeightRadio(c, s, r.HeightType);
}

bool LoadOptionsIntoControls(const std::filesystem::path& path, OptionsFileBuffer& buffer,
                             OptionsControls& controls, Settings& s, bool srtmPresent, std::string& message)
{
    OptionsFileRecord record;
    if (!LoadOptionsFile(path, buffer, record, s.ProgramVersion, message))
        return false;
    ApplyLoadedOptions(controls, s, record, buffer, srtmPresent);
    return true;
}

} // namespace zx
