#pragma once

// Memory of the TOPO search between kinds and points.  Every corner of a
// frame costs a full datum chain; nested sheets of one point share corners,
// neighbouring sheets share them too, and a batch of nearby points meets the
// same sheets again and again; every kind of a series converts the same
// point.  A value is reused only when every input of its computation is the
// same, so the results are those of a fresh computation.

#include "core/geocentric.h"
#include "core/helmert.h"
#include "core/jtsk05.h"
#include "sheets/chain_memo_inputs.h"
#include "sheets/geo_point_memo.h"
#include "sheets/sheet_quad.h"

#include <cstddef>
#include <cstdint>
#include <vector>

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

    bool operator==(const WgsCornerJtsk&) const = default;
};

// An S-42 sheet by its million-sheet zone and its north-west corner and size
// on the lattice of sheet corners (topo_sheets.cpp).
struct S42FrameKey {
    int Zone = 0, Row = 0, Column = 0, Size = 0;
    bool operator==(const S42FrameKey&) const = default;
};

// An S-42 frame in S-JTSK, and what the readings ask of its south edge at
// one scale and number of profile segments: the chord's length on the map
// and the distances (mm) of the profile points asked for so far.  A point
// asks for the two around its reading, the next point of a survey mostly for
// the same two.
struct S42Frame {
    PlanePoint C1, C2, C3, C4;

    static constexpr int kEdgePoints = 17;  // profiles of up to 16 segments
    long double EdgeScale = 0.0L;           // 0 while none is asked for
    int EdgeSegments = 0;
    long double BottomMm = 0.0L;
    std::uint32_t EdgeKnown = 0;  // bit i: EdgeMm[i]
    long double EdgeMm[kEdgePoints] = {};

    bool operator==(const S42Frame&) const = default;
};

// A direct-mapped table: a survey over a few kilometres meets some hundred
// S-42 sheets, most of them of 1:500 to 1:2000, and a sheet pushed out only
// costs its four memoised corners and two edge points.
class S42FrameMemo {
public:
    bool operator==(const S42FrameMemo&) const = default;

    // The pointers hold until the next Store or Clear.
    S42Frame* Find(const S42FrameKey& key)
    {
        Slot& slot = slots_[Index(key)];
        return slot.Used && slot.Key == key ? &slot.Frame : nullptr;
    }
    S42Frame* Store(const S42FrameKey& key, const PlanePoint& c1, const PlanePoint& c2, const PlanePoint& c3,
                    const PlanePoint& c4)
    {
        Slot& slot = slots_[Index(key)];
        slot.Used = true;
        slot.Key = key;
        slot.Frame = S42Frame{c1, c2, c3, c4};
        return &slot.Frame;
    }
    void Clear()
    {
        for (Slot& slot : slots_)
            slot.Used = false;
    }

private:
    struct Slot {
        bool Used = false;
        S42FrameKey Key;
        S42Frame Frame;

        bool operator==(const Slot&) const = default;
    };
    static constexpr std::size_t kSlots = 512;
    static std::size_t Index(const S42FrameKey& k)
    {
        const std::uint64_t packed = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.Zone)) << 48) ^
                                     (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.Size)) << 32) ^
                                     (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.Row)) << 16) ^
                                     static_cast<std::uint32_t>(k.Column);
        return static_cast<std::size_t>((packed * 0x9E3779B97F4A7C15ull) >> 55);
    }
    std::vector<Slot> slots_ = std::vector<Slot>(kSlots);
};

struct TopoFrameCache {
    // S-42 corners and south-edge points in S-JTSK (Y, X), by Gauss–Krüger
    // zone and degrees, converted with S42PointsInputs.
    S42ChainInputs S42PointsInputs;
    GeoPointMemo<PlanePoint> S42Points;
    // The S-JTSK corners of the S-42 sheets met last, by their place in the
    // lattice of the million sheet, under S42PointsInputs too: every sheet of
    // a search asks for four corners, and the next point for the same sheets.
    S42FrameMemo S42Frames;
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
    // The parameters of the Helmert step of their chain at WgsHelmertEpoch.
    bool WgsHelmertKnown = false;
    long double WgsHelmertEpoch = 0.0L;
    HelmertParams WgsHelmert{};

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

    bool operator==(const TopoFrameCache&) const = default;
};

} // namespace zx
