/*
 * Estimates the four local seven-parameter sets from the ticked identical points and evaluates
 * them. ComputeLocalParameters checks the tick count and builds geocentric triples with
 * PrepareIdentPointTriples. It then runs one Helmert estimation per direction, reporting progress
 * after each pass. EvaluateLocalParameters puts the centre and every entry through the eight
 * chains, accumulates statistics over all entries and over the used ones, flags entries against
 * the sketch hull and computes per-point XYZ errors. Everything is built in a local computation
 * that is moved to the caller only after all steps succeed; ComputeXyzCheck and
 * StoreComputedParameterSets read the finished result.
 */
#include "localparams/local_param_computation.h"

#include "core/c_format.h"
#include "core/cr2005.h"
#include "core/datum_chains.h"
#include "core/ellipsoid.h"
#include "core/etrs_jtsk.h"
#include "core/geocentric.h"
#include "core/geographic_chain.h"
#include "core/helmert.h"
#include "core/jtsk05.h"
#include "core/krovak.h"
#include "core/line_geometry.h"
#include "core/point_set_geometry.h"
#include "core/rounding.h"
#include "localparams/geo_distance.h"
#include "localparams/rotation_seconds.h"
#include "localparams/sketch_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zx {
namespace {

constexpr long double kDegreesPerRadian = kRadToDeg;

// Gives the CR2005 quasigeoid height ζ at a latitude and longitude in degrees, which is how every
// caller here passes them.
long double Zeta(long double latitude, long double longitude)
{
    long double zeta;
    QuasigeoidCR2005(zeta, latitude, longitude);
    return zeta;
}

Xyz XyzOf(const Ellipsoid& ellipsoid, long double lat, long double lon, long double h)
{
    Xyz p;
    GeoToXyz(ellipsoid, p.x, p.y, p.z, lat, lon, h);
    return p;
}

long double Distance3D(const Xyz& a, const Xyz& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// The Bessel ellipsoidal height that stands in for the Bpv height in the
// S-JTSK triples: the point's ETRS89 position through the fixed WGS84 set.
long double BesselHeightOf(const IdentPoint& p)
{
    long double lat, lon, h;
    Wgs84ToBesselGeoJ05(lat, lon, h, ToRadians(p.B), ToRadians(p.L), p.h);
    return h;
}

void SetPlaneError(ChainValue& v, long double givenA, long double givenB)
{
    // Differences are in metres and the error is in cm; for example, ΔX 0.03 and ΔY 0.04 give 5
    // cm.
    v.DeltaA = v.A - givenA;
    v.DeltaB = v.B - givenB;
    v.ErrXy = std::hypot(v.DeltaA, v.DeltaB) * 100.0L;
}

void SetEtrsError(ChainValue& v, long double givenB, long double givenL)
{
    // Differences are in degrees: ErrAngle gives their length in arc seconds, and ErrXy gives the
    // ground distance in cm.
    v.DeltaA = v.A - givenB;
    v.DeltaB = v.B - givenL;
    v.ErrAngle = std::hypot(v.DeltaA, v.DeltaB) * 3600.0L;
    v.ErrXy = GeoDistanceCm(v.A, givenB, v.B, givenL);
}

std::array<ChainValue, kEvaluationChains> EvaluateChains(const IdentPoint& p, long double hBessel,
                                                         const LocalParamComputation& c)
{
    std::array<ChainValue, kEvaluationChains> v{};
    // The J05 Křovák forms count longitude from Ferro, so the offset is added before the
    // projection and subtracted after its inverse.
    const long double ferro = ToRadians(Jtsk05FerroLongitude);
    long double lat, lon, h;

    // 1: ETRS89 -> set 1 -> Křovák.
    TransformGeodeticWithSet(1, c.Sets[1], lat, lon, h, ToRadians(p.B), ToRadians(p.L), p.h);
    BesselToJtskJ05(v[0].A, v[0].B, lat, lon + ferro);
    // Going to the Bpv height subtracts ζ at the given ETRS89 position; chains 2 and 4 go the
    // other way by adding ζ at their computed position.
    v[0].H = p.h - Zeta(p.B, p.L);
    SetPlaneError(v[0], p.X, p.Y);

    // 2: Křovák inverse with the Bessel height -> set 2.
    long double phiB, lambdaB;
    JtskToBesselJ05(phiB, lambdaB, p.X, p.Y);
    TransformGeodeticWithSet(2, c.Sets[2], lat, lon, h, phiB, lambdaB - ferro, hBessel);
    // Converts back to degrees so that SetEtrsError compares like with like against the given B
    // and L.
    v[1].A = lat * kDegreesPerRadian;
    v[1].B = lon * kDegreesPerRadian;
    v[1].H = p.H + Zeta(v[1].A, v[1].B);
    SetEtrsError(v[1], p.B, p.L);

    // 3: ETRS89 -> set 3 -> S-JTSK/05.
    TransformGeodeticWithSet(3, c.Sets[3], lat, lon, h, ToRadians(p.B), ToRadians(p.L), p.h);
    BesselToJtsk05(v[2].A, v[2].B, lat, lon);
    // Chains 1 and 3 start from the same ETRS89 point, so they share the same height.
    v[2].H = v[0].H;
    SetPlaneError(v[2], p.X05, p.Y05);

    // 4 and 6: the S-JTSK/05 pair (from S-JTSK through the grid) -> set 4.
    long double latB, lonB;
    Jtsk05ToBessel(latB, lonB, p.X05, p.Y05);
    // Jtsk05ToBessel yields degrees, hence the ToRadians calls, whereas JtskToBesselJ05 above
    // yields radians.
    TransformGeodeticWithSet(4, c.Sets[4], lat, lon, h, ToRadians(latB), ToRadians(lonB), hBessel);
    v[3].A = lat * kDegreesPerRadian;
    v[3].B = lon * kDegreesPerRadian;
    v[3].H = p.H + Zeta(v[3].A, v[3].B);
    SetEtrsError(v[3], p.B, p.L);
    // The point's X05 and Y05 already come from S-JTSK through the grid, so chain 6 equals chain
    // 4.
    v[5] = v[3];

    // 5: chain 3 on to S-JTSK through the grid.
    Jtsk05ToJtsk(v[4].A, v[4].B, v[2].A, v[2].B);
    v[4].H = v[2].H;
    SetPlaneError(v[4], p.X, p.Y);

    // 7 and 8: the program's standard conversions.
    Etrs89ToJtskBpv(v[6].A, v[6].B, v[6].H, p.B, p.L, p.h);
    SetPlaneError(v[6], p.X, p.Y);
    // Chain 8 reuses the BT, LT and hT already derived for the point; for the centre,
    // EvaluateLocalParameters sets them just before this call.
    v[7].A = p.BT;
    v[7].B = p.LT;
    v[7].H = p.hT;
    SetEtrsError(v[7], p.B, p.L);
    return v;
}

void AccumulateStats(std::array<ChainStats, kEvaluationChains>& stats,
                     const std::array<ChainValue, kEvaluationChains>& values)
{
    for (int c = 0; c < kEvaluationChains; ++c) {
        ChainStats& s = stats[c];
        const ChainValue& v = values[c];
        ++s.Count;
        s.Max = std::max(s.Max, v.ErrXy);
        s.Mean += v.ErrXy;
        s.MaxAngle = std::max(s.MaxAngle, v.ErrAngle);
        // Mean and MeanAngle hold sums here; FinishStats later divides them by Count.
        s.MeanAngle += v.ErrAngle;
        // Sums of squares of the plane differences until the end.
        s.Mxy += v.DeltaA * v.DeltaA + v.DeltaB * v.DeltaB;
    }
}

void FinishStats(std::array<ChainStats, kEvaluationChains>& stats)
{
    for (int c = 0; c < kEvaluationChains; ++c) {
        ChainStats& s = stats[c];
        // A chain with no points keeps its zero statistics, which avoids dividing by zero.
        if (s.Count == 0)
            continue;
        s.Mean /= s.Count;
        s.MeanAngle /= s.Count;
        // Mxy = √((mX² + mY²) / 2), mX² = ΣΔX² / count: in centimetres.
        s.Mxy = ChainGivesEtrs(c + 1) ? 0.0L : std::sqrt(s.Mxy / s.Count / 2.0L) * 100.0L;
    }
}

std::string TripleText(int listNumber, const Xyz& p)
{
    return FormatInC("[%d] %11.3Lf  %11.3Lf  %11.3Lf", listNumber, p.x, p.y, p.z);
}

// Source and target triple of a direction.
const Xyz& SourceOf(const IdentEstimatorPoint& p, int direction)
{
    // Direction 2 starts from S-JTSK and direction 4 from S-JTSK/05; every other direction starts
    // from ETRS89.
    switch (direction) {
    case 2:
        return p.Jtsk;
    case 4:
        return p.Jtsk05;
    default:
        return p.Etrs;
    }
}

const Xyz& TargetOf(const IdentEstimatorPoint& p, int direction)
{
    // Direction 1 ends in S-JTSK and direction 3 in S-JTSK/05; every other direction ends in
    // ETRS89.
    switch (direction) {
    case 1:
        return p.Jtsk;
    case 3:
        return p.Jtsk05;
    default:
        return p.Etrs;
    }
}

} // namespace

LocalParamSet StandardLocalParamSet()
{
    const HelmertParams& p = StandardEtrs89ToBesselParams();
    LocalParamSet set;
    set.tx = p.tx;
    set.ty = p.ty;
    set.tz = p.tz;
    set.rx = p.rx;
    set.ry = p.ry;
    set.rz = p.rz;
    // The table stores the scale as m − 1; for example, m = 1.000003 gives s = 0.000003.
    set.s = p.m - 1.0L;
    SetRotationSeconds(set);
    return set;
}

LocalParamSet LocalParamSetFromEstimate(const Helmert7Params& params)
{
    LocalParamSet set;
    // The estimate's order is tx, ty, tz, rx, ry, rz, then the scale factor.
    set.tx = params[0];
    set.ty = params[1];
    set.tz = params[2];
    set.rx = params[3];
    set.ry = params[4];
    set.rz = params[5];
    set.s = params[6] - 1.0L;
    SetRotationSeconds(set);
    return set;
}

int HelmertExpectedPasses(int n)
{
    // Fewer ticked points are expected to need more passes.
    if (n > 50)
        return 4;
    if (n > 20)
        return 6;
    if (n > 5)
        return 30;
    return 300;
}

int HelmertProgressPosition(int passes, int expectedPasses)
{
    // The four estimations share one bar; for example, 10 ticked points expect 30 passes each, so
    // pass 60 gives 60 / 120 · 100 = 50, and any overrun is clamped to 100.
    const long double position = RoundHalfEven(static_cast<long double>(passes) / (4.0L * expectedPasses) * 100.0L);
    return static_cast<int>(std::clamp(position, 0.0L, 100.0L));
}

void PrepareIdentPointTriples(const std::vector<IdentPoint>& list, LocalParamComputation& c)
{
    c.Triples.clear();
    c.TickedListIndex.clear();
    // BesselHeight is filled for every entry, ticked or not, because the evaluation runs each
    // listed entry through the chains; only ticked entries produce triples.
    c.BesselHeight.assign(list.size(), 0.0L);
    const long double ferro = ToRadians(Jtsk05FerroLongitude);
    for (std::size_t k = 0; k < list.size(); ++k) {
        const IdentPoint& p = list[k];
        const long double hBessel = BesselHeightOf(p);
        c.BesselHeight[k] = hBessel;
        if (!p.Tick)
            continue;
        IdentEstimatorPoint t;
        long double phi, lambda;
        JtskToBesselJ05(phi, lambda, p.X, p.Y);
        t.Jtsk = XyzOf(kBessel, phi, lambda - ferro, hBessel);
        t.Etrs = XyzOf(kGrs80, ToRadians(p.B), ToRadians(p.L), p.h);
        long double lat05, lon05;
        Jtsk05ToBessel(lat05, lon05, p.X05, p.Y05);
        t.Jtsk05 = XyzOf(kBessel, ToRadians(lat05), ToRadians(lon05), hBessel);
        c.Triples.push_back(t);
        // TickedListIndex maps each triple back to its list entry for the per-point errors and the
        // check lines.
        c.TickedListIndex.push_back(static_cast<int>(k));
    }
}

LocalParamOutcome ComputeLocalParameters(std::vector<IdentPoint>& list, const IdentPoint& centre,
                                         long double radiusKm, LocalParamComputation& computation,
                                         const std::function<void(int position)>& progress)
{
    const int n = CountTicked(list);
    // The count is checked before any work, so a wrong count changes nothing.
    if (n < kMinTickedPoints || n > kMaxTickedPoints)
        return LocalParamOutcome::WrongPointCount;
    // The work is built locally and moved out only at the end, so a Singular return leaves
    // `computation` and the list's Used flags as they were.
    LocalParamComputation c;
    PrepareIdentPointTriples(list, c);
    std::vector<Xyz> jtsk, etrs, jtsk05;
    for (const IdentEstimatorPoint& t : c.Triples) {
        jtsk.push_back(t.Jtsk);
        etrs.push_back(t.Etrs);
        jtsk05.push_back(t.Jtsk05);
    }
    // Direction d estimates from sources[d − 1] to targets[d − 1]: 1 goes ETRS89 to S-JTSK, 2
    // S-JTSK to ETRS89, 3 ETRS89 to S-JTSK/05, and 4 S-JTSK/05 to ETRS89.
    const std::vector<Xyz>* sources[] = {&etrs, &jtsk, &etrs, &jtsk05};
    const std::vector<Xyz>* targets[] = {&jtsk, &etrs, &jtsk05, &etrs};
    const int expected = HelmertExpectedPasses(n);
    int passes = 0;
    const auto afterPass = [&] {
        ++passes;
        if (progress)
            progress(HelmertProgressPosition(passes, expected));
    };
    // Set 0 is the standard set, used for GlobalXyzErrorCm.
    c.Sets[0] = StandardLocalParamSet();
    for (int d = 1; d <= kLocalDirections; ++d) {
        Helmert7Estimate estimate;
        // A single failed estimation aborts all four directions.
        if (EstimateHelmert7(*sources[d - 1], *targets[d - 1], estimate, afterPass) != Helmert7Outcome::Estimated)
            return LocalParamOutcome::Singular;
        c.Sets[d] = LocalParamSetFromEstimate(estimate.Params);
        c.Sigmas[d] = estimate.Sigmas;
        c.Residuals[d] = std::move(estimate.Residuals);
        c.Passes[d] = estimate.HelmertPassCount;
    }
    // Used must be set before the evaluation, because StatsUsed and the hull depend on it.
    for (IdentPoint& p : list)
        p.Used = p.Tick;
    EvaluateLocalParameters(list, centre, radiusKm, c);
    computation = std::move(c);
    return LocalParamOutcome::Computed;
}

Xyz ApplyHelmert7Xyz(const LocalParamSet& s, const Xyz& p)
{
    Xyz out;
    ApplyHelmert({s.rx, s.ry, s.rz, 1.0L + s.s, s.tx, s.ty, s.tz}, out.x, out.y, out.z, p.x, p.y, p.z);
    return out;
}

void TransformGeodeticWithSet(int direction, const LocalParamSet& set, long double& latOut, long double& lonOut,
                              long double& hOut, long double lat, long double lon, long double h)
{
    // Directions 1 and 3 go from GRS80 to Bessel; directions 2 and 4 go from Bessel to GRS80.
    const bool fromEtrs = direction == 1 || direction == 3;
    const auto step = [&set](long double& xo, long double& yo, long double& zo, long double x, long double y,
                             long double z) {
        const Xyz out = ApplyHelmert7Xyz(set, {x, y, z});
        xo = out.x;
        yo = out.y;
        zo = out.z;
    };
    GeoChain(fromEtrs ? kGrs80StoredE2 : kBesselStoredE2, step, fromEtrs ? kBesselStoredE2 : kGrs80StoredE2,
             GeoInverse::Iterative, 0, latOut, lonOut, hOut, lat, lon, h);
}

void EvaluateLocalParameters(const std::vector<IdentPoint>& list, const IdentPoint& centreIn,
                             long double radiusKm, LocalParamComputation& c)
{
    IdentPoint centre = centreIn;
    // The centre has only X, Y and H, so its ETRS89 values come from the standard conversion and
    // also serve as BT, LT and hT; chain 8 therefore shows zero difference for the centre.
    JtskBpvToEtrs89(centre.B, centre.L, centre.h, centre.X, centre.Y, centre.H);
    centre.BT = centre.B;
    centre.LT = centre.L;
    centre.hT = centre.h;
    // Entry 0 holds the centre and entry k + 1 holds list entry k.
    c.Chains.assign(list.size() + 1, {});
    c.Chains[0] = EvaluateChains(centre, BesselHeightOf(centre), c);
    c.StatsAll = {};
    c.StatsUsed = {};
    for (std::size_t k = 0; k < list.size(); ++k) {
        c.Chains[k + 1] = EvaluateChains(list[k], c.BesselHeight[k], c);
        AccumulateStats(c.StatsAll, c.Chains[k + 1]);
        if (list[k].Used)
            AccumulateStats(c.StatsUsed, c.Chains[k + 1]);
    }
    FinishStats(c.StatsAll);
    FinishStats(c.StatsUsed);

    // Which listed points lie on or inside the hull of the used ones, on the sketch.
    const long double scale = SketchScale(radiusKm);
    std::vector<ScreenPoint> pixels;
    std::vector<bool> used;
    for (const IdentPoint& p : list) {
        const SketchPixel px = SketchPixelOf(p.X, p.Y, centre.X, centre.Y, scale);
        pixels.push_back({px.column, px.row});
        used.push_back(p.Used);
    }
    int hullCount = 0;
    std::vector<int> hullIndices, insideFlags;
    std::vector<ScreenPoint> hullPoints;
    c.InsideHull.assign(list.size(), false);
    if (!list.empty()) {
        ScreenPointsHull(static_cast<int>(list.size()), pixels, used, true, hullCount, hullIndices, hullPoints,
                         insideFlags);
        for (std::size_t k = 0; k < list.size() && k < insideFlags.size(); ++k)
            c.InsideHull[k] = hullCount > 0 ? insideFlags[k] != 0 : list[k].Used;
    }

    // Unticked entries keep 0, since only triples are filled in below.
    c.LocalXyzErrorCm.assign(list.size(), 0.0L);
    c.GlobalXyzErrorCm.assign(list.size(), 0.0L);
    for (std::size_t i = 0; i < c.Triples.size(); ++i) {
        const IdentEstimatorPoint& t = c.Triples[i];
        const std::size_t k = static_cast<std::size_t>(c.TickedListIndex[i]);
        c.LocalXyzErrorCm[k] = Distance3D(ApplyHelmert7Xyz(c.Sets[1], t.Etrs), t.Jtsk) * 100.0L;
        c.GlobalXyzErrorCm[k] = Distance3D(ApplyHelmert7Xyz(c.Sets[0], t.Etrs), t.Jtsk05) * 100.0L;
    }
}

XyzCheck ComputeXyzCheck(const LocalParamComputation& c, int direction)
{
    XyzCheck check;
    long double sum = 0;
    for (std::size_t i = 0; i < c.Triples.size(); ++i) {
        const IdentEstimatorPoint& t = c.Triples[i];
        const int listNumber = c.TickedListIndex[i] + 1;
        const Xyz computed = ApplyHelmert7Xyz(c.Sets[direction], SourceOf(t, direction));
        check.TargetLines.push_back(TripleText(listNumber, TargetOf(t, direction)));
        check.ComputedLines.push_back(TripleText(listNumber, computed));
        const long double d = Distance3D(computed, TargetOf(t, direction)) * 100.0L;
        sum += d;
        // The first point always sets the maximum; after that only a strictly greater distance
        // replaces it, so the earliest of equal distances is marked.
        if (check.MaxIndex < 0 || d > check.MaxCm) {
            check.MaxCm = d;
            check.MaxIndex = static_cast<int>(i);
        }
    }
    if (!c.Triples.empty())
        check.MeanCm = sum / static_cast<long double>(c.Triples.size());
    if (check.MaxIndex >= 0)
        check.ComputedLines[static_cast<std::size_t>(check.MaxIndex)] += " §§";
    return check;
}

void StoreComputedParameterSets(const LocalParamComputation& c, LocalParamTable& table)
{
    // Direction d goes to table index kLocalComputedFirst − 1 + d; set 0 is not stored.
    for (int d = 1; d <= kLocalDirections; ++d)
        table.LocalParamSets[static_cast<std::size_t>(kLocalComputedFirst - 1 + d)] = c.Sets[d];
}

} // namespace zx
