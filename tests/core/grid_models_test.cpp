#include "core/cr2005.h"
#include "core/delta_jtsk05.h"
#include "core/egg97.h"
#include "core/egm2008.h"
#include "core/grid_interpolation.h"
#include "core/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zx {
namespace {

// Every test starts from the compiled-in settings and leaves them so.
class GridModels : public ::testing::Test {
protected:
    void SetUp() override { settings = Settings{}; }
    void TearDown() override { settings = Settings{}; }
};

long double Cr2005(int method, long double lat, long double lon)
{
    settings.GeoidInterpolation = method;
    long double N = -1;
    QuasigeoidCR2005(N, lat, lon);
    return N;
}

struct Corrections {
    long double dX, dY;
};

Corrections Jtsk05(int method, long double X, long double Y)
{
    settings.GeoidInterpolation = method;
    Corrections c{-1, -1};
    DeltaJtsk05Corrections(c.dX, c.dY, X, Y);
    return c;
}

constexpr int kMethods[] = {1, 2, 3, 0}; // bicubic, bilinear, biquadratic, spline

TEST_F(GridModels, BuiltInGridsHaveTheirShapeCornersAndRange)
{
    const struct {
        const char* name;
        GridModel grid;
        int rows, cols;
        long double c11, c1n, cn1, cnn; // (1,1), (1,last), (last,1), (last,last)
        long double min, max;
    } cases[] = {
        {"CR2005", Cr2005Grid(), 175, 306, 44.821L, 36.776L, 45.315L, 44.011L, 36.776L, 47.544L},
        {"dX", Jtsk05DxGrid(), 152, 241, 0.158L, -0.124L, 0.294L, -0.087L, -0.392L, 0.435L},
        {"dY", Jtsk05DyGrid(), 152, 241, -0.214L, 0.008L, 0.345L, -0.002L, -0.345L, 0.447L},
        {"EGG97", Egg97Grid(), 201, 314, 45.360L, 35.545L, 45.658L, 43.099L, 35.545L, 47.342L},
        {"EGM2008", Egm2008Grid(), 211, 481, 45.348L, 34.671L, 46.019L, 43.227L, 34.671L, 47.610L},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.grid.rows, c.rows) << c.name;
        EXPECT_EQ(c.grid.cols, c.cols) << c.name;
        if (c.grid.nodes.empty())
            continue; // a model the program is built without (checked below)
        ASSERT_TRUE(c.grid.HasNodes()) << c.name;
        EXPECT_EQ(c.grid.Node(1, 1), c.c11) << c.name;
        EXPECT_EQ(c.grid.Node(1, c.cols), c.c1n) << c.name;
        EXPECT_EQ(c.grid.Node(c.rows, 1), c.cn1) << c.name;
        EXPECT_EQ(c.grid.Node(c.rows, c.cols), c.cnn) << c.name;
        const auto [lo, hi] = std::minmax_element(c.grid.nodes.begin(), c.grid.nodes.end());
        EXPECT_EQ(*lo, c.min) << c.name;
        EXPECT_EQ(*hi, c.max) << c.name;
    }
    // The three models that every conversion needs are built in.
    EXPECT_TRUE(Cr2005Grid().HasNodes());
    EXPECT_TRUE(Jtsk05DxGrid().HasNodes());
    EXPECT_TRUE(Jtsk05DyGrid().HasNodes());
}

