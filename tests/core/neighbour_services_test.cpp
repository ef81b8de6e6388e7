/*
 * Tests the hooks through which the core reaches outside services: terrain height,
 * administrative-unit lookup and the Ident.bin reader. It runs them with nothing installed and
 * with the test fakes, which record every call. The fixture resets the global services before and
 * after each test, so nothing installed by one test leaks into the next. Fakes work by scope:
 * constructing one takes over the service, and destroying it brings back whatever was installed
 * before. The batch flags and local parameter sets are global too, and their start values are
 * checked after a reset.
 */
#include "core/batch_flags.h"
#include "core/local_param_sets.h"
#include "core/neighbour_services.h"

#include "tests/support/fake_services.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

class NeighbourServicesTest : public ::testing::Test {
protected:
    void SetUp() override { services = NeighbourServices{}; }
    void TearDown() override { services = NeighbourServices{}; }
};

TEST_F(NeighbourServicesTest, MissingServicesGiveNoData)
{
    // Each output is seeded with a value the call must replace: height 123, status
    // kAdminUnitsFound, three records. Only then do the results show that the call wrote them.
    long double height = 123.0L;
    GetSrtmHeight(true, height, 1100000, 700000);
    EXPECT_EQ(height, 0.0L);  // 0 means no terrain height

    SpravClen units;
    units.Status = kAdminUnitsFound;
    QueryAdminUnits(units, 1100000, 700000);
    EXPECT_EQ(units.Status, kAdminUnitsUnavailable);

    IdentBinHeader header;
    EXPECT_FALSE(ReadIdentBinHeader("Ident.bin", header));
    std::vector<IdentBinRecord> records(3);
    EXPECT_FALSE(ReadIdentBinRecords("Ident.bin", 1, 2, records));
    EXPECT_TRUE(records.empty());  // no stale records of an earlier search
}

TEST_F(NeighbourServicesTest, FakesRecordCallsAndRestoreWhatWasInstalled)
{
    {
        test::FakeTerrain outer;
        outer.height = 300.5L;
        {
            // While inner lives it answers calls and outer receives none. Once inner is destroyed,
            // outer answers again, and after both are gone the height falls back to 0.
            test::FakeTerrain inner;
            inner.height = 512.25L;
            long double h = 0;
            // The first argument is recorded as byJtsk, and the two coordinates as a and b.
            GetSrtmHeight(false, h, 49.5L, 15.25L);
            EXPECT_EQ(h, 512.25L);
            ASSERT_EQ(inner.calls.size(), 1u);
            EXPECT_FALSE(inner.calls[0].byJtsk);
            EXPECT_EQ(inner.calls[0].a, 49.5L);
            EXPECT_EQ(inner.calls[0].b, 15.25L);
        }
        long double h = 0;
        GetSrtmHeight(true, h, 1, 2);
        EXPECT_EQ(h, 300.5L);
        EXPECT_EQ(outer.calls.size(), 1u);
    }
    long double h = 7;
    GetSrtmHeight(true, h, 1, 2);
    EXPECT_EQ(h, 0.0L);

    {
        test::FakeAdminUnits online;
        // The fake returns the status it holds and records each query as a JtskPoint.
        online.status = kAdminUnitsNone;
        SpravClen units;
        QueryAdminUnits(units, 1045000.5L, 745000.25L);
        EXPECT_EQ(units.Status, kAdminUnitsNone);
        ASSERT_EQ(online.calls.size(), 1u);
        EXPECT_EQ(online.calls[0], (JtskPoint{1045000.5L, 745000.25L}));
    }
    SpravClen units;
    QueryAdminUnits(units, 0, 0);
    EXPECT_EQ(units.Status, kAdminUnitsUnavailable);
}

TEST_F(NeighbourServicesTest, FakeIdentBinServesRecordsByNumber)
{
    test::FakeIdentBin db;
    // Records are numbered from 1. Numbers 2..3 return the second and third records, and the
    // second is the unusable one.
    db.header.FirstRecordOfBand[0] = 1;
    db.header.FirstRecordOfBand[111] = 3;
    for (int k = 1; k <= 3; ++k) {
        IdentBinRecord r;
        r.Usable = k != 2;
        r.X = 1000000 + k;
        db.records.push_back(r);
    }
    IdentBinHeader header;
    ASSERT_TRUE(ReadIdentBinHeader("/data/Ident.bin", header));
    EXPECT_EQ(header.FirstRecordOfBand[111], 3);

    std::vector<IdentBinRecord> records;
    ASSERT_TRUE(ReadIdentBinRecords("/data/Ident.bin", 2, 3, records));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_FALSE(records[0].Usable);
    EXPECT_EQ(records[1].X, 1000003);
    // A window whose first number is past its last succeeds with no records. Asking for record 4
    // when only three exist fails.
    EXPECT_TRUE(ReadIdentBinRecords("/data/Ident.bin", 3, 2, records));  // an empty band window
    EXPECT_TRUE(records.empty());
    EXPECT_FALSE(ReadIdentBinRecords("/data/Ident.bin", 2, 4, records));  // past the end of the file

    db.readable = false;
    EXPECT_FALSE(ReadIdentBinHeader("/data/Ident.bin", header));
    // The failed header read is counted too, and so is the failed record read: three record calls
    // are (2,3), (3,2) and (2,4).
    ASSERT_EQ(db.headerCalls.size(), 2u);
    EXPECT_EQ(db.recordCalls.size(), 3u);
    EXPECT_EQ(db.recordCalls[0].first, 2);
    EXPECT_EQ(db.recordCalls[0].last, 3);
}

TEST(NeighbourState, StartValues)
{
    batchFlags = BatchFlags{};
    EXPECT_FALSE(batchFlags.BatchEvrsHeightInput);
    EXPECT_FALSE(batchFlags.BatchEvrsNrHeightInput);
    EXPECT_FALSE(batchFlags.BatchEvrsOutput);

    localParams = LocalParamTable{};
    // Slots 1 to 8 are compared with a default-constructed LocalParamSet.
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(localParams.LocalParamSets[k], LocalParamSet{}) << k;  // identity until loaded or computed
}

} // namespace
} // namespace zx
