#pragma once

// The identical points around a centre from the database Ident.bin: within
// the search radius, or inside the quadrilateral of the selection frame,
// passing the quality limits; the 400 nearest qualifying points are kept, in
// the order they were listed.

#include "core/ident_bin_file.h"
#include "localparams/ident_points.h"
#include "localparams/selection_frame.h"

#include <string>
#include <vector>

namespace zx {

// The bands to read around a centre: bands firstBand .. lastBand − 1 and the
// first record of lastBand.  At least ⌈R/5⌉ bands on each side of the
// centre's band, so that the window is never narrower than the radius, and
// moved, not shortened, at the ends of the file's 112 bands.
void IdentBandWindow(long double centreY, long double radiusKm, int& firstBand, int& lastBand);

struct IdentSearch {
    IdentPoint Centre;
    long double RadiusKm = 4.0L;
    const SelectionFrameRecord* Frame = nullptr;  // used when active and a quadrilateral
    long double LimitXY = 0.7L;                   // |dNV| limit, m
    long double LimitH = 20.0L;                   // |Mxy| limit, cm
    long double IndicationLimit = 3.0L;           // ticked when Mxy is at or below it, cm
};

struct IdentSelection {
    IdentBinStatus Status = IdentBinStatus::Ok;
    std::vector<IdentPoint> Points;
    int Qualified = 0;
    // More than 400 qualified around a circle and the farthest kept one lies
    // well inside the radius: the radius to show instead (whole km above it).
    bool RadiusShrunk = false;
    long double ShrunkRadiusKm = 0.0L;
};

// From records already read (the band window's run, in file order).
IdentSelection SelectIdentPoints(const std::vector<IdentBinRecord>& records, const IdentSearch& search);

// Reads the band window of the database and selects.  A file that cannot be
// read gives its status and an empty list; a damaged one the points of its
// whole records with the status.
IdentSelection LoadIdentPointsFromDatabase(const std::string& path, const IdentSearch& search);

// A listed entry's tick from its Mxy; Used follows the tick.
void ApplyIndicationTicks(std::vector<IdentPoint>& points, long double indicationLimit);

// "[k] name/ Mxy cm", the list box line of entry k (1-based).
std::string IdentListItemText(int k, const IdentPoint& point);

// The radius edit's text: "%7.3f" without leading blanks.
std::string RadiusText(long double km);

} // namespace zx
