// The conversions side by side with PROJ and GeographicLib, over one set of
// 10,000 fixed points across the republic, each iteration the whole set.
// After the runs the median time per point of every pair is printed with its
// ratio to the library's.  Run with repetitions and interleaving so that
// the machine's other load falls on both sides alike:
//   bench_versus_oracles --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
// Targets: ETRS89 -> S-JTSK ≤ 2.0× PROJ, S-JTSK -> ETRS89 ≤ 2.5×, Křovák
// forward ≤ 2.0×, UTM ≤ 2.0× GeographicLib, LAEA and LCC each way ≤ 3× PROJ.
// PROJ and GeographicLib are linked into this program only.

#include "core/ellipsoid.h"
#include "core/etrs_jtsk.h"
#include "core/etrs_laea.h"
#include "core/etrs_lcc.h"
#include "core/krovak.h"
#include "core/transverse_mercator.h"

#include <GeographicLib/TransverseMercator.hpp>
#include <benchmark/benchmark.h>
#include <proj.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

// This is the size of the point set, and also the value the per_point counter divides the time by.
constexpr int kPoints = 10000;
using zx::kDegToRad;

struct Geo {
    // These are doubles because PROJ and GeographicLib take double; the Zemetrax calls receive
    // them widened to long double.
    double lat, lon;  // degrees
};

// 100 × 100 over 48.6..51.0° N, 12.2..18.8° E.
const std::vector<Geo>& Points()
{
    // The set is built once. i % 100 sets the latitude and i / 100 the longitude, and dividing by
    // 99 makes both edges exact: i = 0 gives (48.6, 12.2), i = 9999 gives (51.0, 18.8), with steps
    // of about 0.0242° and 0.0667°.
    static const std::vector<Geo> points = [] {
        std::vector<Geo> p;
        for (int i = 0; i < kPoints; ++i)
            p.push_back({48.6 + 2.4 * (i % 100) / 99, 12.2 + 6.6 * (i / 100) / 99});
        return p;
    }();
    return points;
}

PJ_CONTEXT* Context()
{
    // One PROJ context serves the whole process. It is created on first use and shared by every
    // pipeline.
    static PJ_CONTEXT* context = proj_context_create();
    return context;
}

PJ* Pipeline(const char* definition)
{
    // A definition that PROJ rejects yields nullptr and a message on stderr. The null is still
    // returned to the caller.
    PJ* p = proj_create(Context(), definition);
    if (p == nullptr)
        std::fprintf(stderr, "PROJ refuses %s\n", definition);
    return p;
}

PJ* EtrsToJtsk()
{
    // This is built once from the two EPSG codes. The same object serves both directions: forward
    // for ETRS89 to S-JTSK, and inverse for the way back.
    static PJ* p = proj_create_crs_to_crs(Context(), "EPSG:4258", "EPSG:5514", nullptr);
    return p;
}

constexpr const char* kKrovak = "+proj=krovak +ellps=bessel +lat_0=49.5 +lon_0=24.83333333333333 "
                                "+alpha=30.28813972222222 +k=0.9999 +x_0=0 +y_0=0";
constexpr const char* kLaea = "+proj=laea +lat_0=52 +lon_0=10 +x_0=4321000 +y_0=3210000 +ellps=GRS80";
constexpr const char* kLcc = "+proj=lcc +lat_0=52 +lon_0=10 +lat_1=35 +lat_2=65 +x_0=4000000 +y_0=2800000 +ellps=GRS80";
constexpr const char* kUtm33 = "+proj=utm +zone=33 +ellps=WGS84";

// The points through one direction of a PROJ operation; lat/lon in radians
// for a +proj string (lon first), degrees for an EPSG pair (lat first).
std::vector<PJ_COORD> ProjInputs(bool epsgOrder)
{
    // EPSG order passes height 300, the same height the Zemetrax forward call gets; the +proj
    // order passes height 0.
    std::vector<PJ_COORD> in;
    for (const Geo& g : Points())
        in.push_back(epsgOrder ? proj_coord(g.lat, g.lon, 300, 0)
                               : proj_coord(proj_torad(g.lon), proj_torad(g.lat), 0, 0));
    return in;
}

