#include "core/transverse_mercator.h"

#include "core/arc_tangent.h"
#include "core/conformal_latitude.h"
#include "core/ellipsoid.h"
#include "core/rounding.h"
#include "core/transverse_mercator_series.h"
#include "core/trig.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace zx {
namespace {

constexpr long double kFalseEasting = 500000.0L;
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
// The eighth-order series hold the millimetre (checked against the exact
// mapping) up to |η| ≈ 1.8, some 11500 km from the central meridian at the
// equator; beyond it their terms grow like exp(16η) and the sums diverge.
constexpr long double kMaxEta = 1.8L;

long double CentralMeridian(long double zone) { return 6.0L * zone - 183.0L; }

// Longitude difference reduced into (−180, 180].
long double ReduceLongitude(long double d)
{
    if (!(std::fabs(d) < 180.0L))  // within ±180° the remainder is d itself
        d = std::remainder(d, 360.0L);
    return d == -180.0L ? 180.0L : d;
}

// Clenshaw summation of Σ c_j·sin(2j·ζ) over complex ζ = xi + i·eta, j = 1..8
// (Karney 2011, sec. 4): sign +1 adds the alpha series (forward), −1
// subtracts the beta series (inverse).  The results are the shifted xi, eta.
// The forward step hands in sin 2ξ, cos 2ξ, sinh 2η and cosh 2η, which it
// has without a call of its own.
struct DoubleAngles {
    long double sin2, cos2, sinh2, cosh2;
};

DoubleAngles DoubleAnglesOf(long double xi, long double eta)
{
    DoubleAngles d{};
    SinCos(2.0L * xi, d.sin2, d.cos2);
    const long double e = std::exp(2.0L * eta);
    d.sinh2 = 0.5L * (e - 1.0L / e);
    d.cosh2 = 0.5L * (e + 1.0L / e);
    return d;
}

void KruegerSeries(const std::array<long double, TransverseMercatorSeries::kOrder + 1>& c, long double sign,
                   long double xi, long double eta, const DoubleAngles& d, long double& xiOut, long double& etaOut)
{
    const long double sin2 = d.sin2, cos2 = d.cos2, sinh2 = d.sinh2, cosh2 = d.cosh2;
    // a = 2·cos(2ζ)
    const long double ar = 2.0L * cos2 * cosh2, ai = -2.0L * sin2 * sinh2;
    long double y1r = 0.0L, y1i = 0.0L, y2r = 0.0L, y2i = 0.0L;
    for (int j = TransverseMercatorSeries::kOrder; j >= 1; --j) {
        const long double y0r = ar * y1r - ai * y1i - y2r + sign * c[j];
        const long double y0i = ar * y1i + ai * y1r - y2i;
        y2r = y1r;
        y2i = y1i;
        y1r = y0r;
        y1i = y0i;
    }
    // Σ = y1·sin(2ζ), sin(2ζ) = sin2·cosh2 + i·cos2·sinh2
    const long double sr = sin2 * cosh2, si = cos2 * sinh2;
    xiOut = xi + (y1r * sr - y1i * si);
    etaOut = eta + (y1r * si + y1i * sr);
}

// Parses the leading zone number: blanks skipped, an optional sign, at most
// three digits.  False when no digit follows.
bool LeadingZone(const std::string& text, int& zone)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    int sign = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        sign = text[i] == '-' ? -1 : 1;
        ++i;
    }
    int value = 0, digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        if (digits == 3)
            return false;
        value = value * 10 + (text[i] - '0');
    }
    if (digits == 0)
        return false;
    zone = sign * value;
    return true;
}

} // namespace

