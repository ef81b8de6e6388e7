// The conversion against its old results: every point of the reference is
// typed again and every number the entry and the hub leave must lie within
// 1e-9 m (1e-12° for angles) of what the program computed before its
// conversions were made faster; every text must be the same.

#include "tests/core/hub_reference.h"

#include <gtest/gtest.h>

namespace zx::test {
namespace {

using namespace hub_reference;

TEST(HubReference, EveryResultAsBefore)
{
    const std::optional<std::string> payload = ReadPayload(ZX_TEST_DATA_DIR "/hub_reference.bin");
    ASSERT_TRUE(payload.has_value()) << "unreadable reference";
    const std::size_t resultCount = Results(0, 0).size();
    const std::optional<Reference> ref = Decode(*payload, kRows * kColumns, resultCount);
    ASSERT_TRUE(ref.has_value()) << "reference of another layout";
    // Most points of every system are taken; a refused one must stay refused.
    ASSERT_GT(ref->hashes.size(), ref->accepted.size() * 9 / 10);

    std::size_t next = 0, differing = 0;
    for (int row = 0; row < kRows; ++row) {
        ApplyRowSettings(row);
        for (int column = 0; column < kColumns; ++column) {
            const Point p = PointAt(row, column);
            long double X = 0.0L, Y = 0.0L;
            const bool ok = RunPoint(p, X, Y);
            ASSERT_EQ(ok, ref->accepted[static_cast<std::size_t>(row) * kColumns + column])
                << "system " << p.system << ", row " << row << ", column " << column;
            if (!ok)
                continue;
            const std::size_t k = next++;
            const std::vector<Result> results = Results(X, Y);
            bool same = Fnv1a(Texts()) == ref->hashes[k];
            EXPECT_TRUE(same) << "texts of system " << p.system << ", row " << row << ", column " << column << ": "
                              << Texts();
            for (std::size_t f = 0; f < results.size(); ++f) {
                const Result& r = results[f];
                const long double scale = Scale(r.unit);
                const long double old = static_cast<long double>(ref->quantised[k][f]) / scale;
                // The reference holds each number to half its quantum.
                const long double bound = (r.unit == Unit::Metre ? 1e-9L : 1e-12L) + 0.5L / scale;
                const bool near = std::fabs(r.value - old) <= bound;
                EXPECT_TRUE(near) << r.name << " (result " << f << ") of system " << p.system << ", row " << row
                                  << ", column " << column << ": " << static_cast<double>(r.value - old);
                same = same && near;
            }
            differing += same ? 0 : 1;
            // A systematic fault shows on the first points; a thousand messages more add nothing.
            ASSERT_LT(differing, 20U);
        }
    }
    EXPECT_EQ(next, ref->hashes.size());
    ResetConversionStates();
}

} // namespace
} // namespace zx::test
