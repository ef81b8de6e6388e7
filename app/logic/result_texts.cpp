/*
 * Turns the global results of the last single-point conversion into the texts of the main window:
 * plane, geographic, height, geocentric, epoch, MGRS and GEOREF fields, the sheet-list rows, and
 * the SMO and cadastral panels. PrepareResults is the success step: it records the current point,
 * marks approximate geocentric texts with "~" in place and sets flags.ResultAvailable.
 * ClearResultState is the failure step. The Format functions read conversion, settings,
 * mainState.SheetList and sheetState and only return structs of texts.
 */
#include "app/logic/result_texts.h"

#include "app/logic/main_state.h"
#include "core/computed_points.h"
#include "core/conversion_state.h"
#include "core/height_marks.h"
#include "core/input_kinds.h"
#include "core/settings.h"
#include "core/value_text.h"
#include "sheets/sheet_catalogue.h"
#include "sheets/sheet_state.h"

#include <string>

namespace zx {

// Its columns line up with SheetRow, which pads the label part to 27 characters.
const char* const kSheetListHeader =
    "  Označení listu ZM/TM/TL                              Z[mm]         J[mm]";

namespace {

std::string Plane(long double value) { return PlaneText(value, settings.PlaneDecimals); }

// The heights of the point as converted, with their approximation marks (core/height_marks.h).
bool ApproximateEllipsoidalHeights() { return LastPointHeightMarks().Ellipsoidal; }
bool ApproximateNormalHeights() { return LastPointHeightMarks().Normal; }

// Z and J of the first sheet of a series by a reading method (1 one
// perpendicular, 2 two perpendiculars, 3 rhomboid).
void ReadingsOf(const reclist& entry, int method, long double& z, long double& j)
{
    switch (method) {
    case 1: z = entry.Z1[1]; j = entry.J1[1]; break;
    case 3: z = entry.ZK[1]; j = entry.JK[1]; break;
    default: z = entry.Z2[1]; j = entry.J2[1]; break;
    }
}

// Pads on the right only and never cuts, so a longer label pushes the reading columns to the
// right.
std::string PadTo(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

std::string ReadingLine(const reclist& entry, int method)
{
    long double z = 0.0L, j = 0.0L;
    ReadingsOf(entry, method, z, j);
    return "Z[mm] = " + MapReadingText(z, 9) + "      J[mm] = " + MapReadingText(j, 9);
}

std::string SheetRow(int series)
{
    const reclist& entry = mainState.SheetList[series];
    std::string head = std::string(SheetListLabels[series]) + entry.Names[1];
    // A "*" shows that the series lists more sheets than the first one, which is the only sheet
    // shown.
    if (entry.Count > 1)
        head += " *";
    long double z = 0.0L, j = 0.0L;
    ReadingsOf(entry, settings.MapCoordMethod, z, j);
    return PadTo(head, 27) + MapReadingText(z) + MapReadingText(j);
}

std::string WgsTopoRow(int series)
{
    const reclist& entry = mainState.SheetList[series];
    std::string head = std::string(SheetListLabels[series]) + entry.Names[1];
    if (entry.Count > 1)
        head += " *";
    head += " [WGS84]";
    long double z = 0.0L, j = 0.0L;
    ReadingsOf(entry, settings.MapCoordMethod, z, j);
    // The longer "[WGS84]" label gets its own padding and reading widths.
    return PadTo(head, 28) + MapReadingText(z, 7) + MapReadingText(j);
}

bool HasSheet(int series) { return mainState.SheetList[series].Count > 0; }

// Each listed series that has a sheet adds three lines: a blank line, the sheet name and its
// readings by the chosen method.
void CadastralLines(std::vector<std::string>& lines, std::initializer_list<int> series)
{
    for (int s : series) {
        if (!HasSheet(s))
            continue;
        lines.emplace_back();
        lines.push_back(mainState.SheetList[s].Names[1]);
        lines.push_back(ReadingLine(mainState.SheetList[s], settings.MapCoordMethod));
    }
}

} // namespace

void PrepareResults()
{
    // Input values are restored only when an input kind is set.
    if (conversion.CurrentInput.Kind != kKindNone)
        RestoreInputValues();
    flags.MainPointJtskX = mainState.CurrentJtskX;
    flags.MainPointJtskY = mainState.CurrentJtskY;
    mainState.CurrentPointView = ViewInfoOfConversion("", "", mainState.CurrentJtskX, mainState.CurrentJtskY);
    // The "~" goes into the stored texts of entries 1..4 themselves, so a second call for the same
    // conversion would add a second "~"; entries 5..8 are never marked.
    if (ApproximateEllipsoidalHeights()) {
        for (int k = 1; k <= 4; ++k) {
            ArXYZ& xyz = conversion.GeocentricXyz[k];
            xyz.XText = "~" + xyz.XText;
            xyz.YText = "~" + xyz.YText;
            xyz.ZText = "~" + xyz.ZText;
        }
    }
    flags.ResultAvailable = true;
}

// The result is always marked unavailable, but the geocentric texts, all entries of them, are
// cleared only when the option ClearOutputOnFailure is on.
void ClearResultState()
{
    flags.ResultAvailable = false;
    if (!settings.ClearOutputOnFailure)
        return;
    for (ArXYZ& xyz : conversion.GeocentricXyz) {
        xyz.XText.clear();
        xyz.YText.clear();
        xyz.ZText.clear();
    }
}

// Same wording as the protocol's method names; any other value gives an empty text.
std::string MethodName(int method)
{
    switch (method) {
    case 1: return "1 kolmice";
    case 2: return "2 kolmice";
    case 3: return "kosodélník";
    default: return {};
    }
}

PlaneResultTexts FormatPlaneResults(const ResultOptions& o)
{
    const ConversionState& c = conversion;
    PlaneResultTexts t;
    t.Edit4 = Plane(o.Jtsk05 ? c.Jtsk05Y : mainState.CurrentJtskY);
    t.Edit5 = Plane(o.Jtsk05 ? c.Jtsk05X : mainState.CurrentJtskX);
    // The S-42 third-zone option replaces both coordinates and fixes the zone text to "3".
    if (o.S42Zone3) {
        t.Edit10 = Plane(c.S42Zone3X);
        t.Edit11 = Plane(c.S42Zone3Y);
        t.Edit28.assign(1, '3');
    } else {
        t.Edit10 = Plane(c.S42X);
        t.Edit11 = Plane(c.S42Y);
        t.Edit28 = std::to_string(c.S42Zone);
    }
    // Edit36 takes north and Edit35 takes east, and the same crossing holds for the ETRS pairs.
    t.Edit36 = Plane(o.UtmZone33 ? c.UtmZone33North : c.UtmNorth);
    t.Edit35 = Plane(o.UtmZone33 ? c.UtmZone33East : c.UtmEast);
    t.Edit37 = o.UtmZone33 ? std::string("33U") : c.UtmZoneText;
    t.Edit39 = Plane(o.EtrsZone33 ? c.EtrsTmZone33North : c.EtrsTmNorth);
    t.Edit38 = Plane(o.EtrsZone33 ? c.EtrsTmZone33East : c.EtrsTmEast);
    t.Edit40 = o.EtrsZone33 ? std::string("33U") : c.EtrsTmZoneText;
    // LAEA and LCC have no zone choice and are always shown as computed.
    t.Edit42 = Plane(c.EtrsLaeaEast);
    t.Edit41 = Plane(c.EtrsLaeaNorth);
    t.Edit44 = Plane(c.EtrsLccEast);
    t.Edit43 = Plane(c.EtrsLccNorth);
    return t;
}

std::string FormatMgrs(int precisionIndex)
{
    // An index outside 0..5 shows the 1 m text; for example index 2 reads MgrsTexts[4] and index 5
    // reads MgrsTexts[1].
    if (precisionIndex < 0 || precisionIndex > 5)
        precisionIndex = 0;
    // The combo lists "1 m" first; the texts run from 100 km to 1 m.
    return conversion.MgrsTexts[static_cast<std::size_t>(6 - precisionIndex)];
}

std::string FormatGeoref(int precisionIndex)
{
    if (precisionIndex < 0 || precisionIndex > 3)
        precisionIndex = 0;
    // Indexes 0..3 map to entries 1..4; any other index reads entry 1.
    return conversion.GeorefTexts[static_cast<std::size_t>(precisionIndex + 1)];
}

GeographicTexts FormatGeographic(int geoFormat)
{
    const ConversionState& c = conversion;
    GeographicTexts t;
    // Format 3 uses the precomputed DMS texts, laid out Bessel 1–2, WGS84 3–4, Krasovskij 5–6,
    // ETRS89 7–8, and fills the same fields as the other branch.
    if (geoFormat == 3) {
        t.Edit15 = c.DmsTexts[1];
        t.Edit16 = c.DmsTexts[2];
        t.Edit21 = c.DmsTexts[3];
        t.Edit22 = c.DmsTexts[4];
        t.Edit18 = c.DmsTexts[5];
        t.Edit19 = c.DmsTexts[6];
        t.Edit24 = c.DmsTexts[7];
        t.Edit25 = c.DmsTexts[8];
        return t;
    }
    const auto text = [geoFormat](long double angle) {
        // Format 2 gives degrees and minutes; any format other than 2 or 3 gives decimal degrees.
        return geoFormat == 2 ? DegreesMinutesText(angle, settings.GeoDecimals)
                              : DecimalDegreesText(angle, settings.GeoDecimals);
    };
    t.Edit15 = text(c.BesselLatitude);
    t.Edit16 = text(c.BesselLongitude);
    t.Edit18 = text(c.KrasovskyLatitude);
    t.Edit19 = text(c.KrasovskyLongitude);
    t.Edit21 = text(c.Wgs84Latitude);
    t.Edit22 = text(c.Wgs84Longitude);
    t.Edit24 = text(c.Etrs89Latitude);
    t.Edit25 = text(c.Etrs89Longitude);
    return t;
}

HeightTexts FormatHeights()
{
    const ConversionState& c = conversion;
    HeightTexts t;
    const std::string mark = ApproximateEllipsoidalHeights() ? "~" : "";
    t.Edit7 = mark + HeightText(c.BesselEllipsoidalHeight);
    t.Edit8 = mark + HeightText(c.KrasovskyEllipsoidalHeight);
    t.Edit14 = mark + HeightText(c.Wgs84EllipsoidalHeight);
    t.Edit9 = mark + HeightText(c.Etrs89EllipsoidalHeight);
    // A negative PointHeight means there is no normal height at the point.
    if (c.PointHeight >= 0.0L) {
        const std::string normalMark = ApproximateNormalHeights() ? "~" : "";
        t.Edit17 = normalMark + HeightText(c.PointHeight);
        t.Edit2 = normalMark + HeightText(c.EvrsNrHeight);
    } else {
        // No normal height at the point: the usual quasigeoid height over the republic stands in.
        t.Edit17 = std::string(1, '~') + HeightText(c.Wgs84EllipsoidalHeight - 45.0L);
        // Example: a WGS84 ellipsoidal height of 350.00 shows "~305.00" here for the normal height
        // and "~305.13" for EVRS-NR.
        t.Edit2 = std::string(1, '~') + HeightText(c.Wgs84EllipsoidalHeight - 45.0L + 0.13L);
    }
    // The EVRS 2007 height and the geoid values never get an approximation mark.
    t.Edit23 = HeightText(c.Evrs2007Height);
    t.Edit51 = GeoidText(c.QuasigeoidCr2005);
    t.Edit52 = GeoidText(c.QuasigeoidEgg97);
    t.Edit53 = GeoidText(c.GeoidEgm2008);
    return t;
}

GeocentricTexts FormatGeocentric(int ellipsoid, bool atEllipsoid)
{
    // Radio order Bessel, Krasovskij, WGS84, GRS80 is the order of the entries.
    if (ellipsoid < 1 || ellipsoid > 4)
        ellipsoid = 1;
    // atEllipsoid selects entries 5..8: for example WGS84 (3) with atEllipsoid reads entry 7.
    const ArXYZ& xyz = conversion.GeocentricXyz[static_cast<std::size_t>(ellipsoid + (atEllipsoid ? 4 : 0))];
    return {xyz.XText, xyz.YText, xyz.ZText};
}

EpochTexts FormatEpochs()
{
    EpochTexts t;
    // TOPO WGS input shows the TOPO WGS epoch and its text in the input-epoch field.
    if (flags.TopoWgsInput) {
        t.Edit34 = EpochText(settings.TopoWgsEpoch);
        t.Edit34Hint = settings.TopoWgsEpochText;
    } else {
        t.Edit34 = EpochText(settings.InputEpoch);
        t.Edit34Hint = settings.InputEpochText;
    }
    t.Edit50 = EpochText(settings.OutputEpoch);
    t.Edit50Hint = settings.OutputEpochText;
    return t;
}

std::vector<std::string> SheetListRows()
{
    std::vector<std::string> rows;
    for (int series = 1; series <= 28; ++series) {
        // Series 6, 10..16, 21 and 22 are shown in the SMO and cadastral panels or inserted below;
        // series 29..31 come only through the insertion after series 20.
        const bool listed = series <= 5 || (series >= 7 && series <= 9) || (series >= 17 && series <= 20) || series >= 23;
        if (listed && HasSheet(series))
            rows.push_back(SheetRow(series));
        // TM 1:100 000 follows ZM 1:10 000 and the WGS84 TOPO sheets follow
        // TM 1:500 in the list; each is shown whenever it has a sheet, also
        // when the row it follows has none.
        if (series == 5 && HasSheet(21))
            rows.push_back(SheetRow(21));
        if (series == 20)
            for (int wgs = 29; wgs <= 31; ++wgs)
                if (HasSheet(wgs))
                    rows.push_back(WgsTopoRow(wgs));
    }
    return rows;
}

SmoPanelTexts FormatSmoPanel()
{
    SmoPanelTexts t;
    // The SMO panel appears only when series 6 has a sheet; otherwise it stays hidden with no
    // lines.
    if (!HasSheet(6))
        return t;
    t.Visible = true;
    const SheetListArray& list = mainState.SheetList;
    if (HasSheet(22)) {
        t.Lines.push_back(list[22].Names[1] + " (" + sheetState.SelectedSmoSheet + ")");
        // Panel readings always use the two-perpendicular method, whatever settings.MapCoordMethod
        // says.
        t.Lines.push_back(ReadingLine(list[22], 2));
        t.Lines.push_back(" ");
    }
    t.Lines.push_back(list[6].Names[1] + (list[6].Count > 1 ? "  *" : ""));
    t.Lines.push_back(ReadingLine(list[6], 2));
    // Series 10..14 each add a blank line, the sheet name and its readings when they have a sheet.
    for (int series = 10; series <= 14; ++series) {
        if (!HasSheet(series))
            continue;
        t.Lines.push_back(" ");
        t.Lines.push_back(list[series].Names[1]);
        t.Lines.push_back(ReadingLine(list[series], 2));
    }
    return t;
}

CadastralPanelTexts FormatCadastralPanel()
{
    CadastralPanelTexts t;
    // The 1:1440 and 1:720 sheets (32, 34 and 33, 35) are listed only when their district's 1:2880
    // sheet exists.
    if (HasSheet(15))
        CadastralLines(t.Gusterberg, {15, 32, 34});
    if (HasSheet(16))
        CadastralLines(t.SvatyStepan, {16, 33, 35});
    t.Visible = HasSheet(15) || HasSheet(16);
    return t;
}

} // namespace zx
