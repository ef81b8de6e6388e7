/*
 * Keeps the shared local-parameter state in step with the identical-point list and the parameter
 * table. CollectTickedIdentPoints rebuilds the ticked points with their nearest neighbours and
 * extent. StoreComputation files a computation into records 5..8 and may adopt it at once.
 * Adoption and ApplyLoadedLpf both fill records 1..4 and the active frame; they differ in where
 * the sets come from and in ComputedSetsActive. ComputedLpfContent packs the computed records with
 * the ticked points for saving, and ComputeIdentPointSetCharacteristics turns the list and the
 * state into display texts.
 */
#include "localparams/local_param_state.h"

#include "core/angle_text.h"
#include "core/c_format.h"
#include "core/number_text.h"
#include "core/point_set_geometry.h"
#include "core/text_trim.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zx {

LocalParamState localParamState;

namespace {

std::string Format(const char* format, long double value)
{
    return FormatInC(format, value);
}

std::string Stripped(const char* format, long double value) { return TrimBlanks(Format(format, value), " "); }

// Caps the frame at kLpfFrameCapacity so the active frame never holds more points than a .lpf file
// may carry; points past the first 400 are dropped.
void SetActiveFrame(LocalParamState& state, std::vector<LpfFramePoint> frame)
{
    if (frame.size() > static_cast<std::size_t>(kLpfFrameCapacity))
        frame.resize(kLpfFrameCapacity);
    state.LocalParamFrame = std::move(frame);
}

} // namespace

void CollectTickedIdentPoints(const std::vector<IdentPoint>& list, LocalParamState& state)
{
    // Clearing first means a list with no ticks leaves an empty UsedPointList and an all-zero
    // extent.
    state.UsedPointList.clear();
    for (std::size_t k = 0; k < list.size(); ++k)
        if (list[k].Tick)
            state.UsedPointList.push_back({list[k].X, list[k].Y, static_cast<int>(k) + 1});
    state.UsedExtent = {};
    std::vector<UsedPoint>& used = state.UsedPointList;
    if (used.empty())
        return;
    UsedPointsExtent& e = state.UsedExtent;
    // Min and max start from the first point, not from zero, so the extent is right for
    // coordinates of any sign.
    e.MinX = e.MaxX = used[0].X;
    e.MinY = e.MaxY = used[0].Y;
    long double sum = 0;
    for (std::size_t i = 0; i < used.size(); ++i) {
        e.MinX = std::min(e.MinX, used[i].X);
        e.MaxX = std::max(e.MaxX, used[i].X);
        e.MinY = std::min(e.MinY, used[i].Y);
        e.MaxY = std::max(e.MaxY, used[i].Y);
        // Every pair is compared; NearestDistance starts at the struct default 999999 m, so a lone
        // ticked point keeps 999999 with NearestListNumber 0, and both MaxNearest and MeanNearest
        // become 999999.
        for (std::size_t j = 0; j < used.size(); ++j) {
            if (i == j)
                continue;
            const long double d = std::hypot(used[i].X - used[j].X, used[i].Y - used[j].Y);
            // "<=" lets a later, equally near point replace an earlier one: neighbours 2 and 5,
            // both at 50 m, leave 5.
            if (d <= used[i].NearestDistance) {
                used[i].NearestDistance = d;
                used[i].NearestListNumber = used[j].ListNumber;
            }
        }
        e.MaxNearest = std::max(e.MaxNearest, used[i].NearestDistance);
        sum += used[i].NearestDistance;
    }
    // The mean runs over all ticked points: nearest distances 100, 100 and 250 m give 150 m.
    e.MeanNearest = sum / static_cast<long double>(used.size());
}

void StoreComputation(LocalParamState& state, LocalParamTable& table, LocalParamComputation computation)
{
    state.LastComputation = std::move(computation);
    StoreComputedParameterSets(state.LastComputation, table);
    // These flags make ComputeIdentPointSetCharacteristics show the local-set errors until a list
    // reload or a tick change clears them.
    state.LocalParamsComputed = true;
    state.SetsBelongToList = state.SetsBelongToTicks = true;
    // Records 1..4 are replaced only when computed sets are already active and auto-update is on;
    // otherwise they keep their set until AdoptComputedLocalParameters is called.
    if (state.ComputedSetsActive && state.ComputedSetsAutoUpdate)
        AdoptComputedLocalParameters(state, table);
}