TEST_F(GridModels, Cr2005NodesCellCentresAndMethodsAgree)
{
    const GridModel g = Cr2005Grid();
    // Latitude 50.0 is row 175 - 102 = 73, longitude 15.0 column 133.
    for (int method : kMethods)
        EXPECT_NEAR(Cr2005(method, 50.0L, 15.0L), g.Node(73, 133), 1e-12L) << "method " << method;
    // The south-west node itself, by the bilinear method.
    EXPECT_NEAR(Cr2005(2, 48.3L, 11.7L), 45.315L, 1e-15L);
    // Bilinear in the middle of a cell is the mean of its corners: rows 73
    // (50.0) and 72 (50 + 1'), columns 133 (15.0) and 134 (15.025).
    EXPECT_NEAR(Cr2005(2, 50.0L + 0.5L / 60, 15.0125L),
                (g.Node(73, 133) + g.Node(72, 133) + g.Node(73, 134) + g.Node(72, 134)) / 4, 1e-13L);
    // The model is smooth: the four methods agree to about a centimetre.
    for (long double lat = 48.6L; lat < 51.0L; lat += 0.1737L)
        for (long double lon = 12.2L; lon < 18.9L; lon += 0.2913L) {
            const long double reference = Cr2005(3, lat, lon);
            ASSERT_GT(reference, 36.7L) << double(lat) << " " << double(lon);
            ASSERT_LT(reference, 47.6L) << double(lat) << " " << double(lon);
            for (int method : kMethods)
                EXPECT_NEAR(Cr2005(method, lat, lon), reference, 0.02L)
                    << "method " << method << " at " << double(lat) << " " << double(lon);
        }
}

TEST_F(GridModels, Cr2005BilinearAgreesWithProj)
{
    // PROJ's bilinear grid interpolation on the same nodes, written as a GTX
    // grid (float32, hence the tolerance):
    //   (core/models/cr2005.txt -> /tmp/cr2005.gtx: header 48.3 11.7 1/60 0.025 175 306, rows south first)
    //   printf "lon lat 0\n" | cct -d 9 +proj=vgridshift +grids=/tmp/cr2005.gtx +multiplier=1
    const struct {
        long double lat, lon, N;
    } cases[] = {
        {50.08L, 14.42L, 44.908960419L},
        {48.9474L, 16.8608L, 43.591856719L},
        {50.4321L, 12.1234L, 46.687604060L},
        {49.7777L, 18.7777L, 42.278833992L},
        {50.0083333333333L, 15.0125L, 44.406749725L},
        {49.1111L, 13.3333L, 47.470213772L},
        {50.2222L, 17.2468L, 43.405744688L},
        {48.7654L, 15.5L, 46.804456894L},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Cr2005(2, c.lat, c.lon), c.N, 2e-6L) << double(c.lat) << " " << double(c.lon);
}

TEST_F(GridModels, Cr2005EdgesOfEachMethod)
{
    const struct {
        int method;
        long double lat, lon;
        bool served;
    } cases[] = {
        // Latitude 51.2 is row 1, never the lower corner of a cell.
        {1, 51.2L, 15.0L, false},
        {2, 51.2L, 15.0L, false},
        {3, 51.2L, 15.0L, false},
        {2, 51.19L, 15.0L, true},
        // Less than one step south or west still gets the last row or the
        // first column and is extrapolated; more is outside.
        {2, 48.29L, 15.0L, true},
        {3, 48.29L, 15.0L, true},
        {1, 48.29L, 15.0L, false},
        {2, 48.3L - 1.5L / 60, 15.0L, false},
        {3, 48.3L - 1.5L / 60, 15.0L, false},
        {2, 50.0L, 11.69L, true},
        {2, 50.0L, 11.7L - 0.04L, false},
        // The bicubic method rejects the cells at the smallest latitude and
        // longitude, where the biquadratic still answers.
        {1, 48.305L, 15.0L, false},
        {3, 48.305L, 15.0L, true},
        {1, 48.3L + 1.5L / 60, 15.0L, true},
        {1, 50.0L, 11.71L, false},
        {3, 50.0L, 11.71L, true},
        {1, 50.0L, 11.74L, true},
        // East and north of the cells each method can serve.
        {2, 50.0L, 19.33L, false},
        {2, 50.0L, 19.3L, true},
        {3, 50.0L, 19.3L, false},
        {3, 50.0L, 19.28L, true},
        {1, 50.0L, 19.28L, true},
        {1, 51.2L - 0.5L / 60, 15.0L, false},
        {3, 51.2L - 0.5L / 60, 15.0L, false},
        {2, 51.2L - 0.5L / 60, 15.0L, true},
        {1, 51.2L - 1.5L / 60, 15.0L, true},
        // The spline keeps 12 km from the edges: the southernmost latitude
        // served is 48.3 + 8'; at 50.0 longitude 19.2 is served, 19.3 is not.
        {0, 48.3L + 8.0L / 60, 15.0L, true},
        {0, 48.3L + 7.9L / 60, 15.0L, false},
        {0, 48.4L, 15.0L, false},
        {0, 50.0L, 19.2L, true},
        {0, 50.0L, 19.3L, false},
        {0, 50.0L, 11.85L, true},
        {0, 50.0L, 11.8L, false},
        {0, 51.0L, 15.0L, true},
        {0, 51.11L, 15.0L, false},
    };
    for (const auto& c : cases) {
        const long double N = Cr2005(c.method, c.lat, c.lon);
        if (c.served) {
            EXPECT_GT(N, 36.0L) << "method " << c.method << " at " << double(c.lat) << " " << double(c.lon);
            EXPECT_LT(N, 48.0L) << "method " << c.method << " at " << double(c.lat) << " " << double(c.lon);
        } else {
            EXPECT_EQ(N, kGridNoValue) << "method " << c.method << " at " << double(c.lat) << " " << double(c.lon);
        }
    }
}

