#pragma once

// What the benchmarks share: the measuring loops and the points they walk.
// Header only: every .cpp in this folder is a benchmark program of its own.

#include "core/ellipsoid.h"
#include "core/settings.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace zx::bench {

inline constexpr long double kDeg = kDegToRad;

// The call f(out[0], ..., inputs...), its result (if any) kept from the optimiser.
template <class F, std::size_t N, class Inputs, std::size_t... I>
void CallKeeping(F& f, std::array<long double, N>& out, Inputs& inputs, std::index_sequence<I...>)
{
    // References all through: no input is copied inside the measured loop.
    auto arguments =
        std::tuple_cat(std::tie(out[I]...), std::apply([](auto&... value) { return std::tie(value...); }, inputs));
    if constexpr (std::is_void_v<decltype(std::apply(f, arguments))>)
        std::apply(f, arguments);
    else
        benchmark::DoNotOptimize(std::apply(f, arguments));
}

// One call per pass of f(outputs..., inputs...) with Outputs long double
// outputs: the inputs are hidden from the optimiser before each call, the
// outputs and any result kept after it.
template <std::size_t Outputs, class F, class... In>
void MeasureCall(benchmark::State& state, F f, In... in)
{
    std::tuple<In...> inputs{in...};
    for (auto _ : state) {
        std::array<long double, Outputs> out;
        std::apply([](auto&... value) { (benchmark::DoNotOptimize(value), ...); }, inputs);
        CallKeeping(f, out, inputs, std::make_index_sequence<Outputs>{});
        for (long double& o : out)
            benchmark::DoNotOptimize(o);
    }
}

struct BenchPoint {
    long double a, b;
};

// 8 × 8 points spread over the republic, where every grid method has a value:
// latitude/longitude in degrees, and S-JTSK X/Y in metres.
inline std::vector<BenchPoint> RepublicGeographicPoints()
{
    std::vector<BenchPoint> points;
    for (int i = 0; i < 64; ++i)
        points.push_back({48.7L + 2.1L * (i % 8) / 8, 12.6L + 6.0L * (i / 8) / 8});
    return points;
}

inline std::vector<BenchPoint> RepublicJtskPoints()
{
    std::vector<BenchPoint> points;
    for (int i = 0; i < 64; ++i)
        points.push_back({960000.0L + 240000.0L * (i % 8) / 8, 450000.0L + 420000.0L * (i / 8) / 8});
    return points;
}

// One call per pass on the next of the points, round and round.
template <class Call>
void CyclePoints(benchmark::State& state, const std::vector<BenchPoint>& points, Call call)
{
    std::size_t k = 0;
    for (auto _ : state)
        call(points[k++ % points.size()]);
}

// The benchmark's argument as the grid interpolation method (GeoidInterpolation:
// 1 bicubic, 2 bilinear, 3 biquadratic, 0 spline) for its run; the settings
// are back to their defaults afterwards.
class GridMethodScope {
public:
    explicit GridMethodScope(const benchmark::State& state)
    {
        settings.GeoidInterpolation = static_cast<int>(state.range(0));
    }
    ~GridMethodScope() { settings = Settings{}; }
    GridMethodScope(const GridMethodScope&) = delete;
    GridMethodScope& operator=(const GridMethodScope&) = delete;
};

} // namespace zx::bench
