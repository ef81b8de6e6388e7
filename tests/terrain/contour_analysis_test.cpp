#include "terrain/contour_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace zx {
namespace {

// A prober over a made-up field: contours at given offsets (metres) from the
// start in each direction; records every probe.
struct FieldProber {
    long double y0 = 744000.0L, x0 = 1043000.0L;
    long double atPoint = 0.0L;
    // metres from the start and height, per direction +Y, −Y, −X, +X
    std::array<std::pair<long double, long double>, 4> contours{};
    int abortAfter = -1;  // probes before the user stops
    int failAfter = -1;   // probes before the service cannot be reached any more
    std::set<std::size_t> errorAt;  // probes (counted from 1) answered with an error
    std::vector<std::pair<long double, long double>> probes;

    ContourProbe operator()(long double y, long double x)
    {
        probes.emplace_back(y, x);
        if (abortAfter >= 0 && static_cast<int>(probes.size()) > abortAfter)
            return {0.0L, true, {}};
        if (failAfter >= 0 && static_cast<int>(probes.size()) > failAfter)
            return {0.0L, false, "služba není dostupná (bez spojení)", true};
        if (errorAt.count(probes.size()))
            return {0.0L, false, "služba odpověděla chybou HTTP 503", false};
        const long double dy = y - y0, dx = x - x0;
        if (dy == 0 && dx == 0)
            return {atPoint, false, {}};
        const int direction = dy > 0 ? kPlusY : dy < 0 ? kMinusY : dx < 0 ? kMinusX : kPlusX;
        const long double distance = std::fabs(dy) + std::fabs(dx);
        const auto& [at, height] = contours[direction];
        return {at != 0 && distance == at ? height : 0.0L, false, {}};
    }
};

ContourAnalysisResult Analyse(FieldProber& field, bool approximate, ElevationQueryPoint& point)
{
    return AnalyseContourHeight(point, field.y0, field.x0, approximate,
                                [&field](long double y, long double x) { return field(y, x); });
}

TEST(ContourAnalysisTest, ContourThroughThePointIsTheResultAtOnce)
{
    FieldProber field;
    field.atPoint = 420.0L;
    ElevationQueryPoint point;
    const ContourAnalysisResult r = Analyse(field, false, point);
    EXPECT_TRUE(r.AtPoint);
    EXPECT_EQ(r.Height, 420.0L);
    EXPECT_EQ(r.UncertaintyClass, 0);
    EXPECT_EQ(field.probes.size(), 1u);
}

// A service out of reach ends the analysis at the failing probe, whether at
// the point or on the way, with its reason and no height: never 350 more
// probes per direction, each waiting for the same failure.
TEST(ContourAnalysisTest, ServiceOutOfReachEndsTheAnalysisAtOnce)
{
    for (int failAfter : {0, 5}) {
        FieldProber field;
        field.contours[kMinusX] = {70.0L, 360.0L};
        field.failAfter = failAfter;
        ElevationQueryPoint point;
        const ContourAnalysisResult r = Analyse(field, false, point);
        EXPECT_EQ(field.probes.size(), static_cast<std::size_t>(failAfter + 1)) << failAfter;
        EXPECT_EQ(r.Failure, "služba není dostupná (bez spojení)");
        EXPECT_EQ(r.Height, 0.0L);
        EXPECT_FALSE(r.Aborted);
    }
}

// A probe answered with an error finds no contour there; the others go on
// and give the height they give without it.
TEST(ContourAnalysisTest, ErrorAnswerIsNoContourAtThatProbe)
{
    const struct {
        bool approximate;
        std::set<std::size_t> errorAt;
    } cases[] = {
        {false, {1}},        // at the point itself
        {false, {2, 5, 12}}, // on the way to the contours of +Y, −Y and +X
        {true, {1, 2}},
    };
    for (const auto& c : cases) {
        FieldProber clean;
        clean.contours = {{{14.0L, 360.0L}, {28.0L, 350.0L}, {7.0L, 340.0L}, {35.0L, 365.0L}}};
        FieldProber failing = clean;
        failing.errorAt = c.errorAt;
        ElevationQueryPoint point;
        const ContourAnalysisResult expected = Analyse(clean, c.approximate, point);
        const ContourAnalysisResult r = Analyse(failing, c.approximate, point);
        SCOPED_TRACE(*c.errorAt.begin());
        EXPECT_NE(expected.Height, 0.0L);
        EXPECT_EQ(r.Height, expected.Height);
        EXPECT_EQ(r.UncertaintyClass, expected.UncertaintyClass);
        EXPECT_EQ(r.Failure, "");
        EXPECT_EQ(failing.probes, clean.probes);
    }

    // Every probe an error: probing runs its whole reach, and the reason of
    // the missing height is the service's error.
    FieldProber field;
    field.contours[kMinusX] = {70.0L, 360.0L};
    for (std::size_t k = 1; k <= 1 + 4 * kContourProbeLimit; ++k)
        field.errorAt.insert(k);
    ElevationQueryPoint point;
    const ContourAnalysisResult r = Analyse(field, false, point);
    EXPECT_EQ(field.probes.size(), 1u + 4 * kContourProbeLimit);
    EXPECT_EQ(r.Height, 0.0L);
    EXPECT_EQ(r.Failure, "služba odpověděla chybou HTTP 503");
}

TEST(ContourAnalysisTest, ApproximateModeTakesTheFirstContourWithItsClass)
{
    const struct {
        long double height;
        int uncertaintyClass;
    } cases[] = {{352.0L, 2}, {351.0L, 1}, {351.9L, 1}, {400.0L, 2}};
    for (const auto& c : cases) {
        FieldProber field;
        field.contours[kMinusY] = {21.0L, c.height};
        field.contours[kPlusX] = {7.0L, 999.0L};  // never reached
        ElevationQueryPoint point;
        const ContourAnalysisResult r = Analyse(field, true, point);
        EXPECT_EQ(r.Height, c.height);
        EXPECT_EQ(r.UncertaintyClass, c.uncertaintyClass) << c.height;
        // +Y runs to its limit first, then −Y meets the contour at its third probe.
        EXPECT_EQ(field.probes.size(), 1u + kContourProbeLimit + 3u);
    }
}

TEST(ContourAnalysisTest, DirectionsProbeSevenMetreStepsAndStoreWhereTheyStopped)
{
    FieldProber field;
    field.contours = {{{14.0L, 360.0L}, {28.0L, 350.0L}, {7.0L, 340.0L}, {35.0L, 365.0L}}};
    ElevationQueryPoint point;
    std::vector<int> progress;
    AnalyseContourHeight(point, field.y0, field.x0, false, [&](long double y, long double x) { return field(y, x); },
                         [&](int percent) { progress.push_back(percent); });
    EXPECT_EQ(progress, (std::vector<int>{33, 56, 79, 100}));
    EXPECT_EQ(point.Ends[kPlusY].Y, field.y0 + 14.0L);
    EXPECT_EQ(point.Ends[kMinusY].Y, field.y0 - 28.0L);
    EXPECT_EQ(point.Ends[kMinusX].X, field.x0 - 7.0L);
    EXPECT_EQ(point.Ends[kPlusX].X, field.x0 + 35.0L);
    EXPECT_EQ(point.Ends[kPlusX].Y, field.y0);
    EXPECT_EQ(point.X0, field.x0);
    EXPECT_EQ(field.probes.size(), 1u + 2 + 4 + 1 + 5);
}

TEST(ContourAnalysisTest, InterpolationByTheDirectionsThatFoundAContour)
{
    // Heights +Y, −Y, −X, +X at 14, 28, 7, 35 m from the start (0 = none).
    // XI = h3 + (h4 − h3) · 7 / 42, YI = h1 + (h2 − h1) · 14 / 42.
    const struct {
        std::array<long double, 4> h;
        long double result;
        int uncertaintyClass;
    } cases[] = {
        {{0, 0, 0, 0}, 0.0L, 0},
        {{0, 0, 0, 351}, 351.0L, 1},
        {{0, 352, 0, 0}, 352.0L, 2},
        {{0, 0, 340, 346}, 341.0L, 1},             // along X
        {{360, 345, 0, 0}, 355.0L, 1},             // along Y
        {{360, 0, 340, 0}, 350.0L, 1},             // one of each pair: their mean
        {{360, 345, 0, 346}, 355.0L, 1},           // −X missing: along Y
        {{0, 345, 340, 346}, 341.0L, 1},           // +Y missing: along X
        {{350, 350, 350, 350}, 350.0L, 1},
        {{350, 350, 340, 346}, 341.0L, 0},         // h1 = h2: along X
        {{360, 345, 350, 350}, 355.0L, 0},         // h3 = h4: along Y
        {{360, 345, 340, 346}, (341.0L + 355.0L) / 2, 0},
    };
    for (const auto& c : cases) {
        ElevationQueryPoint point;
        point.X0 = 1043000.0L;
        point.Y0 = 744000.0L;
        point.Ends[kPlusY] = {point.X0, point.Y0 + 14, c.h[0]};
        point.Ends[kMinusY] = {point.X0, point.Y0 - 28, c.h[1]};
        point.Ends[kMinusX] = {point.X0 - 7, point.Y0, c.h[2]};
        point.Ends[kPlusX] = {point.X0 + 35, point.Y0, c.h[3]};
        long double result = -1.0L;
        int uncertaintyClass = 0;
        InterpolateContourHeight(point, result, uncertaintyClass);
        EXPECT_NEAR(result, c.result, 1e-12L) << c.h[0] << " " << c.h[1] << " " << c.h[2] << " " << c.h[3];
        EXPECT_EQ(uncertaintyClass, c.uncertaintyClass) << c.h[0] << " " << c.h[1] << " " << c.h[2] << " " << c.h[3];
    }
}

TEST(ContourAnalysisTest, NoContourWithinReachIsNotDeterminable)
{
    FieldProber field;
    ElevationQueryPoint point;
    const ContourAnalysisResult r = Analyse(field, false, point);
    EXPECT_EQ(r.Height, 0.0L);
    EXPECT_FALSE(r.Aborted);
    EXPECT_EQ(field.probes.size(), 1u + 4 * kContourProbeLimit);
    EXPECT_EQ(point.Ends[kPlusX].X, field.x0 + kContourProbeLimit * kContourProbeStep);  // 2,450 m
}

TEST(ContourAnalysisTest, AStopAtAnyProbeEndsTheAnalysis)
{
    for (int after : {0, 1, 400}) {
        FieldProber field;
        field.abortAfter = after;
        ElevationQueryPoint point;
        const ContourAnalysisResult r = Analyse(field, false, point);
        EXPECT_TRUE(r.Aborted) << after;
        EXPECT_EQ(static_cast<int>(field.probes.size()), after + 1);
    }
}

} // namespace
} // namespace zx
