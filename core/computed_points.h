#pragma once

// The points that the last batch run converted: the map window of computed
// points, the spatial analysis of computed points and the selection of
// identical points around them read this one list.  Entries run from 1 to
// ComputedPointCount; the arrays are fixed, never grown.

#include "core/one_based_array.h"

#include <cstdint>
#include <string>

namespace zx {

inline constexpr int kComputedPointCapacity = 10000;

struct ComputedPointXY {
    long double X = 0.0L;  // S-JTSK X, m
    long double Y = 0.0L;  // S-JTSK Y, m
    bool operator==(const ComputedPointXY&) const = default;
};

struct MapPointRecord {
    long double X = 0.0L;
    long double Y = 0.0L;
    std::string Name;  // at most 100 characters
    bool operator==(const MapPointRecord&) const = default;
};

// One computed point as the map window's hints show it.
struct PointFileViewInfo {
    std::int32_t Number = 0;
    std::string Name;
    std::string Description;
    long double JtskY = 0.0L;
    long double JtskX = 0.0L;
    long double Height = 0.0L;
    std::string LatitudeText;   // WGS84, degrees minutes seconds
    std::string LongitudeText;
    std::string EtrsLatitudeText;
    std::string EtrsLongitudeText;
    bool operator==(const PointFileViewInfo&) const = default;
};

struct MapComputedPoint {
    long double X = 0.0L;
    long double Y = 0.0L;
    std::uint8_t Shown = 0;
    bool operator==(const MapComputedPoint&) const = default;
};

struct AnalysedPoint {
    long double X = 0.0L;
    long double Y = 0.0L;
    long double Height = 0.0L;
    bool operator==(const AnalysedPoint&) const = default;
};

// The spatial analysis of the computed points: figures and the points they
// are computed from.
struct PointFileAnalysis {
    long double Area = 0.0L;       // hull polygon, km²
    long double Perimeter = 0.0L;  // hull polygon, km
    long double CentroidX = 0.0L, CentroidY = 0.0L;
    long double CentroidLatitude = 0.0L, CentroidLongitude = 0.0L;
    std::string LatitudeText, LongitudeText;
    long double LowestHeight = 0.0L, HighestHeight = 0.0L, AverageHeight = 0.0L;
    std::int32_t Count = 0;
    OneBasedArray<AnalysedPoint, kComputedPointCapacity> Points{};
    bool operator==(const PointFileAnalysis&) const = default;
};

// One converted point as the point shapefile export writes it.
struct ShpExportRecord {
    long double X = 0.0L;
    long double Y = 0.0L;
    long double Height = 0.0L;
    std::string Name;         // at most 100 characters
    std::string Description;  // the first 50 characters of the point's description
    bool operator==(const ShpExportRecord&) const = default;
};

struct ComputedPoints {
    std::int32_t ComputedPointCount = 0;
    OneBasedArray<ComputedPointXY, kComputedPointCapacity> ComputedPointsXY{};
    OneBasedArray<MapPointRecord, kComputedPointCapacity> MapPointData{};
    OneBasedArray<PointFileViewInfo, kComputedPointCapacity> ComputedPointInfo{};
    OneBasedArray<MapComputedPoint, kComputedPointCapacity> MapComputedPoints{};
    OneBasedArray<ShpExportRecord, kComputedPointCapacity> ShpExportRecords{};
    // Line and polygon shapefile input: the point each point is joined to.
    OneBasedArray<std::int32_t, kComputedPointCapacity> ShpPointLinks{};
    PointFileAnalysis PointFileStats{};
    bool operator==(const ComputedPoints&) const = default;
};

extern ComputedPoints computedPoints;

// What the last batch run decided about its points, kept in one place for the
// batch run that writes it and for the map window, the spatial analysis and
// the local-parameter window that read it while they are open.  Small, so a
// test resets it apart from the large point list.
struct ComputedPointFlags {
    // The input file whose points the list holds, as the file panel shows it
    // (caption of the map); a run stopped before its reader leaves it.
    std::string ComputedPointsFile;
    // The hull and frame computations are wanted: set by a run that kept points,
    // cleared when the user declines them for a large set.
    bool FilePointsAvailable = false;
    // Identical points are to be chosen around the computed points; the views
    // that show the computed points beside the identical ones follow it.
    bool RelevantIdentSelection = false;
    // The last run kept more than 300 points: their spatial analysis takes a
    // while, and a note says so until its window comes.
    bool ManyComputedPoints = false;
    bool operator==(const ComputedPointFlags&) const = default;
};

extern ComputedPointFlags computedPointFlags;

// The hint record of a point just converted, from the results of the last
// conversion: its own height, its WGS84 (as typed when it was typed in WGS84)
// and ETRS89 texts.
PointFileViewInfo ViewInfoOfConversion(const std::string& name, const std::string& description, long double x,
                                       long double y);

// Fills the hint record of point index (1..capacity) from its entry of
// ComputedPointsXY and the results of the last conversion; unless infoOnly,
// the point also joins the spatial analysis's table, whose count becomes index.
void AddMapPoint(int index, const std::string& name, const std::string& description, bool infoOnly);

} // namespace zx
