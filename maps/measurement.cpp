/*
 * Turns left-button releases on a map view into measurements of a line, a route or an area, and
 * turns each result into texts for the window's canvas. The release handlers share
 * MeasurementState, one per window, and ViewMeasurement, one per view. They write each vertex into
 * its own RouteRecord slot, counting from 1, with pixel and S-JTSK coordinates side by side. Each
 * leg is its pixel distance times the zoom's resolution and is stored in the slot of its starting
 * vertex. In area mode a timer holds back quick repeat releases, and the final release closes the
 * ring and checks it with CheckPolygonIntersections. The band-move functions return segments that
 * redraw the previous rubber band to erase it before drawing the new one.
 */
#include "maps/measurement.h"

#include "core/azimuth.h"
#include "core/jtsk_to_wgs84.h"
#include "core/number_text.h"
#include "core/point_set_geometry.h"
#include "core/settings.h"
#include "core/text_trim.h"
#include "maps/map_types.h"

#include <cmath>
#include <numbers>
#include <span>

namespace zx {

namespace {


// Strips the fixed-width padding so that numbers can be joined into texts such as "leg / total".
std::string T(long double value, int width, int decimals)
{
    return TrimBlanks(FormatFixed(value, width, decimals));
}

// Vertex k lives in slot k, and the first vertex is in slot 1.
std::size_t Slot(int k)
{
    return static_cast<std::size_t>(k);
}

// Gives metres: the pixel distance times the resolution. A 3-by-4 pixel step at zoom 10 (32 m per
// pixel) gives 5 × 32 = 160 m.
long double LegLength(const RouteRecord& route, int from, int to, long double resolution)
{
    const long double dx = route.ScreenX[Slot(to)] - route.ScreenX[Slot(from)];
    const long double dy = route.ScreenY[Slot(to)] - route.ScreenY[Slot(from)];
    return std::hypot(dx, dy) * resolution;
}

// Keeps the pixel position and the S-JTSK position of vertex k in the same slot, so drawing and
// results use the same point.
void StoreVertex(Measurement& m, int k, PixelPoint p)
{
    const JtskPoint jtsk = PixelToJtsk(m.geometry, p.x, p.y);
    m.route.ScreenX[Slot(k)] = p.x;
    m.route.ScreenY[Slot(k)] = p.y;
    m.route.X[Slot(k)] = jtsk.X;
    m.route.Y[Slot(k)] = jtsk.Y;
}

// Sums legs 1..last. An open route of n vertices passes n − 1; a closed ring passes n to include
// its closing leg.
long double SumOfLegs(const RouteRecord& route, int last)
{
    long double total = 0.0L;
    for (int i = 1; i <= last; ++i)
        total += route.Leg[Slot(i)];
    return total;
}

// The newest leg is zero until there are two vertices. The status text appends units, while field1
// gets its unit separately.
MeasureTexts RunningTexts(const Measurement& m)
{
    const long double leg = m.route.Count > 1 ? m.route.Leg[Slot(m.route.Count - 1)] : 0.0L;
    const ShortText s = ShortDistanceText(leg, m.view.Total, m.route.Count, false);
    MeasureTexts texts;
    texts.status = " " + ShortDistanceText(leg, m.view.Total, m.route.Count, true).text;
    texts.field1 = s.text;
    texts.unit1 = s.unit;
    return texts;
}

} // namespace

// Shift or Alt held with the left button suppresses both actions, so only a plain left release and
// a Ctrl-left release do anything.
MeasureRelease MeasureReleaseKind(bool leftButton, bool shift, bool alt, bool ctrl)
{
    if (!leftButton || shift || alt)
        return MeasureRelease::None;
    return ctrl ? MeasureRelease::Final : MeasureRelease::Vertex;
}

void MeasureVertexRelease(Measurement& m, PixelPoint p)
{
    MeasurementState& s = m.state;
    ViewMeasurement& v = m.view;
    // While the area timer has not fired since the last vertex, the release is ignored entirely.
    // The first vertex is never held back.
    if (s.AreaMode && v.Clicks > 0 && !s.ClickTimerElapsed)
        return;  // within 500 ms of the last vertex, as in a double click
    if (s.AreaMode)
        m.canvas.StopClickTimer();
    // A release on the last vertex's own pixel adds nothing. SameVertexClick makes the next band
    // move draw nothing, and the timer restarts.
    if (v.Clicks > 0 && s.AreaMode && m.route.Count >= 1 && p.x == m.route.ScreenX[Slot(m.route.Count)] &&
        p.y == m.route.ScreenY[Slot(m.route.Count)]) {
        s.SameVertexClick = true;
        m.canvas.StartClickTimer();
        return;
    }
    // At the vertex limit this release becomes the final vertex. With 99 clicks placed, the next
    // release goes to MeasureFinalRelease.
    if (v.Clicks + 1 == kMeasureVertexLimit) {
        s.VertexJustAdded = true;
        m.canvas.Inform("Je dosažen maximální počet bodů");
        MeasureFinalRelease(m, p);
        return;
    }
    ++v.Clicks;
    s.VertexJustAdded = v.Clicks > 1;
    // The old band now ends at a placed vertex, so the next move must not erase it.
    v.RubberBandDrawn = false;
    if (v.Clicks == 1) {
        s.SameVertexClick = false;
        s.RubberBandOn = true;
        s.ClosingEdgeEnd = {-1, -1};
        if (s.AreaMode)
            m.canvas.SetAreaButtonEnabled(false);
    }
    v.LastVertexPixel = p;
    // A plain line ends at its second vertex without Ctrl.
    if (v.Clicks == 2 && !s.RouteMode && !s.AreaMode) {
        MeasureFinalRelease(m, p);
        return;
    }
    // A first click while a finished measurement is still on the picture discards it before the
    // new one starts.
    if (v.Clicks == 1 && v.Drawn) {
        m.canvas.Discard();
        m.canvas.SetProfileButtonEnabled(false);
        v.Clicks = 1;
        s.RubberBandOn = true;
        s.SameVertexClick = false;
    }
    // route.Count follows Clicks, so the vertex goes into slot Clicks.
    m.route.Count = v.Clicks;
    StoreVertex(m, m.route.Count, p);
    if (v.Clicks == 1) {
        m.canvas.DrawVertex(m.route, true);
        v.Drawn = false;
        m.canvas.BlankResults();  // the transformation map also disables its profile button
    } else {
        m.canvas.DrawVertex(m.route, false);
        v.Drawn = true;
        const int n = m.route.Count;
        m.route.Leg[Slot(n - 1)] = LegLength(m.route, n - 1, n, ZoomResolution(m.geometry.Zoom));
        v.Total = SumOfLegs(m.route, n - 1);
        if (!s.AreaMode)
            m.canvas.ShowRunning(RunningTexts(m));
    }
    // The timer restarts after every area vertex, so a release before it fires is ignored.
    if (s.AreaMode) {
        s.ClickTimerElapsed = false;
        m.canvas.StartClickTimer();
    }
}

void MeasureFinalRelease(Measurement& m, PixelPoint p)
{
    MeasurementState& s = m.state;
    ViewMeasurement& v = m.view;
    // An area needs three vertices counting this release. With only one placed, the release is
    // ignored; with two, it closes a triangle.
    if (s.AreaMode && v.Clicks + 1 < 3)
        return;  // an area needs three vertices
    if (s.AreaMode) {
        m.canvas.StopClickTimer();
        s.ClickTimerElapsed = false;
    }
    s.RubberBandOn = false;
    const long double r = ZoomResolution(m.geometry.Zoom);
    // The Ctrl release adds a vertex of its own, so n is the final vertex count.
    const int n = ++m.route.Count;
    StoreVertex(m, n, p);
    m.canvas.DrawVertex(m.route, false);
    v.Drawn = true;
    m.route.Leg[Slot(n - 1)] = LegLength(m.route, n - 1, n, r);
    if (s.AreaMode) {
        // The closing leg, and vertex 1 again in slot n + 1 to close the ring.
        m.route.ScreenX[Slot(n + 1)] = m.route.ScreenX[1];
        m.route.ScreenY[Slot(n + 1)] = m.route.ScreenY[1];
        m.route.X[Slot(n + 1)] = m.route.X[1];
        m.route.Y[Slot(n + 1)] = m.route.Y[1];
        m.route.Leg[Slot(n)] = LegLength(m.route, n, n + 1, r);
    }
    // An area passes n so that the closing leg in slot n is counted in the perimeter.
    v.Total = SumOfLegs(m.route, s.AreaMode ? n : n - 1);

    MeasureTexts texts;
    if (s.AreaMode) {
        m.canvas.DrawClosedArea(m.route);
        const std::span<const int> xs(m.route.ScreenX.items.data(), static_cast<std::size_t>(n + 1));
        const std::span<const int> ys(m.route.ScreenY.items.data(), static_cast<std::size_t>(n + 1));
        std::string message;
        // On refusal the hatched area stays drawn while the results are blanked. Clicks are reset
        // and the area button is enabled again, so a new area can start.
        if (!CheckPolygonIntersections(n + 1, xs, ys, message)) {
            v.Drawn = true;
            v.Clicks = 0;
            m.canvas.Refuse(message);
            m.canvas.BlankResults();
            m.canvas.SetAreaButtonEnabled(true);
            return;
        }
        long double area = 0.0L;
        PolygonAreaKm2(n, m.route, area);
        const ShortText a = ShortAreaText(area, false);
        const ShortText perimeter = PerimeterText(v.Total, false);
        texts.status = " " + ShortAreaText(area, true).text + PerimeterText(v.Total, true).text;
        texts.full = FullAreaText(area) + "\r\r" + FullPerimeterText(v.Total);
        texts.field1 = a.text;
        texts.unit1 = a.unit;
        texts.hint1 = FullAreaText(area);
        texts.field2 = perimeter.text;
        texts.unit2 = perimeter.unit;
        texts.hint2 = FullPerimeterText(v.Total);
    } else {
        const long double leg = m.route.Leg[Slot(n - 1)];
        const ShortText d = ShortDistanceText(leg, v.Total, n, false);
        texts.field1 = d.text;
        texts.unit1 = d.unit;
        texts.full = FullDistanceText(v.Total);
        texts.hint1 = texts.full;
        std::string direction;
        // Only a two-vertex line shows a bearing; a route shows its distances alone.
        if (n == 2) {
            const Bearing b = MeasuredBearing(m.route);
            texts.field2 = BearingText(b, false);
            direction = BearingText(b, true);
        }
        texts.status = " " + ShortDistanceText(leg, v.Total, n, true).text + direction;
        // Takes the first two vertices, whatever n is.
        s.ProfileEndpoints = {m.route.X[1], m.route.Y[1], m.route.X[2], m.route.Y[2]};
    }
    // Clears clicks while Drawn stays set, so the next vertex release discards this result first.
    v.Clicks = 0;
    v.Drawn = true;
    v.DistanceText = texts.field1;
    v.DirectionText = s.AreaMode ? std::string() : texts.field2;
    m.canvas.ShowResult(texts);
    // The profile button is offered only for a line or route, and only when SRTM data is present.
    m.canvas.SetProfileButtonEnabled(m.srtmPresent && !s.AreaMode);
    if (s.AreaMode)
        m.canvas.SetAreaButtonEnabled(true);
}

void MeasureClickTimerElapsed(MeasurementState& state)
{
    state.ClickTimerElapsed = true;
}

// Keeps the mode flags, ProfileEndpoints, the route and Total. Only the click count, drawing flags
// and kept texts are cleared.
void ResetMeasurementOnRefresh(MeasurementState& state, ViewMeasurement& view)
{
    view.Clicks = 0;
    view.Drawn = false;
    view.RubberBandDrawn = false;
    view.DistanceText.clear();
    view.DirectionText.clear();
    state.RubberBandOn = false;
    state.ClickTimerElapsed = false;
}

// The unit is chosen by the total, so the leg and the total share it. For leg 3200 m, total 12500
// m and three vertices, the text is "3.200 / 12.500" in km.
ShortText ShortDistanceText(long double leg, long double total, int vertices, bool userMap)
{
    const bool km = total > kKilometreThreshold;
    ShortText s;
    s.unit = km ? "km" : "m";
    const std::string totalText = km ? T(total / 1000.0L, 7, 3) : T(total, 11, 0);
    if (vertices > 2)
        s.text = (km ? T(leg / 1000.0L, 7, 3) : T(leg, 11, 0)) + " / " + totalText;
    else
        s.text = totalText;
    if (userMap)
        s.text += km ? " km" : " m";
    return s;
}

// Below 1000 m² the area shows in m². For example, 0.0005 km² gives "500.00". The user map drops
// to one decimal from 1000 km² up.
ShortText ShortAreaText(long double areaKm2, bool userMap)
{
    const long double m2 = areaKm2 * 1.0e6L;
    if (userMap) {
        if (m2 < 1000.0L)
            return {T(m2, 7, 2) + " m2  / ", "m"};
        if (areaKm2 < 1000.0L)
            return {T(areaKm2, 10, 4) + " km2  / ", "km"};
        return {T(areaKm2, 10, 1) + " km2  / ", "km"};
    }
    if (m2 < 1000.0L)
        return {T(m2, 7, 2), " m"};
    return {T(areaKm2, 12, 6), "km"};
}

std::string FullDistanceText(long double total)
{
    return "celková vzdálenost:\r" + T(total / 1000.0L, 7, 3) + " km\r" + T(total, 7, 3) + " m";
}

// Shows the same area in km², hectares (×100), ares (×10 000), acres and m².
std::string FullAreaText(long double a)
{
    return "plocha:\r" + T(a, 12, 6) + " km2\r" + T(a * 100.0L, 10, 4) + " ha\r" + T(a * 10000.0L, 10, 4) +
           " arů\r" + T(a * kAcresPerKm2, 10, 4) + " akrů\r" + T(a * 1.0e6L, 7, 2) + " m2";
}

ShortText PerimeterText(long double total, bool userMap)
{
    // Uses the same 10 km threshold as the distance texts.
    const bool km = total > kKilometreThreshold;
    ShortText s{km ? T(total / 1000.0L, 7, 3) : T(total, 11, 0), km ? "km" : "m"};
    if (userMap)
        s.text += km ? " km" : " m";
    return s;
}

std::string FullPerimeterText(long double total)
{
    return "obvod plochy:\r" + T(total / 1000.0L, 7, 3) + " km\r" + T(total, 7, 3) + " m";
}

// Both S-JTSK points go to WGS84 at settings.DefaultHeight. Rounding and then % 360 turn 359.6°
// into 0, never 360.
Bearing BearingOfLine(long double x1, long double y1, long double x2, long double y2)
{
    const JtskOnWgs84 p1 = JtskToWgs84(x1, y1, settings.DefaultHeight);
    const JtskOnWgs84 p2 = JtskToWgs84(x2, y2, settings.DefaultHeight);
    long double azimuth = 0.0L;
    Bearing b;
    AzimuthAndCompass(azimuth, b.compass, p1.wgs84Latitude, p1.wgs84Longitude, p2.wgs84Latitude, p2.wgs84Longitude);
    b.azimuth = static_cast<int>(std::nearbyint(azimuth)) % 360;
    return b;
}

Bearing MeasuredBearing(const RouteRecord& route)
{
    return BearingOfLine(route.X[2], route.Y[2], route.X[1], route.Y[1]);
}

// The user map form gets a leading " - " and a degree sign; the field form has neither.
std::string BearingText(const Bearing& bearing, bool userMap)
{
    const std::string degrees = std::to_string(bearing.azimuth);
    return userMap ? " - " + bearing.compass + " / " + degrees + "°" : bearing.compass + " / " + degrees;
}

// A moved band is erased by redrawing the old closing edge and the old band in the inverting pen,
// then the new band and closing edge are drawn.
std::vector<Segment> MeasureBandMove(MeasurementState& s, ViewMeasurement& v, const RouteRecord& route,
                                     PixelPoint pointer)
{
    std::vector<Segment> segments;
    const bool areaRing = s.AreaMode && route.Count > 1;
    // After a release on the last vertex, exactly one move draws nothing.
    if (s.AreaMode && s.SameVertexClick) {
        s.SameVertexClick = false;
        return segments;
    }
    const PixelPoint first{route.Count >= 1 ? route.ScreenX[1] : 0, route.Count >= 1 ? route.ScreenY[1] : 0};
    if (v.RubberBandDrawn) {
        if (areaRing && s.VertexJustAdded) {
            s.VertexJustAdded = false;
            return segments;
        }
        // ClosingEdgeEnd.x of -1 means no closing edge is on the picture to erase.
        if (areaRing && s.ClosingEdgeEnd.x != -1) {
            const PixelPoint second{route.ScreenX[2], route.ScreenY[2]};
            if (!(route.Count == 2 && s.ClosingEdgeEnd == second))
                segments.push_back({s.ClosingEdgeEnd, first});
        }
        segments.push_back({v.LastVertexPixel, v.RubberBandEnd});
    }
    segments.push_back({v.LastVertexPixel, pointer});
    // The closing edge to vertex 1 is drawn only once the ring has two vertices, and not on the
    // first move after a vertex.
    if (areaRing && !s.VertexJustAdded) {
        segments.push_back({pointer, first});
        s.ClosingEdgeEnd = pointer;
    }
    v.RubberBandEnd = pointer;
    v.RubberBandDrawn = true;
    s.VertexJustAdded = false;
    return segments;
}

// Draws only the band, with no closing edge and no area checks.
std::vector<Segment> PlainBandMove(ViewMeasurement& v, PixelPoint pointer)
{
    std::vector<Segment> segments;
    if (v.RubberBandDrawn)
        segments.push_back({v.LastVertexPixel, v.RubberBandEnd});
    segments.push_back({v.LastVertexPixel, pointer});
    v.RubberBandEnd = pointer;
    v.RubberBandDrawn = true;
    return segments;
}

} // namespace zx
