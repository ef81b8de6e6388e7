#pragma once

// The four local seven-parameter sets estimated from the ticked identical
// points, and their evaluation: every listed point converted through eight
// chains and compared with its given coordinates.
//
// Directions, numbered 1..4 everywhere: 1 ETRS89 -> S-JTSK, 2 S-JTSK -> ETRS89,
// 3 ETRS89 -> S-JTSK/05, 4 S-JTSK/05 -> ETRS89; each estimated between
// geocentric coordinates (ETRS89 on GRS80, S-JTSK and S-JTSK/05 on Bessel).
// Chains: 1..4 the local sets of the directions, 5 chain 3 taken on to S-JTSK
// through the grid, 6 S-JTSK through the grid to S-JTSK/05 and set 4, 7 and 8
// the standard conversions of the program.  Chains 7 and 8 follow
// settings.LocalParamMode, which the local-parameter window holds at 0.

#include "core/local_param_sets.h"
#include "localparams/helmert7_estimator.h"
#include "localparams/ident_points.h"
#include "localparams/xyz.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zx {

inline constexpr int kLocalDirections = 4;
inline constexpr int kEvaluationChains = 8;
inline constexpr int kMinTickedPoints = 4;
inline constexpr int kMaxTickedPoints = 200;

// Chains whose output is ETRS89 (the others give S-JTSK or S-JTSK/05).
inline bool ChainGivesEtrs(int chain) { return chain % 2 == 0; }

// One ticked point as the estimator takes it.
struct IdentEstimatorPoint {
    Xyz Jtsk, Jtsk05, Etrs;
    bool operator==(const IdentEstimatorPoint&) const = default;
};

// One point through one chain: the output (X, Y, H or B, L, h), its
// differences from the given position (computed − given, m or degrees) and
// the errors: ErrXy in cm, ErrAngle in arc seconds (ETRS89 outputs).
struct ChainValue {
    long double A = 0, B = 0, H = 0;
    long double DeltaA = 0, DeltaB = 0;
    long double ErrXy = 0, ErrAngle = 0;
    bool operator==(const ChainValue&) const = default;
};

// Statistics of one chain over a set of points: ErrXy maximum and mean (cm),
// for ETRS89 outputs also the angular maximum and mean (arc seconds), for the
// plane outputs the mean square error Mxy (cm).
struct ChainStats {
    int Count = 0;
    long double Max = 0, Mean = 0, Mxy = 0;
    long double MaxAngle = 0, MeanAngle = 0;
    bool operator==(const ChainStats&) const = default;
};

struct LocalParamComputation {
    // Set 0 is the standard ETRS89 -> Bessel set; 1..4 the directions.
    std::array<LocalParamSet, kLocalDirections + 1> Sets{};
    std::array<Helmert7Params, kLocalDirections + 1> Sigmas{};
    std::array<std::vector<Xyz>, kLocalDirections + 1> Residuals;
    std::array<int, kLocalDirections + 1> Passes{};

    std::vector<IdentEstimatorPoint> Triples;  // ticked entries in list order
    std::vector<int> TickedListIndex;         // list index (from 0) of each triple
    std::vector<long double> BesselHeight;    // per list entry: h on Bessel through the standard set

    // Entry 0 the centre, entry k the list entry k − 1.
    std::vector<std::array<ChainValue, kEvaluationChains>> Chains;
    std::array<ChainStats, kEvaluationChains> StatsAll{}, StatsUsed{};
    std::vector<bool> InsideHull;  // per list entry: its sketch pixel lies on or in the hull of the used points

    // Per list entry, cm: set 1 on the ETRS89 triple against the S-JTSK triple,
    // and the standard set against the S-JTSK/05 triple; used entries only.
    std::vector<long double> LocalXyzErrorCm, GlobalXyzErrorCm;
    bool operator==(const LocalParamComputation&) const = default;
};

// The standard set as the table shows it.
LocalParamSet StandardLocalParamSet();

// The ten values of the table from an estimate.
LocalParamSet LocalParamSetFromEstimate(const Helmert7Params& params);

// Passes expected per estimation for the progress bar, by ticked points.
int HelmertExpectedPasses(int tickedPoints);
// The bar's position 0..100 after `passes` passes of the four estimations.
int HelmertProgressPosition(int passes, int expectedPasses);

// The estimator input for the ticked entries of the list.
void PrepareIdentPointTriples(const std::vector<IdentPoint>& list, LocalParamComputation& computation);

enum class LocalParamOutcome {
    Computed,
    WrongPointCount,  // fewer than 4 or more than 200 ticked
    Singular,         // the ticked points do not fix a set (on a line, repeated)
};

// The four estimations and the evaluation.  progress receives the bar's
// position after every pass.  On success the list's Used flags mark the
// ticked entries; on failure the list and `computation` are left unchanged.
LocalParamOutcome ComputeLocalParameters(std::vector<IdentPoint>& list, const IdentPoint& centre,
                                         long double radiusKm, LocalParamComputation& computation,
                                         const std::function<void(int position)>& progress = {});

// The eight chains for the centre and every entry, the statistics, the hull
// flags and the XYZ errors.
void EvaluateLocalParameters(const std::vector<IdentPoint>& list, const IdentPoint& centre,
                             long double radiusKm, LocalParamComputation& computation);

// Set d (0..4) applied to a geocentric point in the linearised form.
Xyz ApplyHelmert7Xyz(const LocalParamSet& set, const Xyz& point);

// Geodetic (radians) on the source ellipsoid of direction d, through set d,
// to geodetic (radians) on its target ellipsoid.
void TransformGeodeticWithSet(int direction, const LocalParamSet& set, long double& latOut, long double& lonOut,
                              long double& hOut, long double lat, long double lon, long double h);

// The XYZ check of one direction: per ticked point the target triple and the
// transformed source triple, their distances, mean and maximum (cm).
struct XyzCheck {
    std::vector<std::string> TargetLines, ComputedLines;  // with " §§" after the farthest
    long double MeanCm = 0, MaxCm = 0;
    int MaxIndex = -1;
};
XyzCheck ComputeXyzCheck(const LocalParamComputation& computation, int direction);

// Records 5..8 := the computed sets of directions 1..4.
void StoreComputedParameterSets(const LocalParamComputation& computation, LocalParamTable& table);

} // namespace zx
