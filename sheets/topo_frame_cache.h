#pragma once

// Memory of the TOPO search between kinds and points.  An S-42 frame costs a
// dozen full datum chains, and a batch of nearby points meets the same few
// sheets again and again; every kind of a series converts the same point.  A
// value is reused only when every input of its computation is the same, so
// the results are those of a fresh computation.

#include "core/jtsk05.h"
#include "core/local_param_sets.h"
#include "core/one_based_array.h"
#include "sheets/sheet_quad.h"
#include "sheets/topo_sheets.h"

#include <array>
#include <cstddef>
#include <vector>

namespace zx {

// Everything outside its arguments that the S-42 <-> S-JTSK chains read.
struct S42ChainInputs {
    int S42Method = 0;
    long double DefaultHeight = 0.0L;
    long double FerroLongitude = 0.0L;
    int LocalParamMode = 0;
    int GeoidInterpolation = 0;
    OneBasedArray<LocalParamSet, 8> LocalParamSets;

    static S42ChainInputs Current();
    // The same as Current(), without copying it.  The local sets count only
    // in a local mode: the chains read them in no other.
    bool IsCurrent() const;
};

// The ETRS89 position (degrees, metres) and the epoch of the WGS84 series.
struct WgsPointInputs {
    long double Etrs89Latitude = 0.0L, Etrs89Longitude = 0.0L, Etrs89Height = 0.0L;
    long double Epoch = 0.0L;

    bool operator==(const WgsPointInputs&) const = default;
};

struct TopoS42FrameEntry {
    // Key: the geographic sheet (degrees), its Gauss–Krüger zone, scale and
    // profile segments, and the chain inputs.
    SheetQuadrilateral Geo;
    int Zone = 0;
    long double Scale = 0.0L;
    int Segments = 0;
    S42ChainInputs Inputs;
    // Value: the S-JTSK frame and the south-edge profile P0..Pn.
    SheetQuadrilateral Jtsk;
    std::vector<TopoEdgePoint> Profile;
};

struct TopoFrameCache {
    // The frames met last of each S-42 list kind (7, 8, 9, 17, ..., 21 in
    // this order): a point lies in up to four sheets of a kind, so the room
    // holds the sheets of a few such points.
    static constexpr std::size_t kFramesPerKind = 16;
    struct KindFrames {
        std::vector<TopoS42FrameEntry> Entries;
        std::size_t NextReplaced = 0;
    };
    std::array<KindFrames, 8> Frames;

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
