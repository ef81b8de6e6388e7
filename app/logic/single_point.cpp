#include "app/logic/single_point.h"

#include "app/logic/height_rule.h"
#include "app/logic/main_state.h"
#include "app/logic/protocol_input.h"
#include "app/logic/result_codes.h"
#include "core/angle_text.h"
#include "core/conversion_entries.h"
#include "core/conversion_state.h"
#include "core/georef.h"
#include "core/input_kinds.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "sheets/topo_sheets.h"

namespace zx {
namespace {

constexpr const char* kNegativeJtskMessage =
    "Souřadnice S-JTSK se zadávají kladné: Y a X bez znaménka minus.\n"
    "Záporné hodnoty, jak je píše EPSG:5514 a programy GIS, zadejte se zaškrtnutým „kartézský systém“.";

bool Fail(int code)
{
    mainState.ResultCode = code;
    return false;
}

// The success test of the plane and geographic panels.
bool SheetsFound()
{
    if (NationalSheetCount() == 0)
        return Fail(kResultOutsideRepublic);
    return true;
}

void StartInput(int kind)
{
    conversion.CurrentInput = InputMem{};
    conversion.CurrentInput.Kind = kind;
    conversion.InputEcho.Kind = kKindNone;
}

// What every page of the plane panel records before its conversion.
void StartPlaneInput(int kind, int systemCode, long double height)
{
    StartInput(kind);
    conversion.InputSystemCode = systemCode;
    conversion.InputHeight = height;
}

// A code typed on the plane panel, for a repeat and for the protocol.
void KeepCode(const std::string& code)
{
    conversion.CurrentInput.Text1 = code;
    ProtocolInput.CodeText = code;
}

// The two coordinate fields of the plane panel as typed, for the protocol.
void ProtocolPair(const PlaneInput& in)
{
    ProtocolInput.CoordText1 = in.Upper;
    ProtocolInput.CoordText2 = in.Lower;
}

// The two coordinates for a repeat, the lower field first.
void KeepPair(long double lower, long double upper)
{
    conversion.CurrentInput.Value1 = lower;
    conversion.CurrentInput.Value2 = upper;
}

// The height part of the protocol input, as every page but the geocentric one writes it.
void ProtocolHeight(const std::string& heightText, int heightEllipsoid)
{
    ProtocolInput.HeightText = heightText;
    ProtocolInput.NormalHeight = settings.NormalHeightInput;
    ProtocolInput.EvrsInput = settings.EvrsHeightInput;
    ProtocolInput.EvrsNrInput = settings.EvrsNrHeightInput;
    ProtocolInput.HeightEllipsoid = heightEllipsoid;
}

// A terrain height the conversion took in place of the typed one replaced
// the protocol's height text (InstallConversionServices); the panel's height
// field shows the same text as the protocol.
void FollowProtocolHeight(std::string& heightText)
{
    heightText = ProtocolInput.HeightText;
}

// The datum numbering of the protocol (1 WGS84, 2 Bessel, 3 Krasovskij, 4
// GRS80) for the mapping-grid datum (1 Bessel, 2 Krasovskij, 3 WGS84, 4 GRS80).
int ProtocolDatumOfKfme(int kfmeDatum)
{
    switch (kfmeDatum) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 1;
    case 4: return 4;
    default: return 1;
    }
}

bool ComputeGeocentric(PlaneInput& in)
{
    long double xh = 0.0L, yh = 0.0L, zh = 0.0L;
    if (!ReadCoordinate(in.Xh, xh) || !ReadCoordinate(in.Yh, yh) || !ReadCoordinate(in.Zh, zh))
        return Fail(kResultBadCoordinates);
    static constexpr int kKinds[] = {kKindXyzWgs84, kKindXyzBessel, kKindXyzKrasovsky, kKindXyzGrs80};
    static constexpr int kCodes[] = {34, 32, 33, 35};
    const int ellipsoid = in.GeocentricEllipsoid >= 1 && in.GeocentricEllipsoid <= 4 ? in.GeocentricEllipsoid : 2;
    StartInput(kKinds[ellipsoid - 1]);
    InputMem& input = conversion.CurrentInput;
    input.Value1 = xh;
    input.Value2 = yh;
    input.Value3 = zh;
    input.PerSystem = true;
    input.Text1 = FormatFixed(xh, 15, settings.PlaneDecimals);
    input.Text2 = FormatFixed(yh, 15, settings.PlaneDecimals);
    input.Text3 = FormatFixed(zh, 15, settings.PlaneDecimals);
    conversion.InputSystemCode = kCodes[ellipsoid - 1];
    ProtocolInput.CoordText1 = in.Yh;
    ProtocolInput.CoordText2 = in.Xh;
    ProtocolInput.CoordText3 = in.Zh;
    ProtocolInput.Datum = ellipsoid;
    if (!ConvertFromXyz(ellipsoid, mainState.CurrentJtskX, mainState.CurrentJtskY, xh, yh, zh, mainState.SheetList))
        return Fail(kResultGeocentricOutside);
    return SheetsFound();
}

} // namespace

