/*
 * Carries a point's height between its normal form and the ETRS89, WGS84, Bessel and Krasovskij
 * ellipsoidal heights held in the global conversion state, with the direction chosen by the
 * HeightInput flags. Rule W gives a working height clamped to a plausible band, and Rule E turns
 * an EVRS height into Bpv. Rule S spreads an ellipsoidal height typed with a map-sheet position to
 * the other ellipsoids. Rule P fills in the rest through the quasigeoid value, but leaves alone
 * the Bessel and Krasovskij heights that Rule S took from a typed value.
 */
#include "core/height_rules.h"

#include "core/conversion_state.h"
#include "core/datum_chains.h"
#include "core/epoch_transform.h"
#include "core/evrs_height.h"
#include "core/input_kinds.h"
#include "core/krovak.h"
#include "core/same_bits.h"
#include "core/settings.h"

namespace zx {

namespace {

// Rough differences that place a point for the datum steps when no better is known.
constexpr long double kGeoidStandIn = 45.0L;   // WGS84 ellipsoid − Bpv, also for a missing ζ
constexpr long double kPerSystemStandIn = 25.0L;
// Any height above this is treated as the 999999 no-value marker, even after a real height has
// been added to it.
constexpr long double kNoValueThreshold = 999000.0L;

bool IsMapSheetPosition(int kind) { return kind == kKindNone || kind == kKindMapSheet; }

// A map-sheet position whose typed ellipsoidal height is on this ellipsoid (Value1).
bool TypedSheetHeightOn(int ellipsoid, bool normalHeight)
{
    const InputMem& in = conversion.CurrentInput;
    // Value1 holds the ellipsoid number as a real; the cast truncates it.
    return IsMapSheetPosition(in.Kind) && !normalHeight && static_cast<int>(in.Value1) == ellipsoid;
}

// The entry already stored the typed height as the ETRS89 ellipsoidal height.
bool InputCarriedEtrs89Height()
{
    const InputMem& in = conversion.CurrentInput;
    // Only entries with PerSystem set can have stored the ETRS89 height.
    if (!in.PerSystem)
        return false;
    switch (in.Kind) {
    case kKindGeoEtrs89:
    case kKindXyzGrs80:
    case kKindEtrsLaea:
    case kKindEtrsLcc:
    case kKindEtrsTm: return true;
    // A KFME square carries that height only under datum setting 4.
    case kKindKfmeSquare: return settings.KfmeDatum == 4;
    default: return false;
    }
}

// Height output of a datum chain.
template <typename Chain>
long double HeightThrough(Chain chain, long double latitude, long double longitude, long double height)
{
    long double lat, lon, h;
    chain(lat, lon, h, ToRadians(latitude), ToRadians(longitude), height);
    return h;
}

// A height-only datum chain at a position in degrees.
template <typename HeightChain>
long double HeightOf(HeightChain chain, long double latitude, long double longitude, long double height)
{
    return chain(ToRadians(latitude), ToRadians(longitude), height);
}

} // namespace

long double WorkingHeightRuleW(const HeightInput& heights)
{
    const ConversionState& c = conversion;
    long double h;
    if (heights.Normal)
        h = c.PointHeight;
    else if (!settings.EllipsoidalPerSystem)
        h = c.Wgs84EllipsoidalHeight - kGeoidStandIn;
    else
        h = c.InputHeight - kPerSystemStandIn;
    // Also catches a height that is not a number.
    if (!(h >= 100.0L && h <= 2000.0L))
        h = settings.DefaultHeight;
    return h;
}

void ApplyEvrsInputRuleE(const HeightInput& heights)
{
    if (!heights.Evrs)
        return;
    ConversionState& c = conversion;
    // PointHeight is both the input and the output, so it is replaced in place.
    EvrsToBpvHeight(heights.EvrsNr, c.PointHeight, ToRadians(c.Etrs89Latitude), ToRadians(c.Etrs89Longitude), c.PointHeight);
}

void ApplyMapSheetHeightRuleS(const HeightInput& heights)
{
    ConversionState& c = conversion;
    if (!IsMapSheetPosition(c.CurrentInput.Kind) || heights.Normal)
        return;
    // The typed value arrives in Wgs84EllipsoidalHeight whichever ellipsoid it belongs to;
    // ellipsoid 3 leaves it there unchanged.
    const long double typed = c.Wgs84EllipsoidalHeight;
    switch (static_cast<int>(c.CurrentInput.Value1)) {
    case 1: {
        c.BesselEllipsoidalHeight = typed;
        long double lat, lon, h;
        BesselToWgs84GeoJ05(lat, lon, h, ToRadians(c.BesselLatitude), ToRadians(c.BesselLongitude), typed);
        c.Etrs89EllipsoidalHeight = h;
        long double latW, lonW;
        // The WGS84 position from this chain is thrown away; only its height is kept.
        Etrs89ToWgs84EpochB(latW, lonW, c.Wgs84EllipsoidalHeight, lat, lon, h);
        break;
    }
    case 2:
        c.KrasovskyEllipsoidalHeight = typed;
        c.Wgs84EllipsoidalHeight = HeightThrough(S42ToWgs84Geo, c.KrasovskyLatitude, c.KrasovskyLongitude, typed);
        break;
    case 4:
        c.Wgs84EllipsoidalHeight = HeightThrough(Grs80ToWgs84Geo, c.Etrs89Latitude, c.Etrs89Longitude, typed);
        break;
    default: break;
    }
}

void ApplyPointHeightsRuleP(const HeightInput& heights, const Wgs84HeightOfEtrs89* known)
{
    ConversionState& c = conversion;
    const long double zeta = c.QuasigeoidCr2005;
    if (heights.Normal) {
        c.Etrs89EllipsoidalHeight = c.PointHeight + zeta;
        if (c.Etrs89EllipsoidalHeight > kNoValueThreshold)
            c.Etrs89EllipsoidalHeight = c.PointHeight + kGeoidStandIn;
        // Reuse is decided by bitwise equality, not a tolerance, so any change in position or
        // height forces a recomputation.
        if (known != nullptr && SameBits(known->latitude, c.Etrs89Latitude) &&
            SameBits(known->longitude, c.Etrs89Longitude) && SameBits(known->etrs89Height, c.Etrs89EllipsoidalHeight))
            c.Wgs84EllipsoidalHeight = known->wgs84Height;
        else
            c.Wgs84EllipsoidalHeight =
                HeightOf(Etrs89ToWgs84HeightEpochB, c.Etrs89Latitude, c.Etrs89Longitude, c.Etrs89EllipsoidalHeight);
    } else {
        if (!InputCarriedEtrs89Height())
            c.Etrs89EllipsoidalHeight =
                HeightOf(Wgs84ToEtrs89HeightEpochB, c.Wgs84Latitude, c.Wgs84Longitude, c.Wgs84EllipsoidalHeight);
        c.PointHeight = c.Etrs89EllipsoidalHeight - zeta;
        if (c.PointHeight < 0)
            c.PointHeight = c.Etrs89EllipsoidalHeight - kGeoidStandIn;
    }
    // Skipped when Rule S has already set the Bessel height from a typed map-sheet value.
    if (!TypedSheetHeightOn(1, heights.Normal))
        c.BesselEllipsoidalHeight =
            HeightOf(Wgs84ToBesselHeightJ05, c.Etrs89Latitude, c.Etrs89Longitude, c.Etrs89EllipsoidalHeight);
    if (!TypedSheetHeightOn(2, heights.Normal))
        c.KrasovskyEllipsoidalHeight =
            HeightOf(Wgs84ToS42Height, c.Wgs84Latitude, c.Wgs84Longitude, c.Wgs84EllipsoidalHeight);
}

} // namespace zx
