// The Křovák projection family and the two correction polynomials: the
// published values, an independent check against PROJ, and behaviour outside
// the projection's domain.

#include "core/ellipsoid.h"
#include "core/jtsk_polynomials.h"
#include "core/krovak.h"
#include "core/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace zx {
namespace {

constexpr long double kFerro = 17.6666666667L;

class KrovakTest : public ::testing::Test {
protected:
    void SetUp() override { settings = Settings{}; }
    void TearDown() override { settings = Settings{}; }
};

TEST_F(KrovakTest, ForwardOnBesselGivesThePublishedPoint)
{
    // Bessel 50° N, 15° E.
    long double x, y;
    BesselToJtskJ05(x, y, 50 * kDegToRad, (15 + kFerro) * kDegToRad);
    EXPECT_NEAR(x, 1058219.6004L, 0.00005L);
    EXPECT_NEAR(y, 703105.6899L, 0.00005L);

    // The copy with scale and convergence carries ρ0 rounded to 0.1 mm and
    // lands a few hundredths of a millimetre short of the full one.
    long double xr, yr, scale, convergence;
    BesselToJtsk(xr, yr, scale, 50 * kDegToRad, (15 + kFerro) * kDegToRad, convergence);
    EXPECT_NEAR(xr, 1058219.6003L, 0.00005L);
    EXPECT_NEAR(yr, 703105.6898L, 0.00005L);
    EXPECT_LT(xr, x);
    EXPECT_LT(yr, y);
    EXPECT_GT(x - xr, 0.00001L);
    EXPECT_NEAR(scale, 0.9999093774L, 5e-11L);
    EXPECT_NEAR(convergence / kDegToRad, -7.39091211L, 5e-9L);
}

TEST_F(KrovakTest, InverseReturnsThePublishedPointWithScaleAndConvergence)
{
    long double lat, lon, scale, convergence;
    JtskToBessel(lat, lon, scale, 1058219.6004L, 703105.6899L, convergence);
    EXPECT_NEAR(lat / kDegToRad, 50.0L, 1e-9L);
    EXPECT_NEAR(lon / kDegToRad - kFerro, 15.0L, 1e-9L);
    EXPECT_NEAR(scale, 0.9999093774L, 5e-11L);
    EXPECT_NEAR(convergence / kDegToRad, -7.39091211L, 5e-9L);

    long double latJ, lonJ;
    JtskToBesselJ05(latJ, lonJ, 1058219.6004L, 703105.6899L);
    EXPECT_EQ(latJ, lat);
    EXPECT_EQ(lonJ, lon);
}

TEST_F(KrovakTest, DegreeInversesDifferOnlyInTheirFerroLongitude)
{
    long double lat1, lon1, lat2, lon2;
    JtskToBesselDeg(lat1, lon1, 1058219.6004L, 703105.6899L);
    JtskToBesselGreenwichDeg(lat2, lon2, 1058219.6004L, 703105.6899L);
    EXPECT_NEAR(lat1, 50.0L, 1e-9L);
    EXPECT_NEAR(lon1, 15.0L, 1e-9L);
    EXPECT_EQ(lat1, lat2);
    EXPECT_EQ(lon1, lon2);

    // Ferro 17° 39′ 59.7354″: only the setting-driven routine moves.
    settings.FerroLongitude = 17.6665931667L;
    JtskToBesselDeg(lat1, lon1, 1058219.6004L, 703105.6899L);
    JtskToBesselGreenwichDeg(lat2, lon2, 1058219.6004L, 703105.6899L);
    EXPECT_NEAR(lon1 - lon2, 0.0000735L, 1e-12L);
    EXPECT_NEAR(lon2, 15.0L, 1e-9L);
    EXPECT_NEAR(AddFerroOffset(0) / kDegToRad, 17.6665931667L, 1e-12L);
}

// The ETRS89 chain hands Křovák the sine of the latitude instead of the angle.
TEST_F(KrovakTest, ForwardOfTheSineAsOfTheAngle)
{
    for (const long double lat : {48.5L, 49.5L, 50.1L, 51.1L}) {
        for (const long double lon : {12.0L, 15.5L, 18.9L}) {
            long double x, y, xS, yS;
            const long double phi = lat * kDegToRad, lambda = (lon + Jtsk05FerroLongitude) * kDegToRad;
            BesselToJtskJ05(x, y, phi, lambda);
            BesselSineToJtskJ05(xS, yS, std::sin(phi), lambda);
            EXPECT_NEAR(xS, x, 1e-9L) << lat << ", " << lon;
            EXPECT_NEAR(yS, y, 1e-9L) << lat << ", " << lon;
        }
    }
}

TEST_F(KrovakTest, SmallOperations)
{
    EXPECT_EQ(ToRadians(180), 180 * kDegToRad);
    EXPECT_NEAR(PowerReal(2, 10), 1024, 1e-15L);
    EXPECT_NEAR(TanReal(kDegToRad * 45), 1, 1e-18L);
}

// Reference lines: Bessel latitude, longitude (Greenwich), X, Y.
struct KrovakReference {
    long double lat, lon, x, y;
};

std::vector<KrovakReference> LoadKrovakReference()
{
    std::ifstream file(std::string(ZX_TEST_DATA_DIR) + "/krovak_reference.txt");
    EXPECT_TRUE(file.good());
    std::vector<KrovakReference> rows;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream in(line);
        std::string a, b, c, d;
        in >> a >> b >> c >> d;
        rows.push_back({std::stold(a), std::stold(b), std::stold(c), std::stold(d)});
    }
    return rows;
}