std::vector<PJ_COORD> ProjForward(PJ* p, bool epsgOrder)
{
    // The points are run through p forward once, untimed, to give the plane coordinates that the
    // inverse benchmarks start from.
    std::vector<PJ_COORD> out;
    for (const PJ_COORD& c : ProjInputs(epsgOrder))
        out.push_back(proj_trans(p, PJ_FWD, c));
    return out;
}

template <class Body>
void EveryPoint(benchmark::State& state, Body body)
{
    // Each iteration runs all 10,000 points. The per_point counter is kPoints marked as an
    // iteration-invariant rate and inverted, so it reports seconds per point: total time over
    // iterations × 10,000. For example, 20 ms per iteration gives 2 µs per point. RatioReporter
    // collects this counter.
    for (auto _ : state)
        for (int i = 0; i < kPoints; ++i)
            body(i);
    state.counters["per_point"] =
        benchmark::Counter(kPoints, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ProjPoints(benchmark::State& state, PJ* p, PJ_DIRECTION direction, std::vector<PJ_COORD> in)
{
    // in is taken by value, so the vector lives for the whole run while the lambda indexes it by
    // point.
    EveryPoint(state, [&](int i) { benchmark::DoNotOptimize(proj_trans(p, direction, in[i])); });
}

// --- ETRS89 <-> S-JTSK ------------------------------------------------------

void EtrsToJtsk_Zemetrax(benchmark::State& state)
{
    EveryPoint(state, [](int i) {
        long double x, y;
        zx::Etrs89ToJtsk(x, y, Points()[i].lat, Points()[i].lon, 300);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    });
}
void EtrsToJtsk_Proj(benchmark::State& state) { ProjPoints(state, EtrsToJtsk(), PJ_FWD, ProjInputs(true)); }

void JtskToEtrs_Zemetrax(benchmark::State& state)
{
    // The S-JTSK inputs come from Zemetrax's own forward conversion of the points at height 300
    // and are built once. The inverse is then called with height 250.
    static const std::vector<PJ_COORD> jtsk = [] {
        std::vector<PJ_COORD> p;
        for (const Geo& g : Points()) {
            long double x, y;
            zx::Etrs89ToJtsk(x, y, g.lat, g.lon, 300);
            p.push_back(proj_coord(static_cast<double>(x), static_cast<double>(y), 0, 0));
        }
        return p;
    }();
    EveryPoint(state, [](int i) {
        long double lat, lon, h;
        zx::JtskToEtrs89Geo(lat, lon, h, jtsk[i].xy.x, jtsk[i].xy.y, 250);
        benchmark::DoNotOptimize(lat);
        benchmark::DoNotOptimize(lon);
    });
}
// PROJ's inverse starts from PROJ's own forward results, so each side inverts coordinates made by
// its own forward step.
void JtskToEtrs_Proj(benchmark::State& state) { ProjPoints(state, EtrsToJtsk(), PJ_INV, ProjForward(EtrsToJtsk(), true)); }

// --- Křovák -------------------------------------------------------------------

void KrovakForward_Zemetrax(benchmark::State& state)
{
    EveryPoint(state, [](int i) {
        long double x, y;
        // Only the longitude is offset by Jtsk05FerroLongitude before both angles are turned into
        // radians.
        zx::BesselToJtskJ05(x, y, Points()[i].lat * kDegToRad, (Points()[i].lon + zx::Jtsk05FerroLongitude) * kDegToRad);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    });
}
void KrovakForward_Proj(benchmark::State& state)
{
    static PJ* p = Pipeline(kKrovak);
    ProjPoints(state, p, PJ_FWD, ProjInputs(false));
}

// --- UTM ----------------------------------------------------------------------

void UtmForward_Zemetrax(benchmark::State& state)
{
    std::string zone;
    EveryPoint(state, [&zone](int i) {
        long double e, n;
        // Zone 33 is passed explicitly, matching kUtm33 on the PROJ side and the 15° meridian on
        // the GeographicLib side.
        zx::GeographicToTransverseMercator(1, 33, e, Points()[i].lat, Points()[i].lon, n, zone);
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(n);
    });
}
void UtmForward_GeographicLib(benchmark::State& state)
{
    const GeographicLib::TransverseMercator& utm = GeographicLib::TransverseMercator::UTM();
    EveryPoint(state, [&utm](int i) {
        double x, y;
        // GeographicLib's Forward takes the central meridian, 15° for zone 33, and returns an
        // easting without the 500,000 m false easting.
        utm.Forward(15.0, Points()[i].lat, Points()[i].lon, x, y);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    });
}
void UtmForward_Proj(benchmark::State& state)
{
    static PJ* p = Pipeline(kUtm33);
    ProjPoints(state, p, PJ_FWD, ProjInputs(false));
}

void UtmInverse_Zemetrax(benchmark::State& state)
{
    // The plane coordinates are made by PROJ's UTM forward. Being static, they are built on the
    // first run only.
    static const std::vector<PJ_COORD> plane = ProjForward(Pipeline(kUtm33), false);
    const std::string zone = "33U";
    EveryPoint(state, [&zone](int i) {
        long double lat, lon;
        zx::TransverseMercatorToGeographic(zone, 1, lat, plane[i].xy.x, plane[i].xy.y, lon);
        benchmark::DoNotOptimize(lat);
        benchmark::DoNotOptimize(lon);
    });
}
void UtmInverse_GeographicLib(benchmark::State& state)
{
    static const std::vector<PJ_COORD> plane = ProjForward(Pipeline(kUtm33), false);
    const GeographicLib::TransverseMercator& utm = GeographicLib::TransverseMercator::UTM();
    EveryPoint(state, [&utm](int i) {
        double lat, lon;
        // The 500,000 m false easting that PROJ's UTM output carries is removed, because Reverse
        // expects an easting relative to the central meridian.
        utm.Reverse(15.0, plane[i].xy.x - 500000.0, plane[i].xy.y, lat, lon);
        benchmark::DoNotOptimize(lat);
        benchmark::DoNotOptimize(lon);
    });
}

// --- LAEA and LCC -------------------------------------------------------------

template <bool (*Forward)(long double&, long double&, long double, long double)>
void PlaneForward(benchmark::State& state)
{
    // The function pointer template argument selects LAEA or LCC. Both are called with radians and
    // fill northing, then easting.
    EveryPoint(state, [](int i) {
        long double n, e;
        Forward(n, e, Points()[i].lat * kDegToRad, Points()[i].lon * kDegToRad);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(e);
    });
}

template <bool (*Inverse)(long double&, long double&, long double, long double)>
void PlaneInverse(benchmark::State& state, const char* definition)
{
    // This is not static, so PROJ's forward output is rebuilt each time the benchmark function
    // runs, outside the timing loop. xy.y is passed before xy.x to follow the northing-first order
    // used by PlaneForward.
    const std::vector<PJ_COORD> plane = ProjForward(Pipeline(definition), false);
    EveryPoint(state, [&plane](int i) {
        long double lat, lon;
        Inverse(lat, lon, plane[i].xy.y, plane[i].xy.x);
        benchmark::DoNotOptimize(lat);
        benchmark::DoNotOptimize(lon);
    });
}

void LaeaForward_Zemetrax(benchmark::State& state) { PlaneForward<zx::Etrs89GeoToLaea>(state); }
void LaeaForward_Proj(benchmark::State& state) { ProjPoints(state, Pipeline(kLaea), PJ_FWD, ProjInputs(false)); }
void LaeaInverse_Zemetrax(benchmark::State& state) { PlaneInverse<zx::LaeaToEtrs89Geo>(state, kLaea); }
void LaeaInverse_Proj(benchmark::State& state)
{
    // Here the forward inputs and the timed inverse use one and the same pipeline object.
    PJ* p = Pipeline(kLaea);
    ProjPoints(state, p, PJ_INV, ProjForward(p, false));
}
void LccForward_Zemetrax(benchmark::State& state) { PlaneForward<zx::Etrs89GeoToLcc>(state); }
void LccForward_Proj(benchmark::State& state) { ProjPoints(state, Pipeline(kLcc), PJ_FWD, ProjInputs(false)); }
void LccInverse_Zemetrax(benchmark::State& state) { PlaneInverse<zx::LccToEtrs89Geo>(state, kLcc); }
void LccInverse_Proj(benchmark::State& state)
{
    PJ* p = Pipeline(kLcc);
    ProjPoints(state, p, PJ_INV, ProjForward(p, false));
}

// The median time per point of each run, by name; then the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // After the console output, the per_point value of each run is stored under its function
        // name. A median aggregate always overwrites. A plain iteration run is stored only if the
        // name has no entry yet, so without repetitions the single run counts, and with
        // repetitions the median replaces the first repetition's value.
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const auto counter = run.counters.find("per_point");
            if ((median || (run.run_type == Run::RT_Iteration && !medians_.count(run.run_name.function_name))) &&
                counter != run.counters.end())
                medians_[run.run_name.function_name] = counter->second.value;
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-26s %12s %12s %8s\n", "per point (median)", "Zemetrax", "library", "ratio");
        // For each name whose part after the first underscore is Zemetrax, that prefix is looked
        // up with _Proj and _GeographicLib, printing a row for each match. UtmForward gets two
        // rows, UtmInverse only GeographicLib, and the rest only Proj. The ratio is Zemetrax time
        // over library time; both times are shown in microseconds.
        for (const auto& [name, seconds] : medians_) {
            const std::size_t cut = name.find('_');
            if (name.substr(cut + 1) != "Zemetrax")
                continue;
            for (const char* library : {"Proj", "GeographicLib"}) {
                const auto other = medians_.find(name.substr(0, cut) + "_" + library);
                if (other != medians_.end())
                    std::printf("%-26s %9.3f us %9.3f us %7.2fx\n", (name.substr(0, cut) + " / " + library).c_str(),
                                seconds * 1e6, other->second * 1e6, seconds / other->second);
            }
        }
    }

private:
    // Because this is a std::map keyed by function name, the ratio table comes out in alphabetical
    // order of names.
    std::map<std::string, double> medians_;
};

} // namespace

