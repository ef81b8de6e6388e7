#include "sheets/geo_point_memo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

namespace zx {
namespace {

TEST(GeoPointMemo, KeysOnTagPositionAndHeightExactly)
{
    GeoPointMemo<int> memo;
    memo.Store(3, 49.5L, 14.25L, 1);
    memo.Store(4, 49.5L, 14.25L, 2);
    memo.Store(3, 49.5L, 14.25L, 3, 250.0L);
    ASSERT_NE(memo.Find(3, 49.5L, 14.25L), nullptr);
    EXPECT_EQ(*memo.Find(3, 49.5L, 14.25L), 1);
    EXPECT_EQ(*memo.Find(4, 49.5L, 14.25L), 2);
    EXPECT_EQ(*memo.Find(3, 49.5L, 14.25L, 250.0L), 3);
    // One unit in the last place is another position.
    EXPECT_EQ(memo.Find(3, std::nextafter(49.5L, 50.0L), 14.25L), nullptr);
    EXPECT_EQ(memo.Find(3, 49.5L, 14.25L, 250.0L + 1e-12L), nullptr);
    // +0 and -0 compare equal, so they are one key.
    memo.Store(0, 0.0L, -0.0L, 7);
    ASSERT_NE(memo.Find(0, -0.0L, 0.0L), nullptr);
    EXPECT_EQ(*memo.Find(0, -0.0L, 0.0L), 7);
}

TEST(GeoPointMemo, StartsAgainWhenFull)
{
    GeoPointMemo<int> memo;
    for (std::size_t i = 0; i < GeoPointMemo<int>::kCapacity; ++i)
        memo.Store(0, 48.0L + i * 1e-6L, 12.0L, static_cast<int>(i));
    EXPECT_EQ(memo.Size(), GeoPointMemo<int>::kCapacity);
    memo.Store(1, 50.0L, 15.0L, -1);
    EXPECT_EQ(memo.Size(), 1u);
    EXPECT_EQ(memo.Find(0, 48.0L, 12.0L), nullptr);
    EXPECT_EQ(*memo.Find(1, 50.0L, 15.0L), -1);
}

// The table grows and probes past occupied slots: every key stored keeps the
// last value stored for it, and a key never stored is not found, at every size
// up to the capacity.
TEST(GeoPointMemo, EveryKeyKeepsItsLastValueAsTheTableGrows)
{
    GeoPointMemo<long double> memo;
    const std::size_t n = GeoPointMemo<long double>::kCapacity;
    auto latitude = [](std::size_t i) { return 48.5L + static_cast<long double>(i % 97) * 0.03125L; };
    auto longitude = [](std::size_t i) { return 12.0L + static_cast<long double>(i / 97) * 0.0625L; };
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 1 < n)  // a second Store when full would start the memo again
            memo.Store(static_cast<int>(i % 3), latitude(i), longitude(i), -1.0L, 300.0L);
        memo.Store(static_cast<int>(i % 3), latitude(i), longitude(i), static_cast<long double>(i), 300.0L);
        if ((i & (i - 1)) == 0 || i + 1 == n) {  // at each doubling and when full
            EXPECT_EQ(memo.Size(), i + 1);
            for (std::size_t j = 0; j <= i; ++j) {
                const long double* found = memo.Find(static_cast<int>(j % 3), latitude(j), longitude(j), 300.0L);
                ASSERT_NE(found, nullptr) << j;
                EXPECT_EQ(*found, static_cast<long double>(j));
                ASSERT_EQ(memo.Find(static_cast<int>(j % 3) + 3, latitude(j), longitude(j), 300.0L), nullptr);
                ASSERT_EQ(memo.Find(static_cast<int>(j % 3), latitude(j), longitude(j), 301.0L), nullptr);
            }
        }
    }
    memo.Clear();
    EXPECT_EQ(memo.Size(), 0u);
    EXPECT_EQ(memo.Find(0, latitude(0), longitude(0), 300.0L), nullptr);
    memo.Store(0, latitude(0), longitude(0), 5.0L, 300.0L);
    EXPECT_EQ(*memo.Find(0, latitude(0), longitude(0), 300.0L), 5.0L);
}

} // namespace
} // namespace zx