int NationalSheetCount()
{
    int count = 0;
    for (int kind = 1; kind <= 28; ++kind)
        count += mainState.SheetList[kind].Count;
    return count;
}

namespace {

// The entry of the plane page, after the coordinates were read and the height
// rule applied; every page writes the protocol's height before its entry.
bool ConvertPlanePage(PlaneInput& in, long double upper, long double lower, long double H)
{
    const bool perSystem = settings.EllipsoidalPerSystem;
    long double& X = mainState.CurrentJtskX;
    long double& Y = mainState.CurrentJtskY;
    SheetListArray& sheets = mainState.SheetList;

    switch (in.Page) {
    case PlaneInputPage::Georef: {
        StartPlaneInput(kKindGeoref, 45, H);
        KeepCode(in.Code);
        ProtocolHeight(in.HeightText, 1);
        long double lat = 0.0L, lon = 0.0L;
        // The entry also refuses a valid code whose point lies outside the
        // S-JTSK ranges; that point is outside the republic, not a bad code.
        if (!ConvertFromGeoref(in.Code, X, Y, H, sheets, lat, lon))
            return Fail(IsValidGeoref(in.Code) ? kResultOutsideRepublic : kResultBadGeoref);
        break;
    }
    case PlaneInputPage::Mgrs:
        StartPlaneInput(kKindMgrs, 44, H);
        KeepCode(in.Code);
        ProtocolHeight(in.HeightText, 1);
        if (!ConvertFromMgrs(in.Code, X, Y, H, sheets))
            return Fail(kResultBadMgrs);
        break;
    case PlaneInputPage::S42: {
        // The upper field is Y (with the zone digit), the lower X.
        StartPlaneInput(kKindS42, 30, H);
        KeepPair(lower, upper);
        ProtocolPair(in);
        ProtocolHeight(in.HeightText, perSystem ? 3 : 1);
        if (!ConvertFromS42(perSystem, X, Y, lower, upper, H, sheets))
            return Fail(kResultS42OutOfRange);
        break;
    }
    case PlaneInputPage::Jtsk: {
        // Cartesian: the fields hold −Y and −X.
        X = in.Cartesian ? -lower : lower;
        Y = in.Cartesian ? -upper : upper;
        StartPlaneInput(kKindJtsk, 29, H);
        ProtocolPair(in);
        ProtocolHeight(in.HeightText, perSystem ? 2 : 1);
        // A pair outside the S-JTSK ranges is refused with no sheets, which the
        // success test reports as a point outside the republic.
        ConvertFromJtsk(true, perSystem, false, X, Y, H, H, sheets);
        ProtocolInput.Jtsk05 = entryState.Jtsk05;
        if (entryState.Jtsk05) {
            X = entryState.JtskFromJtsk05X;
            Y = entryState.JtskFromJtsk05Y;
        }
        break;
    }
    case PlaneInputPage::Utm:
        StartPlaneInput(kKindUtm, 31, H);
        KeepPair(lower, upper);
        KeepCode(in.ZoneText);
        ProtocolPair(in);
        ProtocolHeight(in.HeightText, 1);
        if (!ConvertFromUtm(0, in.ZoneText, X, lower, upper, H, Y, sheets))
            return Fail(kResultUtmOutOfZone);
        break;
    case PlaneInputPage::Etrs: {
        const int system = mainState.EtrsInputSystem >= 1 && mainState.EtrsInputSystem <= 3 ? mainState.EtrsInputSystem : 1;
        static constexpr int kKinds[] = {kKindEtrsLaea, kKindEtrsLcc, kKindEtrsTm};
        static constexpr int kCodes[] = {41, 42, 43};
        static constexpr int kRefusals[] = {kResultLaeaOutOfRange, kResultLccOutOfRange, kResultTmznOutOfRange};
        StartPlaneInput(kKinds[system - 1], kCodes[system - 1], H);
        KeepPair(lower, upper);
        KeepCode(in.ZoneText);
        conversion.CurrentInput.Value3 = H;
        conversion.CurrentInput.PerSystem = perSystem;
        ProtocolPair(in);
        ProtocolHeight(in.HeightText, perSystem ? 4 : 1);
        if (!ConvertFromEtrsPlane(system, perSystem, in.ZoneText, lower, upper, H, X, Y, sheets))
            return Fail(kRefusals[system - 1]);
        break;
    }
    case PlaneInputPage::Kfme: {
        StartPlaneInput(kKindKfmeSquare, 40, H);
        conversion.CurrentInput.Value3 = H;
        conversion.CurrentInput.PerSystem = perSystem;
        const int datum = ProtocolDatumOfKfme(settings.KfmeDatum);
        ProtocolInput.CodeText = in.Code;
        ProtocolInput.Datum = datum;
        ProtocolHeight(in.HeightText, perSystem ? datum : 1);
        // An unknown code finds no sheet, which the success test reports.
        ConvertFromKfmeSquare(in.Code, settings.KfmeDatum, perSystem, H, sheets, X, Y);
        break;
    }
    case PlaneInputPage::Geocentric:
        break;
    }
    return true;
}

} // namespace

