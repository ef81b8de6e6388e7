#include "core/post_correction.h"

#include "core/etrs_jtsk.h"
#include "core/neighbour_services.h"
#include "core/rounding.h"
#include "core/settings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zx {

PostCorrectionState postCorrection;

namespace {

constexpr int kLastBand = kIdentBinBands - 1;
// The band window covers all bands from about 560 km on; the growth of the
// radius by 1 km per pass ends there long before this cap.
constexpr int kMinimumCountPassCap = 2000;
// Ellipsoidal height at which the ETRS89 position is taken to S-JTSK for the search.
constexpr long double kSearchHeight = 495.0L;

bool AllFinite(long double a, long double b, long double c)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

// Inside a precision rectangle the quality limits are wider for the length of one call.
class QualityLimits {
public:
    explicit QualityLimits(bool raise) : xy_(settings.PostCorrLimitXY), h_(settings.PostCorrLimitH)
    {
        if (raise) {
            settings.PostCorrLimitXY = 5.0L;
            settings.PostCorrLimitH = 100.0L;
        }
    }
    ~QualityLimits()
    {
        settings.PostCorrLimitXY = xy_;
        settings.PostCorrLimitH = h_;
    }
    QualityLimits(const QualityLimits&) = delete;
    QualityLimits& operator=(const QualityLimits&) = delete;

private:
    long double xy_, h_;
};

// The search with the setting's radius; with a minimum count, the radius grows
// by 1 km per pass until enough points qualify, the database cannot be read,
// or the band window already spans the whole file.  True when points were found.
template <typename Radius>
bool CollectReferencePoints(long double x, long double y, Radius radius)
{
    const int minimum = settings.PostCorrMinPoints;
    if (minimum == 0) {
        SearchReferencePoints(x, y, static_cast<long double>(radius));
        return postCorrection.ReferencePointCount > 0;
    }
    for (int pass = 0; pass < kMinimumCountPassCap; ++pass) {
        const bool read = SearchReferencePoints(x, y, static_cast<long double>(radius));
        const bool wholeFile = BandWindowFor(y, static_cast<long double>(radius)).CoversAllBands();
        radius += 1;
        if (!read || wholeFile || postCorrection.ReferencePointCount >= minimum)
            break;
    }
    return postCorrection.ReferencePointCount > 0;
}

// Inverse-squared-distance mean of the residuals of the collected points;
// the residual of a point at distance 0 stands alone.  `of` gives a point's
// (residual 1, residual 2, distance).
struct Residual {
    long double first, second, distance;
};

template <typename Of>
void WeightedMean(long double& first, long double& second, Of of)
{
    long double sumW = 0, sumFirst = 0, sumSecond = 0;
    for (int k = 1; k <= postCorrection.ReferencePointCount; ++k) {
        const Residual r = of(postCorrection.ReferencePoints[k].Record);
        if (r.distance == 0) {
            first = r.first;
            second = r.second;
            return;
        }
        const long double w = 1.0L / (r.distance * r.distance);
        sumW += w;
        sumFirst += w * r.first;
        sumSecond += w * r.second;
    }
    first = sumFirst / sumW;
    second = sumSecond / sumW;
}

bool CoordinateCorrectionApplies(bool box, bool noPostCorrCoords)
{
    const int mode = settings.LocalParamMode;
    return (box && environment.IdentBinPresent && mode != 2) ||
           (!noPostCorrCoords && environment.IdentBinPresent && mode == 0);
}

// Adds to (first, second) the weighted mean residual of the reference points
// around the S-JTSK search position (x, y); unchanged when none is found.
template <typename Radius, typename Of>
void CorrectCoordinates(long double& first, long double& second, bool box, long double x, long double y, Radius radius,
                        Of of)
{
    const QualityLimits limits(box);
    if (!CollectReferencePoints(x, y, radius))
        return;
    long double dFirst, dSecond;
    WeightedMean(dFirst, dSecond, of);
    first += dFirst;
    second += dSecond;
}

} // namespace

ReferenceBandWindow BandWindowFor(long double y, long double radiusKm)
{
    // Clamped first so that no input overflows the integer arithmetic.
    const long double bandReal = std::clamp(TruncTowardZero((y - 400000.0L) * 0.0002L), -100000.0L, 100000.0L);
    const long double widthReal = std::clamp(RoundHalfEven(radiusKm * 0.1L + 1.0L), -100000.0L, 100000.0L);
    const long long band = static_cast<long long>(bandReal);
    const long long width = static_cast<long long>(widthReal);
    long long lo = band - width;
    long long hi = band + width + 1;
    if (lo < 0) {
        hi += -lo;
        lo = 0;
    }
    if (hi > kLastBand - 1) {
        lo -= hi - (kLastBand - 1);
        hi = kLastBand;
    }
    // A wide window would start below band 0; no window reaches outside the header.
    ReferenceBandWindow window;
    window.lo = static_cast<int>(std::clamp<long long>(lo, 0, kLastBand));
    window.hi = static_cast<int>(std::clamp<long long>(hi, 0, kLastBand));
    return window;
}

