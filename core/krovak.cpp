#include "core/krovak.h"

#include "core/ellipsoid.h"
#include "core/settings.h"
#include "core/trig.h"

#include <cmath>

// Křovák's double conformal projection: ellipsoid -> Gauss sphere -> oblique
// cone (Křovák 1922; constants of the published S-JTSK definition, kept to
// the digits the program has always used).

namespace zx {

namespace {

constexpr long double kS0 = 1.3700834628155487L;         // standard parallel, 78°30′
constexpr long double kInvN = 1.0204865693093613L;       // 1/sin S0
constexpr long double kHalfS0Plus45 = 1.4704398948052226L;  // S0/2 + 45°
constexpr long double kGaussRadius = 6380703.6105L;      // R, for the scale only

struct KrovakConstants {
    long double e;          // first eccentricity
    long double alpha;      // ratio of longitudes sphere/ellipsoid
    long double k;          // constant of the Gauss mapping
    long double alphaEHalf; // αe/2
    long double eHalf;      // e/2
    long double invAlpha;   // 1/α
    long double kExponent;  // −1/α as the exponent on k
    long double uk;         // latitude of the cone's axis on the sphere (rad)
    long double vk;         // its longitude east of Ferro (rad)
    long double alphaC;     // 90° − Uk (rad)
    long double rho0;       // radius of the standard parallel in the plane
};

constexpr KrovakConstants kOnBessel{0.0816968303L,       1.000597498372L,
                                  1.003419163966575L,  0.0408728220115509L,
                                  0.04084841515L,      0.9994028584195799L,
                                  -0.99940285841958L,  59.7118602472222L * kDegToRad,
                                  0.742208135432484L,  0.528627762990154L,
                                  1298039.004638987L};

// The scale-and-convergence copy carries ρ0 rounded to 0.1 mm.
constexpr KrovakConstants WithRho0(KrovakConstants c, long double rho0)
{
    c.rho0 = rho0;
    return c;
}
constexpr KrovakConstants kOnBesselRounded = WithRho0(kOnBessel, 1298039.0046L);

constexpr KrovakConstants kOnKrasovsky{0.0818133335834678L,  1.00059921466853L,    1.00342894052078L,
                                     0.040931178666516176L, 0.0409066667917339L, 0.9994011441746649L,
                                     -0.9994011441746649L, 1.04216665353078L,    0.742209408525506L,
                                     0.528629673264117L,   1298213.47940453L};

// Derived constants, evaluated once: the projection runs for every point of a batch.
struct Derived {
    long double n;         // sin S0, the cone constant
    long double t0;        // tan(S0/2 + 45°)
    long double rhoFactor; // T0ⁿ
};

const Derived& Cone()
{
    static const Derived derived = [] {
        Derived d{};
        d.n = Sin(kS0);
        d.t0 = TanReal(kHalfS0Plus45);
        d.rhoFactor = PowerReal(d.t0, d.n);
        return d;
    }();
    return derived;
}

// sin and cos of the cone axis' latitude Uk of a constant set: every forward
// step needs them, and Uk lies where the long double sine is slowest.
struct AxisTrig {
    long double sinUk, cosUk;
};

const AxisTrig& Axis(const KrovakConstants& c)
{
    static const AxisTrig bessel{std::sin(kOnBessel.uk), std::cos(kOnBessel.uk)};
    static const AxisTrig krasovsky{std::sin(kOnKrasovsky.uk), std::cos(kOnKrasovsky.uk)};
    return c.uk == kOnKrasovsky.uk ? krasovsky : bessel;  // both Bessel copies share one Uk
}

// atan(s/√(1 − s²)): the arcsine as the formulas write it.
long double AtanOfSine(long double s) { return std::atan(s / std::sqrt(1.0L - s * s)); }

struct KrovakAngles {
    long double s, d, u, epsilon, rho;
};

void ScaleAndConvergence(const KrovakConstants& c, const KrovakAngles& a, long double& scale,
                         long double& convergence)
{
    scale = Cone().n * a.rho / (kGaussRadius * Cos(a.s));
    convergence = std::asin(Sin(c.alphaC) * Sin(a.d) / Cos(a.u)) - a.epsilon;
}

KrovakAngles Forward(const KrovakConstants& c, long double& x, long double& y, long double phi, long double lambda)
{
    const long double esin = c.e * Sin(phi);
    const long double q = PowerReal((1.0L - esin) / (1.0L + esin), c.alphaEHalf);
    KrovakAngles a{};
    a.u = 2.0L * (std::atan(c.k * q * PowerReal(TanReal(phi / 2.0L + kPi / 4.0L), c.alpha)) - kPi / 4.0L);
    const long double dv = c.vk - c.alpha * lambda;
    const AxisTrig& axis = Axis(c);
    long double sinU, cosU, sinDv, cosDv;
    SinCos(a.u, sinU, cosU);
    SinCos(dv, sinDv, cosDv);
    const long double sinS = axis.sinUk * sinU + axis.cosUk * cosU * cosDv;
    a.s = AtanOfSine(sinS);
    const long double sinD = cosU * sinDv / Cos(a.s);
    a.d = AtanOfSine(sinD);
    const long double n = Cone().n;
    a.epsilon = n * a.d;
    a.rho = c.rho0 * Cone().rhoFactor / PowerReal(TanReal(a.s / 2.0L + kPi / 4.0L), n);
    long double sinE, cosE;
    SinCos(a.epsilon, sinE, cosE);
    x = a.rho * cosE;
    y = a.rho * sinE;
    return a;
}

KrovakAngles Inverse(const KrovakConstants& c, long double& phi, long double& lambda, long double x, long double y)
{
    KrovakAngles a{};
    a.rho = std::sqrt(x * x + y * y);
    a.epsilon = std::atan(y / x);
    a.s = 2.0L * std::atan(PowerReal(c.rho0 / a.rho, kInvN) * Cone().t0) - kPi / 2.0L;
    a.d = a.epsilon / Cone().n;
    long double sinA, cosA, sinS, cosS, sinD, cosD;
    SinCos(c.alphaC, sinA, cosA);
    SinCos(a.s, sinS, cosS);
    SinCos(a.d, sinD, cosD);
    const long double sinU = cosA * sinS - sinA * cosS * cosD;
    a.u = AtanOfSine(sinU);
    const long double sinDv = cosS * sinD / Cos(a.u);
    const long double dv = AtanOfSine(sinDv);
    lambda = (c.vk - dv) * c.invAlpha;

    // Fixed-point iteration on the latitude.  Outside the projection's domain
    // (or for a non-finite input) it need not settle: the cap ends it and the
    // last pass stands.
    const long double factor = PowerReal(c.k, c.kExponent) * PowerReal(TanReal(a.u / 2.0L + kPi / 4.0L), c.invAlpha);
    long double current = a.u;
    long double next = current;
    for (int pass = 0; pass < kKrovakInversePassCap; ++pass) {
        const long double esin = c.e * Sin(current);
        next = 2.0L * (std::atan(factor * PowerReal((1.0L + esin) / (1.0L - esin), c.eHalf)) - kPi / 4.0L);
        if (std::fabs(next - current) < 1e-10L)
            break;
        current = next;
    }
    phi = next;
    return a;
}

} // namespace

long double ToRadians(long double degrees) { return degrees * kDegToRad; }

long double PowerReal(long double base, long double exponent) { return std::exp(exponent * std::log(base)); }

long double TanReal(long double x)
{
    long double s, c;
    SinCos(x, s, c);
    return s / c;
}

long double AddFerroOffset(long double longitude) { return longitude + settings.FerroLongitude * kDegToRad; }

void BesselToJtsk(long double& x, long double& y, long double& scale, long double latitude, long double longitude,
                  long double& convergence)
{
    const KrovakConstants& c = kOnBesselRounded;
    ScaleAndConvergence(c, Forward(c, x, y, latitude, longitude), scale, convergence);
}

void BesselToJtskJ05(long double& x, long double& y, long double latitude, long double longitude)
{
    Forward(kOnBessel, x, y, latitude, longitude);
}

void JtskToBessel(long double& latitude, long double& longitude, long double& scale, long double x, long double y,
                  long double& convergence)
{
    const KrovakConstants& c = kOnBessel;
    ScaleAndConvergence(c, Inverse(c, latitude, longitude, x, y), scale, convergence);
}

void JtskToBesselJ05(long double& latitude, long double& longitude, long double x, long double y)
{
    Inverse(kOnBessel, latitude, longitude, x, y);
}

void JtskToBesselDeg(long double& latitude, long double& longitude, long double x, long double y)
{
    long double phi, lambda;
    JtskToBesselJ05(phi, lambda, x, y);
    latitude = phi * kRadToDeg;
    longitude = lambda * kRadToDeg - settings.FerroLongitude;
}

void JtskToBesselGreenwichDeg(long double& latitude, long double& longitude, long double x, long double y)
{
    long double phi, lambda;
    JtskToBesselJ05(phi, lambda, x, y);
    latitude = phi * kRadToDeg;
    longitude = lambda * kRadToDeg - Jtsk05FerroLongitude;
}

void KrasovskyToJtskKrovak(long double& x, long double& y, long double latitude, long double longitude)
{
    Forward(kOnKrasovsky, x, y, latitude, longitude);
}

void JtskKrovakToKrasovsky(long double& latitude, long double& longitude, long double x, long double y)
{
    Inverse(kOnKrasovsky, latitude, longitude, x, y);
}

} // namespace zx