TEST_F(GridModels, SettingsOutsideOneToThreeSelectTheSpline)
{
    const long double lat = 49.7321L, lon = 16.3315L;
    const long double spline = Cr2005(0, lat, lon);
    ASSERT_NE(spline, kGridNoValue);
    for (int setting : {4, -1, 17})
        EXPECT_EQ(Cr2005(setting, lat, lon), spline) << setting;
    // Near the southern edge the cell methods answer, the spline does not.
    EXPECT_EQ(Cr2005(4, 48.35L, lon), kGridNoValue);
    EXPECT_NE(Cr2005(3, 48.35L, lon), kGridNoValue);
}

TEST_F(GridModels, Jtsk05CorrectionsAtNodesAndCells)
{
    const GridModel gx = Jtsk05DxGrid(), gy = Jtsk05DyGrid();
    // X = 1100 km is row 67, Y = 700 km column 137; the routine takes metres.
    for (int method : kMethods) {
        const Corrections c = Jtsk05(method, 1100000, 700000);
        EXPECT_NEAR(c.dX, gx.Node(67, 137), 1e-12L) << "method " << method;
        EXPECT_NEAR(c.dY, gy.Node(67, 137), 1e-12L) << "method " << method;
    }
    // Bilinear in the middle of the cell X 1100 .. 1102, Y 700 .. 702.
    const Corrections mid = Jtsk05(2, 1101000, 701000);
    EXPECT_NEAR(mid.dX, (gx.Node(67, 137) + gx.Node(66, 137) + gx.Node(67, 138) + gx.Node(66, 138)) / 4, 1e-15L);
    EXPECT_NEAR(mid.dY, (gy.Node(67, 137) + gy.Node(66, 137) + gy.Node(67, 138) + gy.Node(66, 138)) / 4, 1e-15L);
}

TEST_F(GridModels, Jtsk05OutsideValues)
{
    // Outside: 0 and 0 by the cell methods, no value by the spline.
    const struct {
        long double X, Y;
    } outside[] = {{900000, 700000}, {1240000, 700000}, {1100000, 400000}, {1100000, 920000}, {1232000, 700000}};
    for (const auto& p : outside) {
        for (int method : {1, 2, 3}) {
            const Corrections c = Jtsk05(method, p.X, p.Y);
            EXPECT_EQ(c.dX, 0) << "method " << method << " at " << double(p.X) << " " << double(p.Y);
            EXPECT_EQ(c.dY, 0) << "method " << method << " at " << double(p.X) << " " << double(p.Y);
        }
        for (int method : {0, 4}) {
            const Corrections c = Jtsk05(method, p.X, p.Y);
            EXPECT_EQ(c.dX, kGridNoValue) << "method " << method << " at " << double(p.X) << " " << double(p.Y);
            EXPECT_EQ(c.dY, kGridNoValue) << "method " << method << " at " << double(p.X) << " " << double(p.Y);
        }
    }
}