bool SearchReferencePoints(long double x, long double y, long double radiusKm)
{
    postCorrection.ReferencePointCount = 0;
    if (!AllFinite(x, y, radiusKm))
        return false;
    IdentBinHeader header;
    if (!ReadIdentBinHeader(environment.IdentBinPath, header))
        return false;
    std::copy(header.FirstRecordOfBand.begin(), header.FirstRecordOfBand.end(),
              postCorrection.ReferenceBandIndex.begin());

    const ReferenceBandWindow window = BandWindowFor(y, radiusKm);
    const int first = header.FirstRecordOfBand[window.lo];
    const int last = header.FirstRecordOfBand[window.hi];
    if (last < first)
        return true;
    std::vector<IdentBinRecord> records;
    if (first < 1 || !ReadIdentBinRecords(environment.IdentBinPath, first, last, records))
        return false;

    const long double reach = radiusKm * 1000.0L;
    int qualifying = 0;
    for (const IdentBinRecord& record : records) {
        if (!record.Usable)
            continue;
        const long double d = std::sqrt((x - record.X) * (x - record.X) + (y - record.Y) * (y - record.Y));
        // Written as "not within" so that a damaged record (not a number) never qualifies.
        if (!(d <= reach) || !(std::fabs(record.DeltaH) <= settings.PostCorrLimitXY) ||
            !(std::fabs(record.Mxy) <= settings.PostCorrLimitH))
            continue;
        ++qualifying;
        if (qualifying <= kMaxReferencePoints) {
            postCorrection.ReferencePoints[qualifying] = {record, d};
            postCorrection.ReferencePointCount = qualifying;
            continue;
        }
        // Full: the new point replaces the farthest one (the first of equals) when nearer.
        int farthest = 0;
        long double farthestDistance = -1;
        for (int k = 1; k <= kMaxReferencePoints; ++k)
            if (postCorrection.ReferencePoints[k].Distance > farthestDistance) {
                farthestDistance = postCorrection.ReferencePoints[k].Distance;
                farthest = k;
            }
        if (d < farthestDistance)
            postCorrection.ReferencePoints[farthest] = {record, d};
    }
    return true;
}

void PostTransformGeo(long double& latitude, long double& longitude, long double latitude0, long double longitude0)
{
    latitude = latitude0;
    longitude = longitude0;
    const bool box = InGeoPrecisionBox(latitude0, longitude0);
    if (!CoordinateCorrectionApplies(box, settings.NoPostCorrCoords))
        return;
    long double xs, ys;
    Etrs89ToJtskNoGrid(xs, ys, latitude0, longitude0, kSearchHeight);
    CorrectCoordinates(latitude, longitude, box, xs, ys, settings.PostCorrRadius, [&](const IdentBinRecord& r) {
        return Residual{r.B - r.BT, r.L - r.LT,
                        std::sqrt((latitude0 - r.BT) * (latitude0 - r.BT) + (longitude0 - r.LT) * (longitude0 - r.LT))};
    });
}

void PostTransformJtsk(long double& x, long double& y, long double x0, long double y0, bool NoPostCorrCoords)
{
    x = x0;
    y = y0;
    const bool box = InJtskPrecisionBox(x0, y0);
    if (!CoordinateCorrectionApplies(box, NoPostCorrCoords))
        return;
    CorrectCoordinates(x, y, box, x0, y0, settings.PostCorrRadiusKm, [&](const IdentBinRecord& r) {
        return Residual{r.X - r.XT, r.Y - r.YT, std::sqrt((x0 - r.XT) * (x0 - r.XT) + (y0 - r.YT) * (y0 - r.YT))};
    });
}

void PostTransformHeight(long double& shift, long double x, long double y)
{
    shift = 0;
    if (settings.NoPostCorrHeight || !environment.IdentBinPresent)
        return;
    if (!CollectReferencePoints(x, y, settings.PostCorrHeightRadiusKm))
        return;
    long double dh, unused;
    WeightedMean(dh, unused, [&](const IdentBinRecord& r) {
        return Residual{r.H - r.HT, 0, std::sqrt((x - r.XT) * (x - r.XT) + (y - r.YT) * (y - r.YT))};
    });
    shift = dh;
}

bool InGeoPrecisionBox(long double latitude, long double longitude)
{
    return latitude >= 49.3628458222L && latitude <= 49.4101260722L && longitude >= 17.6692673444L &&
           longitude <= 17.716831252777L;
}

bool InJtskPrecisionBox(long double x, long double y)
{
    return x >= 1145000.0L && x <= 1150000.0L && y >= 516000.0L && y <= 519000.0L;
}

} // namespace zx