bool ComputePlanePoint(PlaneInput& in)
{
    flags.BatchRunning = false;
    flags.TopoWgsInput = false;
    mainState.ResultCode = kResultOk;
    if (in.Page == PlaneInputPage::Geocentric)
        return ComputeGeocentric(in);

    long double upper = 0.0L, lower = 0.0L;
    const bool twoFields = in.Page == PlaneInputPage::Jtsk || in.Page == PlaneInputPage::S42 ||
                           in.Page == PlaneInputPage::Utm || in.Page == PlaneInputPage::Etrs;
    if (twoFields && (!ReadCoordinate(in.Upper, upper) || !ReadCoordinate(in.Lower, lower)))
        return Fail(kResultBadCoordinates);

    const HeightRuleResult height = ApplyHeightRule(in.HeightText, in.Page == PlaneInputPage::S42);
    in.HeightText = height.FieldText;
    // EPSG:5514 and GIS programs write the pair negated: not a point
    // outside the republic, but a pair typed the other way.
    if (in.Page == PlaneInputPage::Jtsk && !in.Cartesian && (upper < 0.0L || lower < 0.0L)) {
        in.Refusal = kNegativeJtskMessage;
        return Fail(kResultOutsideRepublic);
    }
    const bool converted = ConvertPlanePage(in, upper, lower, height.Height);
    FollowProtocolHeight(in.HeightText);
    return converted && SheetsFound();
}

std::string MapSheetDesignation(MapPage page, const std::string& designation, bool gusterberg)
{
    std::string text = designation;
    if (page == MapPage::Cadastral2880) {
        const std::size_t bracket = text.find('(');
        // The sheet letters in brackets and the blank before them: "ZS-I-01-01 (de)".
        if (bracket != std::string::npos && bracket >= 1)
            text.erase(bracket - 1, 5);
        text = (gusterberg ? "G-" : "S-") + text;
    } else if (page == MapPage::Tl) {
        text = "T-" + text;
    }
    return text;
}

bool ComputeMapPositionPoint(MapPositionInput& in)
{
    flags.BatchRunning = false;
    flags.TopoWgsInput = in.Page == MapPage::TopoWgs;
    mainState.ResultCode = kResultOk;

    const HeightRuleResult height = ApplyHeightRule(in.HeightText, true);
    in.HeightText = height.FieldText;
    conversion.InputHeight = height.Height;

    long double z = 0.0L, j = 0.0L;
    if (!TextToReal(in.ReadingZText, z) || !TextToReal(in.ReadingJText, j))
        return Fail(in.Designation.empty() ? kResultBadSheet : kResultBadCoordinates);

    topoState.ReducedKmInput = in.ReducedKm;
    const int method = in.Method >= 1 && in.Method <= 3 ? in.Method : 3;
    const std::string designation = MapSheetDesignation(in.Page, in.Designation, in.Gusterberg);
    const bool topoWgs = in.Page == MapPage::TopoWgs;
    if (topoWgs) {
        topoState.ReducedKmInput = false;
        conversion.CurrentInput.Kind = kKindMapSheet;
    } else {
        conversion.CurrentInput.Kind = kKindNone;
    }
    conversion.InputEcho.Kind = kKindNone;

    // Which ellipsoid an ellipsoidal height refers to follows the page's height label.
    if (settings.NormalHeightInput)
        conversion.CurrentInput.Value1 = 0.0L;
    else if (in.HeightLabel == "Hel(Bessel) [m]")
        conversion.CurrentInput.Value1 = 1.0L;
    else if (in.HeightLabel == "Hel(Kras) [m]")
        conversion.CurrentInput.Value1 = 2.0L;
    else if (in.HeightLabel == "Hel(WGS84) [m]")
        conversion.CurrentInput.Value1 = 3.0L;

    ProtocolInput.Designation = designation;
    ProtocolInput.CoordText1 = in.ReadingZText;
    ProtocolInput.CoordText2 = in.ReadingJText;
    ProtocolInput.HeightText = in.HeightText;
    ProtocolInput.Orientation = mainState.ReadingOrientation;
    ProtocolInput.Method = method;
    ProtocolInput.NormalHeight = settings.NormalHeightInput;
    ProtocolInput.EvrsInput = settings.EvrsHeightInput;
    ProtocolInput.EvrsNrInput = settings.EvrsNrHeightInput;
    const long double ellipsoid = conversion.CurrentInput.Value1;
    if (ellipsoid == 1.0L)
        ProtocolInput.HeightEllipsoid = 2;
    else if (ellipsoid == 2.0L)
        ProtocolInput.HeightEllipsoid = 3;
    else if (ellipsoid == 3.0L)
        ProtocolInput.HeightEllipsoid = 1;

    int code = 0;
    const bool ok = ConvertFromMapSheet(designation, topoWgs, mainState.ReadingOrientation, z, j, height.Height, method,
                                        mainState.SheetList, mainState.CurrentJtskX, mainState.CurrentJtskY, code,
                                        &in.Refusal);
    FollowProtocolHeight(in.HeightText);
    mainState.ResultCode = code;
    if (!ok && code == kResultOk)
        mainState.ResultCode = kResultOutsideRepublic;  // a refusal never shows the blank message
    return ok;
}

