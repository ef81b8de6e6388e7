#pragma once

// Measuring on a map picture: the length of a line between two points with
// its bearing, of a route of up to 100 vertices, and the area and perimeter
// of a polygon.  Every vertex is placed by a release of the left button; a
// release with Ctrl ends a route or an area.  Lengths are plane S-JTSK
// distances: pixel distance times the view's resolution.

#include "core/measured_route.h"
#include "maps/view_model.h"

#include <array>
#include <string>
#include <vector>

namespace zx {

inline constexpr int kMeasureVertexLimit = 100;
inline constexpr long double kKilometreThreshold = 10000.0L;  // strictly longer shows kilometres
inline constexpr int kMeasureClickTimerMs = 500;
inline constexpr long double kAcresPerKm2 = 247.105381467L;

// One per window; the transformation map's two views share it.
struct MeasurementState {
    bool MeasuringOn = false;
    bool RouteMode = false;  // "trasa"; else a line between two points
    bool AreaMode = false;
    bool RubberBandOn = false;
    bool VertexJustAdded = false;
    bool SameVertexClick = false;
    bool ClickTimerElapsed = false;
    PixelPoint ClosingEdgeEnd{-1, -1};
    // X, Y of vertex 1, then of vertex 2 (a line of two vertices).
    std::array<long double, 4> ProfileEndpoints{};
    bool operator==(const MeasurementState&) const = default;
};

// One per view.
struct ViewMeasurement {
    int Clicks = 0;
    bool Drawn = false;
    PixelPoint LastVertexPixel{};
    bool RubberBandDrawn = false;
    PixelPoint RubberBandEnd{};
    long double Total = 0.0L;
    // Transformation map: the result fields kept for switching views.
    std::string DistanceText;
    std::string DirectionText;
    bool operator==(const ViewMeasurement&) const = default;
};

// The result texts of both windows: the user map shows `status` in its status
// bar with `full` as the hint; the transformation map shows two fields with
// their unit labels and hints.
struct MeasureTexts {
    std::string status;
    std::string full;
    std::string field1, unit1, hint1;
    std::string field2, unit2, hint2;
};

// What a window does for the measurement: draw on the view's picture, show
// the texts, switch its buttons, run its 500 ms timer and show boxes.
class MeasurementCanvas {
public:
    virtual ~MeasurementCanvas() = default;
    // The circle of vertex route.Count (first: the first vertex).
    virtual void DrawVertex(const RouteRecord& route, bool first) = 0;
    // Refreshes the view without rebuilding the background; the refresh calls
    // ResetMeasurementOnRefresh.
    virtual void Discard() = 0;
    // The refresh of Discard, then the closed area hatched with its edges.
    virtual void DrawClosedArea(const RouteRecord& route) = 0;
    // The running length of a route (status, or field 1 with its unit).
    virtual void ShowRunning(const MeasureTexts& texts) = 0;
    virtual void ShowResult(const MeasureTexts& texts) = 0;
    virtual void BlankResults() = 0;
    virtual void SetAreaButtonEnabled(bool enabled) = 0;
    virtual void SetProfileButtonEnabled(bool enabled) = 0;
    virtual void StartClickTimer() = 0;
    virtual void StopClickTimer() = 0;
    virtual void Inform(const std::string& text) = 0;
    virtual void Refuse(const std::string& text) = 0;
};

struct Measurement {
    MeasurementState& state;
    ViewMeasurement& view;
    RouteRecord& route;
    const ViewGeometry& geometry;
    bool srtmPresent = false;
    MeasurementCanvas& canvas;
};

enum class MeasureRelease { Vertex, Final, None };
// Plain left places a vertex; left with exactly Ctrl ends the measurement.
MeasureRelease MeasureReleaseKind(bool leftButton, bool shift, bool alt, bool ctrl);

void MeasureVertexRelease(Measurement& m, PixelPoint p);
void MeasureFinalRelease(Measurement& m, PixelPoint p);
// The timer's event: the next area release counts.
void MeasureClickTimerElapsed(MeasurementState& state);
// What every refresh of the window does to the shown view's measurement.
void ResetMeasurementOnRefresh(MeasurementState& state, ViewMeasurement& view);

// Texts (T: the formatted number without its padding blanks).
struct ShortText {
    std::string text;
    std::string unit;  // "km" or "m"
};
ShortText ShortDistanceText(long double leg, long double total, int vertices, bool userMap);
ShortText ShortAreaText(long double areaKm2, bool userMap);
std::string FullDistanceText(long double total);
std::string FullAreaText(long double areaKm2);
ShortText PerimeterText(long double total, bool userMap);
std::string FullPerimeterText(long double total);

// The bearing from the first point given towards the second: azimuth in
// whole degrees 0..359 and its compass name.
struct Bearing {
    int azimuth = 0;
    std::string compass;
};
Bearing BearingOfLine(long double x1, long double y1, long double x2, long double y2);
// The bearing a measured line shows: from its second vertex back towards the
// first, so that a line drawn due east reads "Z" and 270°.
Bearing MeasuredBearing(const RouteRecord& route);
std::string BearingText(const Bearing& bearing, bool userMap);

// The rubber band at a pointer movement: the segments to draw in the
// inverting pen, the erasures first.
struct Segment {
    PixelPoint from, to;
    bool operator==(const Segment&) const = default;
};
std::vector<Segment> MeasureBandMove(MeasurementState& state, ViewMeasurement& view, const RouteRecord& route,
                                     PixelPoint pointer);
// The user map's plain band while the band is off (vertices placed, not ended).
std::vector<Segment> PlainBandMove(ViewMeasurement& view, PixelPoint pointer);

} // namespace zx
