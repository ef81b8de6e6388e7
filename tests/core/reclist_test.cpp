#include "core/reclist.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zx {
namespace {

// A list of `count` sheets whose every slot (stale ones too) holds values made from seed.
reclist Filled(int count, int seed)
{
    reclist list;
    list.Count = count;
    for (int i = 1; i <= kMaxSheetsPerKind; ++i) {
        const long double v = seed * 100 + i;
        list.Names[i] = "sheet " + std::to_string(seed) + "/" + std::to_string(i);
        list.SecondNames[i] = i == 2 ? "edge " + std::to_string(seed) : "";
        for (auto* values : {&list.Z1, &list.J1, &list.Z2, &list.J2, &list.ZK, &list.JK, &list.C1Y, &list.C1X,
                             &list.C2Y, &list.C2X, &list.C3Y, &list.C3X, &list.C4Y, &list.C4X})
            (*values)[i] = v + 0.25L * static_cast<long double>(values - &list.Z1);
    }
    return list;
}

// Lists are equal when they list the same sheets: every listed value counts,
// the stale slots above the count do not.
TEST(SheetList, EqualWhenTheListedSheetsAre)
{
    const reclist base = Filled(2, 1);
    reclist stale = base;
    stale.Names[3] = "left from another kind";
    stale.C4X[4] = -1.0L;
    EXPECT_TRUE(stale == base);

    const std::function<void(reclist&)> changes[] = {
        [](reclist& l) { l.Count = 3; },
        [](reclist& l) { l.Names[2] += "x"; },
        [](reclist& l) { l.SecondNames[1] = "22-12-02"; },
        [](reclist& l) { l.Z1[1] += 1e-15L; },
        [](reclist& l) { l.JK[2] = -l.JK[2]; },
        [](reclist& l) { l.C1Y[2] += 0.001L; },
        [](reclist& l) { l.C4X[1] += 0.001L; },
    };
    for (std::size_t k = 0; k < std::size(changes); ++k) {
        reclist changed = base;
        changes[k](changed);
        EXPECT_FALSE(changed == base) << k;
    }
}

// The listed part is copied over whatever the target held; its slots above
// the count keep their old values, so the copy equals the source.
TEST(SheetList, AssignListedCopiesTheListedSheets)
{
    for (int count = 0; count <= kMaxSheetsPerKind; ++count) {
        SCOPED_TRACE(count);
        reclist to = Filled(4, 7);
        const reclist from = Filled(count, 3);
        AssignListed(to, from);
        EXPECT_TRUE(to == from);
        for (int i = 1; i <= kMaxSheetsPerKind; ++i) {
            const reclist& expected = i <= count ? from : Filled(4, 7);
            EXPECT_EQ(to.Names[i], expected.Names[i]);
            EXPECT_EQ(to.SecondNames[i], expected.SecondNames[i]);
            EXPECT_EQ(to.C3Y[i], expected.C3Y[i]);
            EXPECT_EQ(to.J2[i], expected.J2[i]);
        }
    }

    SheetListArray target, source;
    for (int kind = 1; kind <= kSheetKindCount; ++kind) {
        target[kind] = Filled(kind % 5, kind);
        source[kind] = Filled((kind + 2) % 5, kind + 50);
    }
    AssignListed(target, source);
    for (int kind = 1; kind <= kSheetKindCount; ++kind)
        EXPECT_TRUE(target[kind] == source[kind]) << kind;
}

} // namespace
} // namespace zx
