#include "sheets/map_readings.h"

#include "core/conversion_hub.h"
#include "core/conversion_state.h"
#include "core/input_kinds.h"
#include "core/line_geometry.h"
#include "core/rounding.h"
#include "core/s42_plane.h"
#include "core/settings.h"
#include "sheets/cadastral_sheets.h"
#include "sheets/designation_parser.h"
#include "sheets/sheet_catalogue.h"
#include "sheets/sheet_finder.h"
#include "sheets/sheet_frame.h"
#include "sheets/sheet_geometry.h"
#include "sheets/sheet_lines.h"
#include "sheets/sheet_state.h"
#include "sheets/smo_sheets.h"
#include "sheets/topo_sheets.h"
#include "sheets/zm_sheets.h"

#include <cmath>

namespace zx {

MapReadingsState mapReadingsState;

namespace {

using namespace sheet_lines;

bool IsTopoKind(int kind) { return (kind >= 7 && kind <= 13) || (kind >= 17 && kind <= 20); }
bool IsTopoS42Kind(int kind) { return (kind >= 7 && kind <= 10) || (kind >= 17 && kind <= 20); }
bool IsCadastralKind(int kind) { return kind == 15 || kind == 16 || (kind >= 32 && kind <= 35); }
bool IsTriangulationKind(int kind) { return kind >= 23 && kind <= 28; }

// The point of readings (Z, J) taken from the west and south edges by the method.
PlanePoint PointByMethod(int method, long double Z, long double J)
{
    PlanePoint p;
    if (method == 1)
        PointFromZJOnePerpendicular(p.Y, p.X, Z, J);
    else if (method == 2)
        PointFromZJSecondSides(p.Y, p.X, Z, J);
    else
        PointFromZJRhomboid(p.Y, p.X, Z, J);
    return p;
}

// Readings from the east or the north edge re-expressed from the west and south edges.
void ReexpressReadings(long double& Z, long double& J, long double s, long double H)
{
    const DesignationState& d = designationState;
    const SheetQuadrilateral& q = sheetState.SheetQuad;
    const int o = d.WorkOrientation;
    const bool fromEast = o == 3 || o == 4;
    if (o == 2 || o == 3)
        J = H - J;
    if (d.WorkMethod == 2 && fromEast) {
        PlanePoint p;
        PointFromZJFirstSides(p.Y, p.X, Z, J);
        SheetZJTwoPerpendiculars(Z, J, p.Y, p.X);
    } else if (d.WorkMethod == 1) {
        // Where the north-west corner stands along the south side, with its
        // sign: a west side leaning outward puts it before C1.
        long double offset, height;
        SheetZJOnePerpendicular(offset, height, q.C2.Y, q.C2.X);
        if (o == 2)
            Z += offset;
        else if (o == 3)
            Z = offset + (mapReadingsState.SheetSideTop - Z);
        else if (o == 4)
            Z = topoState.SheetSideBottom - Z;
    } else if (d.WorkMethod == 3 && fromEast) {
        // Z from the east edge along the parallel to the south side at J.
        Line south = SideLine(q.C1, q.C4);
        south.N -= J * s / 1000.0L * south.Norm();
        const PlanePoint west = Intersect(south, SideLine(q.C1, q.C2));
        const PlanePoint east = Intersect(south, SideLine(q.C4, q.C3));
        Z = MapDistanceMm(west, east, s) - Z;
    }
}

bool ConvertWithFrame(int kind, int& code, std::string& message)
{
    SheetState& st = sheetState;
    if (kind >= 1 && kind <= 5) {
        ZmSheetCorners();
    } else if (kind == 6) {
        SmoSheetCorners(designationState.SmoTownIndex);
        // A batch designation may have matched in the other town table.
        if (flags.BatchRunning)
            SelectSheetTownTable(settings.FederalSmoNamesIn);
    } else if (IsTopoS42Kind(kind)) {
        if (topoState.ReducedKmInput) {
            TopoS42SheetCorners();
            const SheetQuadrilateral& gk = st.SheetQuad;
            long double gkX, gkY;
            if (!ReducedKmToGaussKruger(gkX, gkY, gk, designationState.ReadingZ, designationState.ReadingJ)) {
                code = kCodeReducedKmOffSheet;
                return false;
            }
            S42GkToJtsk(mapReadingsState.MapPointX, mapReadingsState.MapPointY, gkX, gkY);
            return true;
        }
        TopoS42SheetCorners();
    } else if (kind >= 11 && kind <= 13) {
        topoState.TopoWgsCornersWithoutGrid = false;
        TopoWgsSheetCorners();
    } else if (IsCadastralKind(kind)) {
        if (!CadastralSheetFrameByName(message, designationState.CadastralSheets)) {
            // No frame, and no point either; the message says why (a sheet
            // that does not exist, or one whose corners are not in the program).
            code = kParseCodeCadastral;
            return false;
        }
    } else if (IsTriangulationKind(kind)) {
        TriangulationReadingsToJtsk();
        return true;
    } else {
        code = kParseCodeUnknown;
        return false;
    }
    MapReadingsToJtsk();
    return true;
}

} // namespace

void MapReadingsToJtsk()
{
    DesignationState& d = designationState;
    MapReadingsState& m = mapReadingsState;
    const SheetQuadrilateral& q = sheetState.SheetQuad;
    const int kind = sheetState.SheetKind;
    const long double s = SheetScaleDenominators[kind];
    long double Z = d.ReadingZ, J = d.ReadingJ;

    // The sheet height at the middle of the north side: the two sides of a
    // TOPO sheet are not parallel, and their distance anywhere else (such as
    // at the lines' intercepts, a thousand kilometres away) is not the sheet's.
    const PlanePoint northMiddle{(q.C2.Y + q.C3.Y) / 2.0L, (q.C2.X + q.C3.X) / 2.0L};
    const long double H = std::fabs(SignedLineDistance(q.C1, q.C4, northMiddle.Y, northMiddle.X)) * 1000.0L / s;
    topoState.SheetSideBottom = MapDistanceMm(q.C1, q.C4, s);
    m.SheetSideTop = MapDistanceMm(q.C2, q.C3, s);
    m.SheetSideLeft = MapDistanceMm(q.C1, q.C2, s);

    if (kind == 6) {
        // SMO sheets are 500 × 400 mm rectangles.
        const int o = d.WorkOrientation;
        if (o == 3 || o == 4)
            Z = 500.0L - Z;
        if (o == 2 || o == 3)
            J = 400.0L - J;
    } else {
        ReexpressReadings(Z, J, s, H);
    }
    PlanePoint p = PointByMethod(d.WorkMethod, Z, J);
    if (IsTopoKind(kind)) {
        // J is read from the curved south edge, not from the chord.
        long double Zp, Jp;
        SheetZJOnePerpendicular(Zp, Jp, p.Y, p.X);
        p = PointByMethod(d.WorkMethod, Z, J - TopoSouthEdgeCorrection(Zp));
    }
    m.MapPointX = p.X;
    m.MapPointY = p.Y;
}

void PointFromMapReadings()
{
    MapReadingsToJtsk();
    ComputeAllOutputs(mapReadingsState.MapPointX, mapReadingsState.MapPointY);
}

void TriangulationReadingsToJtsk()
{
    DesignationState& d = designationState;
    const int kind = sheetState.SheetKind;
    const long double s = SheetScaleDenominators[kind];
    const long double width = kind >= 25 && kind <= 27 ? 625.0L : 500.0L, height = 500.0L;
    const int o = d.WorkOrientation;
    const long double Z = (o == 3 || o == 4) ? width - d.ReadingZ : d.ReadingZ;
    const long double J = (o == 2 || o == 3) ? height - d.ReadingJ : d.ReadingJ;
    d.WorkOrientation = 1;
    mapReadingsState.MapPointX = d.TriangulationFrameX - J * s / 1000.0L;
    mapReadingsState.MapPointY = d.TriangulationFrameY - Z * s / 1000.0L;
}

void PointFromTriangulationReadings()
{
    TriangulationReadingsToJtsk();
    ComputeAllOutputs(mapReadingsState.MapPointX, mapReadingsState.MapPointY);
}

bool ReducedKmToGaussKruger(long double& gkX, long double& gkY, const SheetQuadrilateral& gkFrame, long double Z,
                            long double J)
{
    // One axis: the 100 km squares of the two ends of a side and the
    // kilometres within them; a side across a 100 km line takes the reading
    // from its first end's square from 50 km on, else from the second's.
    auto full = [](long double& km, long double reading, long double first, long double second) {
        const long double a = TruncTowardZero(first / 100000.0L), b = TruncTowardZero(second / 100000.0L);
        const long double r1 = (first - 100000.0L * a) / 1000.0L, r2 = (second - 100000.0L * b) / 1000.0L;
        if (a == b) {
            if (reading < r1 || reading > r2)
                return false;
            km = reading + 100.0L * a;
            return true;
        }
        if (reading < r1 && reading > r2)
            return false;
        km = reading + 100.0L * (reading < 50.0L ? b : a);
        return true;
    };
    long double east = 0.0L, northKm = 0.0L;
    if (!full(east, Z, gkFrame.C1.Y, gkFrame.C4.Y) || !full(northKm, J, gkFrame.C1.X, gkFrame.C2.X))
        return false;
    gkY = east * 1000.0L;
    gkX = northKm * 1000.0L;
    return true;
}

bool ConvertTopoReducedKm()
{
    int code = 0;
    std::string message;
    if (!ConvertWithFrame(sheetState.SheetKind, code, message))
        return false;
    ComputeAllOutputs(mapReadingsState.MapPointX, mapReadingsState.MapPointY);
    FindSheetsForComputedPoint();
    return true;
}

void FindSheetsForComputedPoint() { FindMapSheets(mapReadingsState.MapPointX, mapReadingsState.MapPointY); }

bool LocateMapSheetPoint(int& code)
{
    std::string message;
    return LocateMapSheetPoint(code, message);
}

bool LocateMapSheetPoint(int& code, std::string& message)
{
    code = 0;
    message.clear();
    return ConvertWithFrame(sheetState.SheetKind, code, message);
}

MapSheetPoint ConvertMapSheetReadings(const MapSheetInput& input)
{
    DesignationState& d = designationState;
    MapSheetPoint point;
    d.SheetDesignation = input.Designation;
    d.WgsSheetInput = input.WgsSheet;
    d.WorkOrientation = input.Orientation;
    d.WorkMethod = input.Method;
    d.ReadingZ = input.ReadingZ;
    d.ReadingJ = input.ReadingJ;
    // Readings that are no numbers, and orientations or methods that do not
    // exist, would give a point nowhere.
    if (!std::isfinite(input.ReadingZ) || !std::isfinite(input.ReadingJ) || input.Orientation < 1 ||
        input.Orientation > 4 || input.Method < 1 || input.Method > 3) {
        d.ParseCode = point.Code = kParseCodeBadValues;
        return point;
    }
    if (!ParseMapSheetName()) {
        point.Code = d.ParseCode;
        return point;
    }
    const int kind = sheetState.SheetKind;
    const bool reducedKm = topoState.ReducedKmInput && IsTopoS42Kind(kind);
    if (!reducedKm && settings.CheckMapLimits && !CheckMapReadingLimits()) {
        d.ParseCode = point.Code = kParseCodeOutsideLimits;
        return point;
    }
    if (kind != 6)
        conversion.InputSystemCode = MapSheetInputSystemCode(kind);
    if (!LocateMapSheetPoint(point.Code, point.Message))
        return point;
    const std::optional<S42AtDefaultHeight> s42 =
        ComputeAllOutputs(mapReadingsState.MapPointX, mapReadingsState.MapPointY, input.Heights);
    if (input.Search == SheetSearch::On)
        FindMapSheets(mapReadingsState.MapPointX, mapReadingsState.MapPointY, s42);
    point.Ok = true;
    point.X = mapReadingsState.MapPointX;
    point.Y = mapReadingsState.MapPointY;
    return point;
}

void InstallMapSheetConversion() { conversionSeams.ConvertMapSheetReadings = ConvertMapSheetReadings; }

} // namespace zx