// An independent implementation (PROJ, from the projection's definition):
// agreement to 1 mm over the republic shows every constant and step is right;
// the rounded constants of the program account for a few tenths of a millimetre.
TEST_F(KrovakTest, AgreesWithProjOverTheRepublic)
{
    const auto rows = LoadKrovakReference();
    ASSERT_GE(rows.size(), 100u);
    for (const auto& r : rows) {
        long double x, y;
        BesselToJtskJ05(x, y, r.lat * kDegToRad, (r.lon + kFerro) * kDegToRad);
        EXPECT_NEAR(x, r.x, 0.001L) << static_cast<double>(r.lat) << " " << static_cast<double>(r.lon);
        EXPECT_NEAR(y, r.y, 0.001L) << static_cast<double>(r.lat) << " " << static_cast<double>(r.lon);

        // The inverse takes PROJ's plane point back to the position within the same millimetre.
        long double lat, lon;
        JtskToBesselJ05(lat, lon, r.x, r.y);
        EXPECT_NEAR((lat / kDegToRad - r.lat) * 111000, 0, 0.001L);
        EXPECT_NEAR((lon / kDegToRad - kFerro - r.lon) * 111000 * std::cos(r.lat * kDegToRad), 0, 0.001L);
    }
}

// The projection as its definition writes it (Křovák 1922), angle by angle
// with the library's functions, on the program's Bessel constants (1/α, 1/n
// and the exponent of k as the program stores them): the program evaluates it
// through sines, cosines and near-zero series instead, and must land on the
// same numbers over Central Europe, well beyond the republic (the series hand
// over to the library at their bounds), and in the inverse with the same
// passes of the latitude iteration.
struct ClassicKrovak {
    static constexpr long double e = 0.0816968303L, alpha = 1.000597498372L, k = 1.003419163966575L;
    static constexpr long double uk = 59.7118602472222L * kDegToRad, vk = 0.742208135432484L;
    static constexpr long double s0 = 1.3700834628155487L, rho0 = 1298039.004638987L;
    static constexpr long double invAlpha = 0.9994028584195799L, invN = 1.0204865693093613L;
    static constexpr long double kExponent = -0.99940285841958L, halfS0Plus45 = 1.4704398948052226L;
    static constexpr long double alphaC = 0.528627762990154L;
    static long double TanHalfPlus45(long double a) { return std::tan(a / 2 + kPi / 4); }
    static long double n() { return std::sin(s0); }

    static void Forward(long double& x, long double& y, long double phi, long double lambda)
    {
        const long double es = e * std::sin(phi);
        const long double u = 2 * (std::atan(k * std::pow(TanHalfPlus45(phi), alpha) *
                                             std::pow((1 - es) / (1 + es), alpha * e / 2)) -
                                   kPi / 4);
        const long double dv = vk - alpha * lambda;
        const long double s = std::asin(std::sin(uk) * std::sin(u) + std::cos(uk) * std::cos(u) * std::cos(dv));
        const long double d = std::asin(std::cos(u) * std::sin(dv) / std::cos(s));
        const long double rho = rho0 * std::pow(std::tan(halfS0Plus45) / TanHalfPlus45(s), n());
        x = rho * std::cos(n() * d);
        y = rho * std::sin(n() * d);
    }

    static void Inverse(long double& phi, long double& lambda, long double x, long double y)
    {
        const long double rho = std::hypot(x, y), d = std::atan(y / x) / n();
        const long double s = 2 * (std::atan(std::pow(rho0 / rho, invN) * std::tan(halfS0Plus45)) - kPi / 4);
        const long double u = std::asin(std::cos(alphaC) * std::sin(s) - std::sin(alphaC) * std::cos(s) * std::cos(d));
        lambda = (vk - std::asin(std::cos(s) * std::sin(d) / std::cos(u))) * invAlpha;
        phi = u;
        for (int pass = 0; pass < kKrovakInversePassCap; ++pass) {
            const long double es = e * std::sin(phi);
            const long double next = 2 * (std::atan(std::pow(k, kExponent) * std::pow(TanHalfPlus45(u), invAlpha) *
                                                    std::pow((1 + es) / (1 - es), e / 2)) -
                                          kPi / 4);
            const bool settled = std::fabs(next - phi) < 1e-10L;
            phi = next;
            if (settled)
                break;
        }
    }
};

