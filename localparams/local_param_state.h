#pragma once

// What the local-parameter windows share: the ticked points behind the next
// computation, the last computation, the active sets' origin and frame, and
// the flags that tie them together.  One instance, localParamState; the sets
// themselves live in zx::localParams (core), which the conversions read.

#include "core/local_param_sets.h"
#include "localparams/ident_points.h"
#include "localparams/local_param_computation.h"
#include "localparams/lpf_file.h"
#include "localparams/point_info.h"

#include <array>
#include <string>
#include <vector>

namespace zx {

// A ticked entry of the list, with its nearest ticked neighbour.
struct UsedPoint {
    long double X = 0, Y = 0;
    int ListNumber = 0;                   // 1-based
    long double NearestDistance = 999999;  // m
    int NearestListNumber = 0;
    bool operator==(const UsedPoint&) const = default;
};

struct UsedPointsExtent {
    long double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    long double MaxNearest = 0, MeanNearest = 0;  // m
    bool operator==(const UsedPointsExtent&) const = default;
};

struct LocalParamState {
    bool LocalParamSetLoaded = false;    // records 1..4 hold a set
    bool LocalParamsComputed = false;    // a computation was made in this run
    bool ComputedSetsActive = false;     // records 1..4 came from the computed sets
    bool ComputedSetsAutoUpdate = false; // records 1..4 follow every computation
    std::string ActiveSetName;           // the file name, or "aktuálně vypočtené parametry"
    std::vector<LpfFramePoint> LocalParamFrame;  // the points behind the active sets

    std::vector<UsedPoint> UsedPointList;
    UsedPointsExtent UsedExtent;

    LocalParamComputation LastComputation;
    bool SetsBelongToList = false;   // cleared by reloading the list
    bool SetsBelongToTicks = false;  // cleared also by every change of a tick
    bool operator==(const LocalParamState&) const = default;
};

extern LocalParamState localParamState;

inline constexpr const char* kAdoptedSetName = "aktuálně vypočtené parametry";

// UsedPointList from the ticked entries in list order, with the nearest
// neighbours (the later of equally near ones) and the extent.
void CollectTickedIdentPoints(const std::vector<IdentPoint>& list, LocalParamState& state);

// Records 5..8 := the computation, and, when the active sets follow the
// computed ones automatically, the adoption.
void StoreComputation(LocalParamState& state, LocalParamTable& table, LocalParamComputation computation);

// Records 1..4 := records 5..8; the frame := the ticked points.
void AdoptComputedLocalParameters(LocalParamState& state, LocalParamTable& table);

// Records 1..4 and the frame from a read file.
void ApplyLoadedLpf(LocalParamState& state, LocalParamTable& table, const LpfContent& content,
                    const std::string& displayName);

// The last computed sets with the ticked points as the frame, for the file.
LpfContent ComputedLpfContent(const LocalParamState& state, const LocalParamTable& table);

// Y-min, Y-max, X-min, X-max of a frame as "%11.3f" without leading blanks;
// empty texts for an empty frame.
std::array<std::string, 4> FrameExtentTexts(const std::vector<LpfFramePoint>& frame);

// The characteristics of every listed point for the point-information
// window; the local-set errors only while the sets belong to the ticks.
IdentPointInfo ComputeIdentPointSetCharacteristics(const std::vector<IdentPoint>& list, const LocalParamState& state);

} // namespace zx
