/*
 * Derives the constants of the transverse Mercator projection from an ellipsoid's semi-major axis
 * and inverse flattening: eccentricity, third flattening n, rectifying radius, and eight forward
 * and eight inverse Krüger coefficients, each a polynomial in n. SetTransverseMercatorSeries fills
 * one record. TransverseMercatorSeriesOf fills the records of ellipsoids 1 and 2 once, on its
 * first call, and afterwards only hands out pointers to them. The projections therefore read
 * finished constants and never recompute the powers of n.
 */
#include "core/transverse_mercator_series.h"

#include "core/ellipsoid.h"

#include <cmath>

namespace zx {
namespace {

// The same central scale serves both ellipsoids.
constexpr long double kCentralScale = 0.9996L;

// Horner evaluation of c[0]·n^p + c[1]·n^(p+1) + ... for the coefficients of
// one series term, lowest power first.
template <std::size_t N>
long double SeriesTerm(long double n, int lowestPower, const std::array<long double, N>& c)
{
    long double sum = 0.0L;
    // Horner's scheme from the highest coefficient down: for c = {c0, c1} and lowestPower 7, the
    // loop gives c0 + c1·n, and the pow call then multiplies it by n^7.
    for (std::size_t i = N; i-- > 0;)
        sum = sum * n + c[i];
    return sum * std::pow(n, static_cast<long double>(lowestPower));
}

} // namespace

bool SetTransverseMercatorSeries(TransverseMercatorSeries& s, int Ellipsoid)
{
    const zx::Ellipsoid* ellipsoid = TransverseMercatorEllipsoid(Ellipsoid);
    // An unknown ellipsoid number leaves the record as it was.
    if (ellipsoid == nullptr)
        return false;
    s.a = ellipsoid->a;
    s.f = 1.0L / ellipsoid->inverseFlattening;
    s.k0 = kCentralScale;
    // First eccentricity squared from the flattening: e² = f(2 − f).
    s.e2 = s.f * (2.0L - s.f);
    s.e = std::sqrt(std::fabs(s.e2));
    s.e2m = 1.0L - s.e2;
    // Third flattening n = f/(2 − f), the small parameter of every series below.
    const long double n = s.f / (2.0L - s.f);
    s.n = n;
    const long double n2 = n * n;
    // b1 = (1 + n²/4 + n⁴/64 + n⁶/256 + 25n⁸/16384)/(1 + n); A = b1·a, scaled by k0, turns the
    // series' ξ and η into metres.
    s.b1 = (1.0L + n2 * (1.0L / 4 + n2 * (1.0L / 64 + n2 * (1.0L / 256 + n2 * 25.0L / 16384)))) / (1.0L + n);
    s.A = s.b1 * s.a;

    // Karney (2011) eq. (35): alpha_j, coefficients of n^j .. n^8.
    s.alpha[1] = SeriesTerm<8>(n, 1, {{1.0L / 2, -2.0L / 3, 5.0L / 16, 41.0L / 180, -127.0L / 288,
                                       7891.0L / 37800, 72161.0L / 387072, -18975107.0L / 50803200}});
    // Index 0 of alpha and beta stays 0, because KruegerSeries reads only indices 1 to 8.
    s.alpha[2] = SeriesTerm<7>(n, 2, {{13.0L / 48, -3.0L / 5, 557.0L / 1440, 281.0L / 630,
                                       -1983433.0L / 1935360, 13769.0L / 28800, 148003883.0L / 174182400}});
    s.alpha[3] = SeriesTerm<6>(n, 3, {{61.0L / 240, -103.0L / 140, 15061.0L / 26880, 167603.0L / 181440,
                                       -67102379.0L / 29030400, 79682431.0L / 79833600}});
    s.alpha[4] = SeriesTerm<5>(n, 4, {{49561.0L / 161280, -179.0L / 168, 6601661.0L / 7257600,
                                       97445.0L / 49896, -40176129013.0L / 7664025600}});
    s.alpha[5] = SeriesTerm<4>(n, 5, {{34729.0L / 80640, -3418889.0L / 1995840, 14644087.0L / 9123840,
                                       2605413599.0L / 622702080}});
    s.alpha[6] = SeriesTerm<3>(n, 6, {{212378941.0L / 319334400, -30705481.0L / 10378368,
                                       175214326799.0L / 58118860800}});
    s.alpha[7] = SeriesTerm<2>(n, 7, {{1522256789.0L / 1383782400, -16759934899.0L / 3113510400}});
    s.alpha[8] = SeriesTerm<1>(n, 8, {{1424729850961.0L / 743921418240}});

    // Karney (2011) eq. (36): beta_j.
    s.beta[1] = SeriesTerm<8>(n, 1, {{1.0L / 2, -2.0L / 3, 37.0L / 96, -1.0L / 360, -81.0L / 512,
                                      96199.0L / 604800, -5406467.0L / 38707200, 7944359.0L / 67737600}});
    s.beta[2] = SeriesTerm<7>(n, 2, {{1.0L / 48, 1.0L / 15, -437.0L / 1440, 46.0L / 105,
                                      -1118711.0L / 3870720, 51841.0L / 1209600, 24749483.0L / 348364800}});
    s.beta[3] = SeriesTerm<6>(n, 3, {{17.0L / 480, -37.0L / 840, -209.0L / 4480, 5569.0L / 90720,
                                      9261899.0L / 58060800, -6457463.0L / 17740800}});
    s.beta[4] = SeriesTerm<5>(n, 4, {{4397.0L / 161280, -11.0L / 504, -830251.0L / 7257600,
                                      466511.0L / 2494800, 324154477.0L / 7664025600}});
    s.beta[5] = SeriesTerm<4>(n, 5, {{4583.0L / 161280, -108847.0L / 3991680, -8005831.0L / 63866880,
                                      22894433.0L / 124540416}});
    s.beta[6] = SeriesTerm<3>(n, 6, {{20648693.0L / 638668800, -16363163.0L / 518918400,
                                      -2204645983.0L / 12915302400}});
    s.beta[7] = SeriesTerm<2>(n, 7, {{219941297.0L / 5535129600, -497323811.0L / 12454041600}});
    s.beta[8] = SeriesTerm<1>(n, 8, {{191773887257.0L / 3719607091200}});
    // Once the ellipsoid is known, every field is set, so the result is true.
    return true;
}

const TransverseMercatorSeries* TransverseMercatorSeriesOf(int Ellipsoid)
{
    // Every point of a batch projects on these two: the powers of n behind the
    // coefficients would otherwise cost more than the projection itself.
    static const std::array<TransverseMercatorSeries, 2> series = [] {
        // WGS84 comes first and GRS80 second, so ellipsoid k sits at index k − 1.
        std::array<TransverseMercatorSeries, 2> filled;
        // C++ runs this initialisation once, at the first call, even when threads reach it
        // together.
        SetTransverseMercatorSeries(filled[0], 1);
        SetTransverseMercatorSeries(filled[1], 2);
        return filled;
    }();
    // Any other number gives nullptr, which both projection functions turn into a false return.
    return Ellipsoid == 1 || Ellipsoid == 2 ? &series[Ellipsoid - 1] : nullptr;
}

} // namespace zx