BENCHMARK(EtrsToJtsk_Zemetrax)->Unit(benchmark::kMillisecond);
BENCHMARK(EtrsToJtsk_Proj)->Unit(benchmark::kMillisecond);
BENCHMARK(JtskToEtrs_Zemetrax)->Unit(benchmark::kMillisecond);
BENCHMARK(JtskToEtrs_Proj)->Unit(benchmark::kMillisecond);
BENCHMARK(KrovakForward_Zemetrax)->Unit(benchmark::kMillisecond);
BENCHMARK(KrovakForward_Proj)->Unit(benchmark::kMillisecond);
BENCHMARK(UtmForward_Zemetrax)->Unit(benchmark::kMillisecond);
BENCHMARK(UtmForward_GeographicLib)->Unit(benchmark::kMillisecond);
BENCHMARK(UtmForward_Proj)->Unit(benchmark::kMillisecond);
BENCHMARK(UtmInverse_Zemetrax)->Unit(benchmark::kMillisecond);
BENCHMARK(UtmInverse_GeographicLib)->Unit(benchmark::kMillisecond);
BENCHMARK(LaeaForward_Zemetrax)->Unit(benchmark::kMillisecond);
BENCHMARK(LaeaForward_Proj)->Unit(benchmark::kMillisecond);
BENCHMARK(LaeaInverse_Zemetrax)->Unit(benchmark::kMillisecond);
BENCHMARK(LaeaInverse_Proj)->Unit(benchmark::kMillisecond);
BENCHMARK(LccForward_Zemetrax)->Unit(benchmark::kMillisecond);
BENCHMARK(LccForward_Proj)->Unit(benchmark::kMillisecond);
BENCHMARK(LccInverse_Zemetrax)->Unit(benchmark::kMillisecond);
BENCHMARK(LccInverse_Proj)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // The RatioReporter is the display reporter, so the usual console table appears first and the
    // ratio table follows when it is finalized.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