bool GeographicToTransverseMercator(int Ellipsoid, int Zone, long double& Easting, long double Latitude,
                                    long double Longitude, long double& Northing, std::string& ZoneText)
{
    Easting = Northing = kNaN;
    ZoneText.clear();
    const TransverseMercatorSeries* series = TransverseMercatorSeriesOf(Ellipsoid);
    if (!std::isfinite(Latitude) || !std::isfinite(Longitude) || std::fabs(Latitude) > 90.0L ||
        std::fabs(Longitude) > 180.0L || series == nullptr)
        return false;
    const TransverseMercatorSeries& s = *series;

    const long double zone =
        Zone == 0 ? TruncTowardZero((Longitude + 180.0L) / 6.0L) + 1.0L : static_cast<long double>(Zone);
    const long double d = ReduceLongitude(Longitude - CentralMeridian(zone));
    if (std::fabs(d) > 90.0L)
        return false;

    long double xip, etap;  // Gauss–Schreiber ξ′, η′
    DoubleAngles doubled{};
    if (std::fabs(Latitude) == 90.0L) {
        xip = std::copysign(kPi / 2.0L, Latitude);
        etap = 0.0L;
        doubled = DoubleAnglesOf(xip, etap);
    } else {
        const long double phi = Latitude * kDegToRad, lam = d * kDegToRad;
        long double sinLam, cosLam, sinPhi, cosPhi;
        SinCos(lam, sinLam, cosLam);
        SinCos(phi, sinPhi, cosPhi);
        const long double c = std::fmax(0.0L, cosLam);
        const long double taup = ConformalTangent(sinPhi / cosPhi, s.e2);
        xip = Atan2(taup, c);
        // sin ξ′ = τ′/r, cos ξ′ = c/r and sinh η′ = sin λ/r with r = √(τ′² + c²).
        const long double r = std::sqrt(taup * taup + c * c);
        const long double sinXi = taup / r, cosXi = c / r, sinhEta = sinLam / r;
        const long double coshEta = std::sqrt(1.0L + sinhEta * sinhEta);
        etap = std::copysign(std::log(std::fabs(sinhEta) + coshEta), sinhEta);  // asinh, with cosh η′ at hand
        doubled = {2.0L * sinXi * cosXi, (cosXi - sinXi) * (cosXi + sinXi), 2.0L * sinhEta * coshEta,
                   1.0L + 2.0L * sinhEta * sinhEta};
    }
    long double xi, eta;
    KruegerSeries(s.alpha, 1.0L, xip, etap, doubled, xi, eta);
    if (!(std::fabs(eta) <= kMaxEta))
        return false;
    const long double northing = s.A * s.k0 * xi;
    const long double easting = s.A * s.k0 * eta + kFalseEasting;
    if (!std::isfinite(northing) || !std::isfinite(easting))
        return false;
    Northing = northing;
    Easting = easting;
    // Written in place: every point of a batch passes here.
    char text[24];
    char* end = std::to_chars(text, text + sizeof text - 1, static_cast<long long>(zone)).ptr;
    *end++ = 'U';
    ZoneText.assign(text, end);
    return true;
}

bool TransverseMercatorToGeographic(const std::string& ZoneText, int Ellipsoid, long double& Latitude,
                                    long double Easting, long double Northing, long double& Longitude)
{
    Latitude = Longitude = kNaN;
    int zone = 0;
    const TransverseMercatorSeries* series = TransverseMercatorSeriesOf(Ellipsoid);
    if (!LeadingZone(ZoneText, zone) || !std::isfinite(Easting) || !std::isfinite(Northing) || series == nullptr)
        return false;
    const TransverseMercatorSeries& s = *series;

    long double xi = Northing / (s.A * s.k0);
    long double eta = (Easting - kFalseEasting) / (s.A * s.k0);
    const long double xiSign = xi >= 0.0L ? 1.0L : -1.0L, etaSign = eta >= 0.0L ? 1.0L : -1.0L;
    xi = std::fabs(xi);
    eta = std::fabs(eta);
    // Beyond ξ = π the northing has passed the far side of the pole down to
    // the equator again: no point maps there.
    if (eta > kMaxEta || xi > kPi)
        return false;
    const bool behindPole = xi > kPi / 2.0L;
    if (behindPole)
        xi = kPi - xi;

    long double xip, etap;
    KruegerSeries(s.beta, -1.0L, xi, eta, DoubleAnglesOf(xi, eta), xip, etap);
    long double sinXip, cosXip;
    SinCos(xip, sinXip, cosXip);
    const long double sh = std::sinh(etap), c = std::fmax(0.0L, cosXip);
    const long double r = std::sqrt(sh * sh + c * c);  // sh ≤ sinh 1.8: no overflow
    long double phi, lam;
    if (r > 0.0L) {
        lam = Atan2(sh, c);
        long double tau;
        if (!GeodeticTangent(tau, sinXip / r, s.e2))
            return false;
        phi = Atan(tau);
    } else {
        phi = kPi / 2.0L;
        lam = 0.0L;
    }

    long double lon = lam * kRadToDeg;
    if (behindPole)
        lon = 180.0L - lon;
    lon = etaSign * lon + CentralMeridian(zone);
    if (!(std::fabs(lon) < 180.0L))
        lon = std::remainder(lon, 360.0L);
    if (lon >= 180.0L)
        lon -= 360.0L;
    const long double lat = xiSign * phi * kRadToDeg;
    if (!std::isfinite(lat) || !std::isfinite(lon))
        return false;
    Latitude = lat;
    Longitude = lon;
    return true;
}

} // namespace zx
