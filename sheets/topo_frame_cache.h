#pragma once

// Memory of S-42 TOPO frames between searches.  A frame costs a dozen full
// datum chains; a batch of nearby points meets the same few sheets again and
// again.  An entry is reused only when every input of its computation is
// bit-for-bit the same, so the results are those of a fresh computation.

#include "core/jtsk05.h"
#include "core/local_param_sets.h"
#include "core/one_based_array.h"
#include "sheets/sheet_quad.h"
#include "sheets/topo_sheets.h"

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

    bool operator==(const S42ChainInputs&) const = default;
    static S42ChainInputs Current();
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
    // A point meets up to four sheets of each of the eight S-42 scales; the
    // room holds the frames of a few such points.
    static constexpr std::size_t kCapacity = 128;
    std::vector<TopoS42FrameEntry> Entries;
    std::size_t NextReplaced = 0;

    // The S-42 position (degrees) of the last S-JTSK point searched.
    bool PointKnown = false;
    long double PointX = 0.0L, PointY = 0.0L;
    S42ChainInputs PointInputs;
    long double PointLatitude = 0.0L, PointLongitude = 0.0L;
    JtskChainState PointChain;  // what the conversion left in jtskChain
};

} // namespace zx
