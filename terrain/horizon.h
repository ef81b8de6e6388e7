#pragma once

// The horizon panorama from an S-JTSK station: terrain heights on distance
// rings every 0.5 km and every 0.5° of azimuth, their elevation ratios above
// the observer's eye, the screen rows of an 800 × 600 picture, and the
// outlines, colours and azimuth scale that the window paints.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zx {

inline constexpr long double kHorizonRingStepKm = 0.5L;
inline constexpr int kHorizonAzimuths = 720;        // 0, 0.5, …, 359.5
inline constexpr int kHorizonRingEntries = 721;
inline constexpr int kHorizonMaxRings = 202;
inline constexpr int kPanoramaWidth = 800;
inline constexpr int kPanoramaHeight = 600;
inline constexpr int kHorizonBand = 100;            // rows of the rising band above the horizon line
inline constexpr long double kHorizonVerticalFactor = 0.7L;
inline constexpr const char* kHorizonEyeOutOfRange =
    "Nadmořská výška pohledu je mimo povolený rozsah [115 - 1603 m]";

struct HorizonEntry {
    long double Azimuth = 0.0L;        // degrees
    long double Height = 0.0L;         // metres; 0 = no data
    long double Distance = 0.0L;       // km
    long double PositiveRatio = 0.0L;
    long double Ratio = 0.0L;
    std::int32_t PositiveRow = 0;
    std::int32_t RatioRow = 0;
};

using HorizonRing = std::array<HorizonEntry, kHorizonRingEntries>;

// Ring 1 lies at the end distance, each next one 0.5 km nearer.
struct HorizonTable {
    std::vector<HorizonRing> Rings;  // ring k at Rings[k − 1]
    int LastAzimuthIndex = kHorizonAzimuths - 1;
    long double StartKm = 0.0L, EndKm = 0.0L;
    long double StationX = 0.0L, StationY = 0.0L;  // 0, 0 before the first computation
    long double MinRatio = 100000.0L, MaxRatio = -100000.0L;
    int FirstRing = 1, LastRing = 0;  // the rings to draw

    int RingCount() const { return static_cast<int>(Rings.size()); }
    HorizonRing& Ring(int k) { return Rings.at(k - 1); }
    const HorizonRing& Ring(int k) const { return Rings.at(k - 1); }
};

// The values of one computation or redraw.
struct HorizonView {
    long double StartKm = 20.0L;
    long double EndKm = 60.0L;
    int HalfField = 45;            // degrees, half the field of view
    long double Centre = 0.0L;     // azimuth of the middle of the picture
    int HorizonRow = 300;          // H0 = 600 − the horizon height
    long double ZFactor = 1.0L;
    long double EyeAltitude = 450.0L;  // A, metres
    long double LowerBy = 0.0L;        // L, metres

    int TopRow() const { return HorizonRow - kHorizonBand; }
};

// After each ring read: ring number and percent; false stops the reading.
using HorizonRingProgress = std::function<bool(int ring, int percent)>;

// Reads the heights of all rings from view.EndKm down to view.StartKm into a
// new table (ratios and bounds for the eye altitude and lower-by value); the
// rows are left to ComputeHorizonRows.  False when afterRing stops it; the
// new table is then not complete and the caller keeps its old one.
bool ReadHorizonHeights(HorizonTable& table, long double x, long double y, const HorizonView& view,
                        const HorizonRingProgress& afterRing);

// Screen rows of rings first..last from their ratios and the table's bounds.
// Without a span between the bounds every row lies on the horizon line.
void ComputeHorizonRows(HorizonTable& table, const HorizonView& view);

// Ratios, bounds and rows of the rings to draw anew from the stored heights.
void RecomputeHorizonRatios(HorizonTable& table, const HorizonView& view);

// A redraw from the stored heights when the table covers the view's distances:
// the rings to draw become those of the view and their ratios, bounds and rows
// are computed anew.  False, with the table untouched, when the view reaches
// beyond it and the heights must be read again.
bool RedrawHorizonFromTable(HorizonTable& table, const HorizonView& view);

// Percent of a progress of step out of steps; a single step is all of it.
int ProgressPercent(long double step, long double steps);

struct AzimuthWindow {
    long double Left = 0.0L, Right = 0.0L;  // Right may exceed 360
};
AzimuthWindow HorizonAzimuthWindow(long double centre, int halfField);

struct PanoramaPoint {
    int X = 0, Row = 0;
    long double Height = 0.0L;
};

// The ring's points inside the window, left to right.
std::vector<PanoramaPoint> RingPointList(const HorizonRing& ring, const AzimuthWindow& window);

// The silhouettes of a point list: per run of points with a height, a
// polygon down to the horizon row (two points for a single point: a line).
std::vector<std::vector<std::array<int, 2>>> RingOutlines(const std::vector<PanoramaPoint>& points, int horizonRow);

enum HorizonColourScheme { kGreyShades = 0, kGreenShades = 1, kPlainGrey = 2, kUserColour = 3 };
struct RingRgb {
    int Red = 0, Green = 0, Blue = 0;
    bool operator==(const RingRgb&) const = default;
};
RingRgb HorizonRingColour(int scheme, long double ringKm, long double startKm, RingRgb userColour);

struct AzimuthTick {
    int X = 0;
    int Azimuth = 0;
    std::string Compass;  // at the left end, the middle and the right end only
};
std::vector<AzimuthTick> AzimuthScale(long double centre, int halfField);

// The centre azimuth as typed: every character but digits dropped, a value
// above 359 becomes "359".
std::string CleanAzimuthText(const std::string& text);

} // namespace zx
