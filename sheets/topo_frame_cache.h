#pragma once

// Memory of the TOPO search between kinds and points.  Every corner of a
// frame costs a full datum chain; nested sheets of one point share corners,
// neighbouring sheets share them too, and a batch of nearby points meets the
// same sheets again and again; every kind of a series converts the same
// point.  A value is reused only when every input of its computation is the
// same, so the results are those of a fresh computation.

#include "core/geocentric.h"
#include "core/jtsk05.h"
#include "sheets/chain_memo_inputs.h"
#include "sheets/geo_point_memo.h"
#include "sheets/sheet_quad.h"

namespace zx {

// The ETRS89 position (degrees, metres) and the epoch of the WGS84 series.
struct WgsPointInputs {
    long double Etrs89Latitude = 0.0L, Etrs89Longitude = 0.0L, Etrs89Height = 0.0L;
    long double Epoch = 0.0L;

    bool operator==(const WgsPointInputs&) const = default;
};

// A WGS84 corner in S-JTSK, without the correction grid and (once asked for)
// with it; the post-correction is applied on use, as it reads more than the
// settings.  Only the listed corners of a sheet take the grid; its south-edge
// points do not, so the grid waits for the first corner that needs it.
struct WgsCornerJtsk {
    // S-JTSK/05, or S-JTSK where Via05 is false (see Etrs89ToJtsk05Step):
    // both ways to S-JTSK start from it.
    long double X05 = 0.0L, Y05 = 0.0L;
    bool Via05 = true;
    bool GridKnown = false;
    PlanePoint Grid;
};

struct TopoFrameCache {
    // S-42 corners and south-edge points in S-JTSK (Y, X), by Gauss–Krüger
    // zone and degrees, converted with S42PointsInputs.
    S42ChainInputs S42PointsInputs;
    GeoPointMemo<PlanePoint> S42Points;
    // WGS84 corners and south-edge points by degrees and the height they are
    // converted with, under WgsPointsInputs.  The three WGS84 kinds hold a
    // few hundred of them over a region 30 km across at one height; points
    // of a batch at heights of their own only add to it, so it is kept small
    // enough for the caches.
    ChainMemoInputs WgsPointsInputs;
    GeoPointMemo<WgsCornerJtsk, 1024> WgsPoints;
    // Their position part (GeoToXyzBasis on WGS84) by degrees, the same at
    // every height and setting: the points of a batch differ in height, so
    // their corners miss WgsPoints but meet here.
    GeoPointMemo<GeoToXyzBasis> WgsBases;

    // The S-42 position (degrees) of the last S-JTSK point searched.
    bool PointKnown = false;
    long double PointX = 0.0L, PointY = 0.0L;
    S42ChainInputs PointInputs;
    long double PointLatitude = 0.0L, PointLongitude = 0.0L;
    JtskChainState PointChain;  // what the conversion left in jtskChain

    // The WGS84 position (degrees) of the last ETRS89 point searched.
    bool WgsPointKnown = false;
    WgsPointInputs WgsInputs;
    long double WgsLatitude = 0.0L, WgsLongitude = 0.0L;
};

} // namespace zx
