#include "core/krovak.h"

#include "core/arc_tangent.h"
#include "core/eccentric_atanh.h"
#include "core/ellipsoid.h"
#include "core/geographic_sincos.h"
#include "core/settings.h"
#include "core/taylor_near_zero.h"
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
    long double invAlpha;   // 1/α
    long double kExponent;  // −1/α as the exponent on k
    long double uk;         // latitude of the cone's axis on the sphere (rad)
    long double vk;         // its longitude east of Ferro (rad)
    long double alphaC;     // 90° − Uk (rad)
    long double rho0;       // radius of the standard parallel in the plane
};

constexpr KrovakConstants kOnBessel{0.0816968303L,       1.000597498372L,
                                  1.003419163966575L,  0.9994028584195799L,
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

constexpr KrovakConstants kOnKrasovsky{0.0818133335834678L,  1.00059921466853L,  1.00342894052078L,
                                     0.9994011441746649L,  -0.9994011441746649L, 1.04216665353078L,
                                     0.742209408525506L,   0.528629673264117L,  1298213.47940453L};

// Derived constants, evaluated once: the projection runs for every point of a batch.
struct Derived {
    long double n;         // sin S0, the cone constant
    long double t0;        // tan(S0/2 + 45°)
    long double logT0;     // ln T0
    long double invN;      // 1/n (kInvN is its value to 17 digits only)
};

const Derived& Cone()
{
    static const Derived derived = [] {
        Derived d{};
        d.n = Sin(kS0);
        d.t0 = TanReal(kHalfS0Plus45);
        d.logT0 = std::log(d.t0);
        d.invN = 1.0L / d.n;
        return d;
    }();
    return derived;
}

// What every point of a constant set shares: sin and cos of the cone axis'
// latitude Uk and of its complement αc (Uk lies where the long double sine is
// slowest), and k^(−1/α) of the inverse.
struct SetTrig {
    long double sinUk, cosUk;
    long double sinAlphaC, cosAlphaC;
    long double kPower;
};

SetTrig SetTrigOf(const KrovakConstants& c)
{
    SetTrig t{std::sin(c.uk), std::cos(c.uk), 0.0L, 0.0L, PowerReal(c.k, c.kExponent)};
    SinCos(c.alphaC, t.sinAlphaC, t.cosAlphaC);
    return t;
}

const SetTrig& Trig(const KrovakConstants& c)
{
    static const SetTrig bessel = SetTrigOf(kOnBessel);
    static const SetTrig krasovsky = SetTrigOf(kOnKrasovsky);
    return c.uk == kOnKrasovsky.uk ? krasovsky : bessel;  // both Bessel copies share Uk, αc and k
}

// atan(s/√(1 − s²)): the arcsine as the formulas write it.
long double AtanOfSine(long double s) { return Atan(s / std::sqrt(1.0L - s * s)); }

// cos of an angle within ±90° from its sine.
long double CosOfSine(long double s) { return std::sqrt((1.0L - s) * (1.0L + s)); }

// ln tan(θ/2 + 45°) from sin θ: tan(θ/2 + 45°) = √((1 + sin θ)/(1 − sin θ)).
long double LogTanHalfPlus45(long double sine) { return 0.5L * std::log((1.0L + sine) / (1.0L - sine)); }

// The angle θ = 2·(atan w − 45°) of w = tan(θ/2 + 45°) is not needed where its
// sine and cosine are: sin θ = (w² − 1)/(w² + 1), cos θ = 2w/(w² + 1).
void SinCosOfHalfPlus45Tangent(long double w, long double& sine, long double& cosine)
{
    const long double w2 = w * w;
    sine = (w2 - 1.0L) / (w2 + 1.0L);
    cosine = 2.0L * w / (w2 + 1.0L);
}

// What the scale and the convergence take from a point: the cone latitude S,
// the cone longitude D, the sphere latitude U, the plane angle ε and ρ.
struct KrovakAngles {
    long double sinS, cosS, sinD, cosU, epsilon, rho;
};

void ScaleAndConvergence(const KrovakConstants& c, const KrovakAngles& a, long double& scale,
                         long double& convergence)
{
    scale = Cone().n * a.rho / (kGaussRadius * a.cosS);
    convergence = std::asin(Trig(c).sinAlphaC * a.sinD / a.cosU) - a.epsilon;
}

// The angles travel as sines and cosines wherever the formulas allow, and
// the powers and angles close to those of the tangent point split off a
// small part that goes through a near-zero series: a point costs one
// logarithm and one arc tangent of extended reals and one double logarithm.
KrovakAngles ForwardOfSine(const KrovakConstants& c, long double& x, long double& y, long double sinPhi,
                           long double lambda)
{
    // w = k·((1 − e·sin φ)/(1 + e·sin φ))^(αe/2)·tan(φ/2 + 45°)^α = tan(U/2 + 45°)
    //   = k·tan(φ/2 + 45°)·exp((α − 1)·ψ − α·e·atanh(e·sin φ)),  ψ = ln tan(φ/2 + 45°).
    // α − 1 is 6e-4, so ψ of a double logarithm (within 3e-16) carries that
    // term to 2e-19 of the exponent, below the last place of w.
    const long double tangentSquared = (1.0L + sinPhi) / (1.0L - sinPhi);
    const long double psi = 0.5L * std::log(static_cast<double>(tangentSquared));
    const long double w = c.k * std::sqrt(tangentSquared) *
                          ExpNearZero((c.alpha - 1.0L) * psi - c.alpha * EccentricAtanh(c.e * c.e, sinPhi));
    long double sinU, cosU, sinDv, cosDv;
    SinCosOfHalfPlus45Tangent(w, sinU, cosU);
    SinCosNearZero(c.vk - c.alpha * lambda, sinDv, cosDv);
    const SetTrig& trig = Trig(c);
    KrovakAngles a{};
    a.sinS = trig.sinUk * sinU + trig.cosUk * cosU * cosDv;
    a.cosS = CosOfSine(a.sinS);
    a.sinD = cosU * sinDv / a.cosS;
    a.cosU = cosU;
    const Derived& cone = Cone();
    const long double cosD = CosOfSine(a.sinD);
    const long double d = Atan(a.sinD / cosD);
    a.epsilon = cone.n * d;
    // ε = D − (1 − n)·D, the second part small: sin ε and cos ε from D's and its.
    long double sinT, cosT;
    SinCosNearZero((1.0L - cone.n) * d, sinT, cosT);
    const long double sinE = a.sinD * cosT - cosD * sinT;
    const long double cosE = cosD * cosT + a.sinD * sinT;
    // ρ = ρ0·(T0/t)ⁿ = ρ0·(T0/t)·exp((1 − n)·ln(t/T0)) with t = tan(S/2 + 45°) = (1 + sin S)/cos S.
    a.rho = c.rho0 * cone.t0 * a.cosS / (1.0L + a.sinS) *
            ExpNearZero((1.0L - cone.n) * (LogTanHalfPlus45(a.sinS) - cone.logT0));
    x = a.rho * cosE;
    y = a.rho * sinE;
    return a;
}

KrovakAngles Forward(const KrovakConstants& c, long double& x, long double& y, long double phi, long double lambda)
{
    long double sinPhi, cosPhi;
    SinCosOfLatitude(phi, sinPhi, cosPhi);
    return ForwardOfSine(c, x, y, sinPhi, lambda);
}

// The latitude's sine and cosine come out of the last pass of its iteration.
KrovakAngles Inverse(const KrovakConstants& c, long double& phi, long double& lambda, long double& sinPhi,
                     long double& cosPhi, long double x, long double y)
{
    const SetTrig& trig = Trig(c);
    const Derived& cone = Cone();
    KrovakAngles a{};
    a.rho = std::sqrt(x * x + y * y);
    a.epsilon = Atan(y / x);
    // tan(S/2 + 45°) = (ρ0/ρ)^(1/n)·T0 = (ρ0/ρ)·exp((1/n − 1)·ln(ρ0/ρ))·T0, the exponent small.
    const long double ratio = c.rho0 / a.rho;
    SinCosOfHalfPlus45Tangent(ratio * ExpNearZero((kInvN - 1.0L) * std::log(ratio)) * cone.t0, a.sinS, a.cosS);
    // D = ε/n = ε + (1/n − 1)·ε: ε's sine and cosine from the plane (the arc
    // tangent's quadrant: cos ε ≥ 0), turned by the small second part.
    const long double side = std::copysign(1.0L, x) / a.rho;
    const long double sinE = y * side, cosE = x * side;
    long double sinT, cosT, cosD;
    SinCosNearZero((cone.invN - 1.0L) * a.epsilon, sinT, cosT);
    a.sinD = sinE * cosT + cosE * sinT;
    cosD = cosE * cosT - sinE * sinT;
    const long double sinU = trig.cosAlphaC * a.sinS - trig.sinAlphaC * a.cosS * cosD;
    a.cosU = CosOfSine(sinU);
    const long double sinDv = a.cosS * a.sinD / a.cosU;
    lambda = (c.vk - AtanOfSine(sinDv)) * c.invAlpha;

    // Fixed-point iteration on the latitude, carried on its sine:
    //   tan(φ'/2 + 45°) = k^(−1/α)·tan(U/2 + 45°)^(1/α)·((1 + e·sin φ)/(1 − e·sin φ))^(e/2)
    //                   = factor·exp(e·atanh(e·sin φ)),
    //   factor = k^(−1/α)·tan(U/2 + 45°)·exp((1/α − 1)·ln tan(U/2 + 45°)),
    // whose logarithm, scaled by 1/α − 1 = −6e-4, a double carries to 2e-19.
    // It stops as the iteration on φ itself does, when |φ' − φ| < 1e-10
    // (the sines' difference over the cosine between them).  Outside the
    // projection's domain (or for a non-finite input) it need not settle: the
    // cap ends it and the last pass stands.
    const long double tangentSquared = (1.0L + sinU) / (1.0L - sinU);
    const long double factor =
        trig.kPower * std::sqrt(tangentSquared) *
        ExpNearZero((c.invAlpha - 1.0L) * 0.5L * std::log(static_cast<double>(tangentSquared)));
    long double sine = sinU;
    long double w = 0.0L;
    for (int pass = 0; pass < kKrovakInversePassCap; ++pass) {
        w = factor * ExpNearZero(EccentricAtanh(c.e * c.e, sine));
        long double next;
        SinCosOfHalfPlus45Tangent(w, next, cosPhi);
        const bool settled = std::fabs(next - sine) < 1e-10L * CosOfSine(0.5L * (next + sine));
        sine = next;
        if (settled)
            break;
    }
    sinPhi = sine;
    phi = 2.0L * (Atan(w) - kPi / 4.0L);
    return a;
}

KrovakAngles Inverse(const KrovakConstants& c, long double& phi, long double& lambda, long double x, long double y)
{
    long double sinPhi, cosPhi;
    return Inverse(c, phi, lambda, sinPhi, cosPhi, x, y);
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

void BesselSineToJtskJ05(long double& x, long double& y, long double sinLatitude, long double longitude)
{
    ForwardOfSine(kOnBessel, x, y, sinLatitude, longitude);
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

void JtskToBesselJ05(long double& latitude, long double& longitude, long double& sinLatitude, long double& cosLatitude,
                     long double x, long double y)
{
    Inverse(kOnBessel, latitude, longitude, sinLatitude, cosLatitude, x, y);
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