namespace {

// An empty minutes or seconds field next to a filled degrees field counts as 0.
void FillMinutes(std::string& degrees, std::string& part)
{
    if (!degrees.empty() && part.empty())
        part.assign(1, '0');
}

void ReplaceFirstComma(std::string& text)
{
    const std::size_t comma = text.find(',');
    if (comma != std::string::npos)
        text[comma] = '.';
}

} // namespace

bool ComputeGeographicPoint(GeographicInput& in)
{
    flags.BatchRunning = false;
    flags.TopoWgsInput = false;
    mainState.ResultCode = kResultOk;

    long double lat = 0.0L, lon = 0.0L;
    bool read = true;
    const auto part = [&read](const std::string& text) {
        long double value = 0.0L;
        if (!ReadCoordinate(text, value))
            read = false;
        return value;
    };
    if (in.Format == 1) {
        for (int c = 0; c < 2; ++c) {
            FillMinutes(in.Dms[3 * c], in.Dms[3 * c + 1]);
            FillMinutes(in.Dms[3 * c], in.Dms[3 * c + 2]);
        }
        lat = part(in.Dms[0]) + part(in.Dms[1]) / 60.0L + part(in.Dms[2]) / 3600.0L;
        lon = part(in.Dms[3]) + part(in.Dms[4]) / 60.0L + part(in.Dms[5]) / 3600.0L;
    } else if (in.Format == 2) {
        FillMinutes(in.DegMin[0], in.DegMin[1]);
        FillMinutes(in.DegMin[2], in.DegMin[3]);
        lat = part(in.DegMin[0]) + part(in.DegMin[1]) / 60.0L;
        lon = part(in.DegMin[2]) + part(in.DegMin[3]) / 60.0L;
    } else {
        ReplaceFirstComma(in.Decimal[1]);
        ReplaceFirstComma(in.Decimal[0]);
        lat = part(in.Decimal[0]);
        lon = part(in.Decimal[1]);
    }

    const HeightRuleResult height = ApplyHeightRule(in.HeightText, false);
    in.HeightText = height.FieldText;
    const long double H = height.Height;

    if (!read)
        return Fail(kResultBadGeographic);
    if (!(lon >= 12.0L && lon <= 19.0L && lat >= 48.5L && lat <= 51.2L))
        return Fail(kResultGeographicOutOfRange);

    const int datum = in.Datum >= 1 && in.Datum <= 4 ? in.Datum : 1;
    static constexpr int kCodes[] = {38, 36, 37, 39};
    conversion.InputSystemCode = kCodes[datum - 1];
    const bool perSystem = settings.EllipsoidalPerSystem;
    StartInput(datum);
    InputMem& input = conversion.CurrentInput;
    input.Value1 = lat;
    input.Value2 = lon;
    input.Value3 = H;
    input.PerSystem = perSystem;
    input.Text1 = DegToDmsString(lat);
    input.Text2 = DegToDmsString(lon);
    ProtocolInput.LatitudeText = input.Text1;
    ProtocolInput.LongitudeText = input.Text2;
    ProtocolHeight(in.HeightText, perSystem ? datum : 1);
    ProtocolInput.Datum = datum;
    conversion.InputHeight = H;

    long double hBessel = 0.0L;
    int code = 0;
    const bool ok = ConvertFromGeographic(datum, perSystem, mainState.SheetList, lat, lon, H, mainState.CurrentJtskX,
                                          mainState.CurrentJtskY, hBessel, code);
    FollowProtocolHeight(in.HeightText);
    mainState.ResultCode = code;
    if (!ok)
        return Fail(kResultOutsideRepublic);
    return SheetsFound();
}

} // namespace zx
