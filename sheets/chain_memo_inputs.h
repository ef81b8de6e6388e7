#pragma once

// What a datum chain reads besides the position it converts: a remembered
// conversion is reused only while all of it is unchanged.

#include "core/local_param_sets.h"
#include "core/one_based_array.h"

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

    bool operator==(const S42ChainInputs&) const = default;
};

// A chain that also reads an epoch (zero where it reads none).  A height it
// reads goes into the memo's key instead, so that the corners of points at
// several heights are kept side by side.
struct ChainMemoInputs {
    S42ChainInputs Chain;
    long double Epoch = 0.0L;

    bool IsCurrent(long double epoch) const { return Epoch == epoch && Chain.IsCurrent(); }

    bool operator==(const ChainMemoInputs&) const = default;
};

} // namespace zx