void AdoptComputedLocalParameters(LocalParamState& state, LocalParamTable& table)
{
    // Record d (1..4) gets computed record kLocalComputedFirst − 1 + d; record 0 is not touched.
    for (int d = 1; d <= kLocalDirections; ++d)
        table.LocalParamSets[static_cast<std::size_t>(d)] =
            table.LocalParamSets[static_cast<std::size_t>(kLocalComputedFirst - 1 + d)];
    // The frame is UsedPointList as it stands at the call.
    std::vector<LpfFramePoint> frame;
    for (const UsedPoint& p : state.UsedPointList)
        frame.push_back({p.X, p.Y});
    SetActiveFrame(state, std::move(frame));
    state.ActiveSetName = kAdoptedSetName;
    state.LocalParamSetLoaded = true;
    // Setting this lets later StoreComputation calls re-adopt automatically when auto-update is
    // on.
    state.ComputedSetsActive = true;
}

void ApplyLoadedLpf(LocalParamState& state, LocalParamTable& table, const LpfContent& content,
                    const std::string& displayName)
{
    // content.Sets is 0-based and the records are 1-based, hence d − 1.
    for (int d = 1; d <= kLocalDirections; ++d)
        table.LocalParamSets[static_cast<std::size_t>(d)] = content.Sets[static_cast<std::size_t>(d - 1)];
    SetActiveFrame(state, content.Frame);
    state.ActiveSetName = displayName;
    state.LocalParamSetLoaded = true;
    // Clearing this keeps StoreComputation from overwriting the loaded sets, even with auto-update
    // on.
    state.ComputedSetsActive = false;
}

LpfContent ComputedLpfContent(const LocalParamState& state, const LocalParamTable& table)
{
    LpfContent content;
    for (const UsedPoint& p : state.UsedPointList)
        content.Frame.push_back({p.X, p.Y});
    // The same cap as SetActiveFrame, so the written FRAME count stays within what ParseLpfText
    // accepts.
    if (content.Frame.size() > static_cast<std::size_t>(kLpfFrameCapacity))
        content.Frame.resize(kLpfFrameCapacity);
    for (int d = 1; d <= kLocalDirections; ++d)
        content.Sets[static_cast<std::size_t>(d - 1)] =
            table.LocalParamSets[static_cast<std::size_t>(kLocalComputedFirst - 1 + d)];
    return content;
}

std::array<std::string, 4> FrameExtentTexts(const std::vector<LpfFramePoint>& frame)
{
    if (frame.empty())
        return {};
    // The minima start at 9999999 and the maxima at 0, so a reported maximum is never below 0.
    long double minY = 9999999, maxY = 0, minX = 9999999, maxX = 0;
    for (const LpfFramePoint& p : frame) {
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
    }
    // Y comes before X, as in the file's frame lines.
    return {Stripped("%11.3Lf", minY), Stripped("%11.3Lf", maxY), Stripped("%11.3Lf", minX),
            Stripped("%11.3Lf", maxX)};
}