TEST_F(KrovakTest, AsItsDefinitionWritesItAcrossCentralEurope)
{
    long double worstPlane = 0, worstAngle = 0;
    for (int i = 0; i <= 60; ++i) {
        for (int j = 0; j <= 60; ++j) {
            // 44..54° N, 5..30° E; the plane grid over the same area.
            const long double phi = (44 + 10.0L * i / 60) * kDegToRad, lambda = (5 + 25.0L * j / 60 + kFerro) * kDegToRad;
            long double x, y, xc, yc;
            BesselToJtskJ05(x, y, phi, lambda);
            ClassicKrovak::Forward(xc, yc, phi, lambda);
            worstPlane = std::max({worstPlane, std::fabs(x - xc), std::fabs(y - yc)});

            const long double px = 500000 + 1200000.0L * i / 60, py = 200000 + 1000000.0L * j / 60;
            long double lat, lon, latC, lonC;
            JtskToBesselJ05(lat, lon, px, py);
            ClassicKrovak::Inverse(latC, lonC, px, py);
            worstAngle = std::max({worstAngle, std::fabs(lat - latC), std::fabs(lon - lonC)});
        }
    }
    EXPECT_LT(worstPlane, 5e-11L);
    EXPECT_LT(worstAngle, 4e-18L);  // 3e-11 m
}

TEST_F(KrovakTest, KrasovskyMembersAreMutualInverses)
{
    for (const auto& [lat, lon] : std::vector<std::pair<long double, long double>>{
             {48.6L, 12.1L}, {50.0L, 15.0L}, {51.05L, 18.85L}, {49.2L, 17.3L}}) {
        long double x, y, phi, lambda;
        KrasovskyToJtskKrovak(x, y, lat * kDegToRad, (lon + kFerro) * kDegToRad);
        JtskKrovakToKrasovsky(phi, lambda, x, y);
        EXPECT_NEAR(phi / kDegToRad, lat, 1e-10L);
        EXPECT_NEAR(lambda / kDegToRad - kFerro, lon, 1e-10L);
        // Same projection, another ellipsoid and cone: tens to hundreds of metres apart.
        long double xb, yb;
        BesselToJtskJ05(xb, yb, lat * kDegToRad, (lon + kFerro) * kDegToRad);
        EXPECT_GT(std::hypot(x - xb, y - yb), 10);
        EXPECT_LT(std::hypot(x - xb, y - yb), 1000);
    }
}

TEST_F(KrovakTest, InverseEndsOutsideTheDomain)
{
    // A point the latitude iteration cannot settle on must still return.
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    for (const auto& [x, y] : std::vector<std::pair<long double, long double>>{
             {nan, 700000}, {1000000, nan}, {inf, 700000}, {0, 0}, {-1e12L, 3e12L}}) {
        long double lat = 1, lon = 1, scale, convergence;
        JtskToBessel(lat, lon, scale, x, y, convergence);
        JtskToBesselJ05(lat, lon, x, y);
        JtskKrovakToKrasovsky(lat, lon, x, y);
        SUCCEED();
    }
}

TEST_F(KrovakTest, Jtsk05PolynomialValues)
{
    struct Case {
        long double x, y, dX, dY, tolerance;
    };
    const Case cases[] = {
        {1089000, 654000, 0.02946529277L, 0.02515965696L, 1e-15L},  // the origin: constant terms alone
        {1058219.6004L, 703105.6899L, 0.039990L, 0.016226L, 5e-7L},
    };
    for (const auto& c : cases) {
        long double dX, dY;
        Jtsk05PolynomialCorrection(dX, dY, c.x, c.y);
        EXPECT_NEAR(dX, c.dX, c.tolerance);
        EXPECT_NEAR(dY, c.dY, c.tolerance);
    }
}

TEST_F(KrovakTest, S42GeographicPolynomialValues)
{
    long double dLat, dLon;
    JtskPolynomialCorrection(dLat, dLon, 1100000, 700000);
    const long double second = kDegToRad / 3600;
    EXPECT_NEAR(dLat / second, -1.118784L, 5e-7L);
    EXPECT_NEAR(dLon / second, 2.045175L, 5e-7L);
    // At the origin of the plane the constant terms alone.
    JtskPolynomialCorrection(dLat, dLon, 0, 0);
    EXPECT_NEAR(dLat / second, 6.4581309976L, 1e-12L);
    EXPECT_NEAR(dLon / second, 2.763002544688L, 1e-12L);
}

} // namespace
} // namespace zx
