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

} // namespace
} // namespace zx