TEST_F(GridModels, Jtsk05SplineNeverTakesTheFarEndOfARow)
{
    // Within a step of the first or last column the spline window would reach
    // the pad columns, which repeat the other end of the row 480 km away: no
    // value there, while the cell methods interpolate the edge cells.
    for (long double Y : {428500.0L, 907500.0L}) {
        const Corrections spline = Jtsk05(0, 1100000, Y);
        EXPECT_EQ(spline.dX, kGridNoValue) << double(Y);
        EXPECT_EQ(spline.dY, kGridNoValue) << double(Y);
    }
    EXPECT_NE(Jtsk05(2, 1100000, 428500).dX, 0);
    // One node further in, the spline answers.
    const GridModel gx = Jtsk05DxGrid();
    EXPECT_NEAR(Jtsk05(0, 1100000, 432000).dX, gx.Node(67, 3), 1e-12L);
}

TEST_F(GridModels, WorldModelsUseTheSplineWhateverTheSetting)
{
    const struct {
        const char* name;
        void (*lookup)(long double&, long double, long double);
        GridModel grid;
    } models[] = {{"EGG97", QuasigeoidEGG97, Egg97Grid()}, {"EGM2008", GeoidEGM2008, Egm2008Grid()}};
    const struct {
        long double lat, lon;
    } points[] = {{49.7321L, 16.3315L}, {50.08L, 14.42L}, {48.9L, 17.5L}, {55.0L, 15.0L}, {50.0L, 25.0L}};
    for (const auto& m : models) {
        for (const auto& p : points) {
            long double first = 0;
            settings.GeoidInterpolation = 3;
            m.lookup(first, p.lat, p.lon);
            if (m.grid.nodes.empty()) {
                EXPECT_EQ(first, kGridNoValue) << m.name << " is not built in: no value";
            }
            for (int setting : {0, 1, 2, 4}) {
                settings.GeoidInterpolation = setting;
                long double N = 0;
                m.lookup(N, p.lat, p.lon);
                EXPECT_EQ(N, first) << m.name << " setting " << setting;
            }
        }
        long double N = 0;
        m.lookup(N, 55.0L, 15.0L);
        EXPECT_EQ(N, kGridNoValue) << m.name << " far outside";
        if (m.grid.HasNodes()) {
            // A node in the middle: the spline passes through it.
            const int r = m.grid.rows / 2, c = m.grid.cols / 2;
            m.lookup(N, m.grid.q1Min + (m.grid.rows - r) * m.grid.step1, m.grid.q2Min + (c - 1) * m.grid.step2);
            EXPECT_NEAR(N, m.grid.Node(r, c), 1e-12L) << m.name;
        }
    }
}

TEST_F(GridModels, EachGridsSplineTakesOnlyItsOwnPaddedArray)
{
    // A padded array of another grid's size is refused, not read past its end.
    const GridModel cr = Cr2005Grid(), dx = Jtsk05DxGrid();
    const PaddedGrid crWork(cr.nodes, cr.rows, cr.cols, 3), dxWork(dx.nodes, dx.rows, dx.cols, 3);
    EXPECT_EQ(SplineInterpolateGridDeltaJtsk05(3, crWork, 12, 930, 422, 2, 2, 1100, 700), kGridNoValue);
    EXPECT_NE(SplineInterpolateGridDeltaJtsk05(3, dxWork, 12, 930, 422, 2, 2, 1100, 700), kGridNoValue);
    EXPECT_EQ(SplineInterpolateGridCR2005(3, dxWork, 12, 48.3L, 11.625L, 1.0L / 60, 0.025L, 50, 15), kGridNoValue);
    EXPECT_NE(SplineInterpolateGridCR2005(3, crWork, 12, 48.3L, 11.625L, 1.0L / 60, 0.025L, 50, 15), kGridNoValue);
    EXPECT_EQ(SplineInterpolateGridEgg97(4, crWork, 12, 48.3L, 11.625L, 1.0L / 60, 0.025L, 50, 15), kGridNoValue);
    EXPECT_EQ(SplineInterpolateGridEgm2008(4, crWork, 12, 48.3L, 11.625L, 1.0L / 60, 0.025L, 50, 15), kGridNoValue);
}

} // namespace
} // namespace zx