IdentPointInfo ComputeIdentPointSetCharacteristics(const std::vector<IdentPoint>& list, const LocalParamState& state)
{
    IdentPointInfo info;
    const int n = static_cast<int>(list.size());
    // The hull needs three or more listed points; otherwise FrameAreaKm2 keeps its default, and
    // only the area is kept from the hull call.
    if (n > 2) {
        std::vector<PlanePointAB> points;
        std::vector<bool> ticked;
        for (const IdentPoint& p : list) {
            points.push_back({p.X, p.Y});
            ticked.push_back(p.Tick);
        }
        int hullCount = 0;
        std::vector<int> hullIndices, inside;
        std::vector<PlanePointAB> hull;
        long double perimeter = 0;
        PointsHullWithArea(n, points, ticked, hullCount, hullIndices, hull, inside, info.FrameAreaKm2, perimeter);
    }
    // Metres are shown as kilometres: 1500 m gives " 1.500", with leading blanks kept here.
    info.MaxNearestDistanceKm = Format("%6.3Lf", state.UsedExtent.MaxNearest / 1000);
    info.MeanNearestDistanceKm = Format("%6.3Lf", state.UsedExtent.MeanNearest / 1000);

    const LocalParamComputation& c = state.LastComputation;
    // Chains has one entry more than the list, and chain k + 1 belongs to point k; a size mismatch
    // hides the set columns even while the ticks still match.
    const bool withSets = state.SetsBelongToTicks && c.Chains.size() == list.size() + 1;
    for (int k = 0; k < n; ++k) {
        const IdentPoint& p = list[static_cast<std::size_t>(k)];
        InfoPointBlock b;
        b.Designation = p.Name.substr(0, kIdentNameLength);
        b.Unshown1 = std::to_string(k + 1);
        b.X = Stripped("%10.2Lf", p.X);
        b.Y = Stripped("%10.2Lf", p.Y);
        b.Bpv = Stripped("%7.2Lf", p.H);
        b.B = TrimBlanks(DegToDmsString(p.B), " ");
        b.L = TrimBlanks(DegToDmsString(p.L), " ");
        b.Hel = Stripped("%7.2Lf", p.h);
        b.CentreDistanceKm = Stripped("%6.3Lf", p.Distance / 1000);
        b.ErrGlobEtrsJtsk05Jtsk = Stripped("%5.3Lf", p.Mxy);
        // Chain 8 is the list's own standard conversion.
        b.AngGlobJtskJtsk05Etrs = Stripped("%6.4Lf", p.DAngle) + " / ";
        b.CmGlobJtskJtsk05Etrs = Stripped("%5.3Lf", p.DPos);
        // Unticked points and points without a neighbour keep the kNearestPointUnused marker; the
        // search matches on ListNumber k + 1.
        b.NearestDistanceKm = b.NearestNumber = kNearestPointUnused;
        for (const UsedPoint& u : state.UsedPointList)
            if (u.ListNumber == k + 1 && u.NearestListNumber > 0) {
                b.NearestDistanceKm = Stripped("%6.3Lf", u.NearestDistance / 1000);
                b.NearestNumber = std::to_string(u.NearestListNumber);
            }
        if (withSets) {
            const auto& chains = c.Chains[static_cast<std::size_t>(k) + 1];
            if (p.Used) {
                // The per-point errors are indexed by k, not by k + 1 as the chains are.
                b.ErrEtrsXyzJtsk05Xyz = Stripped("%5.3Lf", c.LocalXyzErrorCm[static_cast<std::size_t>(k)]);
                b.ErrGlobEtrsXyzJtsk05Xyz = Stripped("%5.3Lf", c.GlobalXyzErrorCm[static_cast<std::size_t>(k)]);
            } else {
                b.ErrEtrsXyzJtsk05Xyz = b.ErrGlobEtrsXyzJtsk05Xyz = kNearestPointUnused;
            }
            b.ErrEtrsJtsk = Stripped("%5.3Lf", chains[0].ErrXy);
            b.Unshown2 = Stripped("%5.3Lf", chains[2].ErrXy);
            b.ErrEtrsJtsk05Jtsk = Stripped("%5.3Lf", chains[4].ErrXy);
            b.AngJtskEtrs = Stripped("%6.4Lf", chains[1].ErrAngle) + " / ";
            b.AngJtskJtsk05Etrs = Stripped("%6.4Lf", chains[5].ErrAngle) + " / ";
            b.CmJtskEtrs = Stripped("%5.3Lf", chains[1].ErrXy);
            b.CmJtskJtsk05Etrs = Stripped("%5.3Lf", chains[5].ErrXy);
            // Every point shows the same StatsAll[4] value.
            b.Mxy = Format("%5.3Lf", c.StatsAll[4].Mxy);
        }
        info.Points.push_back(std::move(b));
    }
    return info;
}

} // namespace zx
