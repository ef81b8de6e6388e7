// The identical-point editor's edits, checks, computed values and search.

#include "core/etrs_jtsk.h"
#include "core/settings.h"
#include "localparams/ident_point_edits.h"
#include "localparams/ident_search.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zx {
namespace {

// A point whose given values agree through the standard transformations.
IdentBinRecord ConsistentPoint(const std::string& id, long double x, long double y, long double bpv)
{
    IdentBinRecord r;
    r.Id = id;
    r.Type = "TB";
    r.Usable = true;
    r.X = x;
    r.Y = y;
    r.H = bpv;
    // B, L and h are derived from the S-JTSK values before the derived values are computed, so
    // every check inside the record starts from agreeing coordinates.
    JtskBpvToEtrs89(r.B, r.L, r.h, x, y, bpv);
    ComputeIdentDerivedValues(r);
    return r;
}

class IdentEditsTest : public ::testing::Test {
protected:
    // The tests write to the global settings, so each one starts and ends from defaults and none
    // depends on another's leftovers.
    void SetUp() override { settings = Settings{}; }
    void TearDown() override { settings = Settings{}; }
};

IdentPointEdits GoodEdits()
{
    // Every field here passes validation; each case below changes only one field, so a rejection
    // points to that field alone.
    IdentPointEdits e;
    e.Y = "742100.250";
    e.X = "1041000.500";
    e.Bpv = "351.200";
    e.BDeg = "49";
    e.BMin = "36";
    e.BSec = "36.0000";
    e.LDeg = "15";
    e.LMin = "34";
    e.LSec = "48.0000";
    e.h = "396.100";
    return e;
}

TEST_F(IdentEditsTest, ValidationMessagesAndLimits)
{
    struct Case {
        const char* what;
        // A pointer to member lets one table address any of the text fields of the edits.
        std::string IdentPointEdits::*field;
        std::string text;
        const char* message;  // nullptr: accepted
    };
    const Case cases[] = {
        {"minute 5", &IdentPointEdits::BMin, "5", nullptr},
        {"minute 5.5", &IdentPointEdits::BMin, "5.5", kBadCoordinates},
        {"degree 49.0", &IdentPointEdits::LDeg, "15.0", kBadCoordinates},
        {"seconds 36.5", &IdentPointEdits::BSec, "36.5", nullptr},
        {"empty Y", &IdentPointEdits::Y, "", kBadCoordinates},
        {"letters in h", &IdentPointEdits::h, "39a", kBadCoordinates},
        {"Bpv 115", &IdentPointEdits::Bpv, "115", nullptr},
        {"Bpv just below 115", &IdentPointEdits::Bpv, "114.999", kCoordinatesOutOfLimits},
        {"Bpv 1602", &IdentPointEdits::Bpv, "1602", nullptr},
        {"h 1650", &IdentPointEdits::h, "1650", nullptr},
        {"h just above 1650", &IdentPointEdits::h, "1650.001", kCoordinatesOutOfLimits},
        {"h 150", &IdentPointEdits::h, "150", nullptr},
        {"Y 950000", &IdentPointEdits::Y, "950000", nullptr},
        {"Y above", &IdentPointEdits::Y, "950000.01", kCoordinatesOutOfLimits},
        {"X below", &IdentPointEdits::X, "899999.99", kCoordinatesOutOfLimits},
        {"B below 48.5", &IdentPointEdits::BDeg, "47", kCoordinatesOutOfLimits},
        {"L above 19", &IdentPointEdits::LDeg, "19", kCoordinatesOutOfLimits},
    };
    for (const Case& c : cases) {
        IdentPointEdits e = GoodEdits();
        e.*c.field = c.text;
        IdentPointValues v;
        std::string message;
        // Validation returns true exactly when the case expects no message; the message is
        // compared only on rejection.
        EXPECT_EQ(ValidateIdentPointEdits(e, v, message), c.message == nullptr) << c.what;
        if (c.message) {
            EXPECT_EQ(message, c.message) << c.what;
        }
    }
    // 48° 30' 00" is the lowest latitude accepted.
    IdentPointEdits e = GoodEdits();
    // 48 + 30/60 + 0/3600 is exactly 48.5, so the parsed B can be compared with EXPECT_EQ rather
    // than within a tolerance.
    e.BDeg = "48";
    e.BMin = "30";
    e.BSec = "0";
    IdentPointValues v;
    std::string message;
    EXPECT_TRUE(ValidateIdentPointEdits(e, v, message));
    EXPECT_EQ(v.B, 48.5L);
}

TEST_F(IdentEditsTest, TestPadsDegreesAndMinutesAndComputesBothWays)
{
    const IdentBinRecord r = ConsistentPoint("4010", 1041000.5L, 742100.25L, 351.2L);
    IdentPointEdits e = IdentPointEditsOf(r);
    EXPECT_EQ(e.Y, "742100.250");
    EXPECT_EQ(e.X, "1041000.500");
    EXPECT_EQ(e.Bpv, "351.200");
    // std::stoi drops a leading zero, so a two-digit minute such as "05" becomes "5".
    e.BMin = std::to_string(std::stoi(e.BMin));  // "5" rather than "05" as a user may type it
    e.LMin = "5";
    e.LSec = "0";
    IdentComputedTexts c;
    // The edits are passed by reference, and computing the checks writes the zero-padded minutes
    // back into them.
    ASSERT_TRUE(ComputeIdentPointChecks(e, c));
    EXPECT_EQ(e.LMin, "05");
    EXPECT_EQ(e.BMin.size(), 2u);
    // B′, L′ from the S-JTSK values are the record's own B, L.
    IdentPointEdits fromRecord = IdentPointEditsOf(r);
    // The record is consistent, so B′ computed from its S-JTSK values renders to the same degree,
    // minute and second texts as its own B.
    EXPECT_EQ(c.BDeg + c.BMin + c.BSec, fromRecord.BDeg + fromRecord.BMin + fromRecord.BSec);

    // With the edits as the record holds them the two directions agree to a tenth of a millimetre.
    IdentPointEdits same = IdentPointEditsOf(r);
    ASSERT_TRUE(ComputeIdentPointChecks(same, c));
    // (B and L go through the edits' seconds with four decimals, h with three.)
    EXPECT_LT(std::stold(c.Mxy), 0.2L);
    EXPECT_LT(std::fabs(std::stold(c.dNV)), 0.1L);
    // The Y text is padded to the eleven characters that X fills, so it gains a leading space.
    EXPECT_EQ(c.Y, " 742100.250");
    EXPECT_EQ(c.Bpv, "351.200");

    // An empty field makes the checks fail, as it does in validation.
    same.Y = "";
    EXPECT_FALSE(ComputeIdentPointChecks(same, c));
}

TEST_F(IdentEditsTest, SavedRecordKeepsIdentifierAndTypeAndRecomputesDerivedValues)
{
    IdentBinRecord shown = ConsistentPoint("ABCDEFGHIJKL", 1041000.5L, 742100.25L, 351.2L);
    shown.Type = "ZhB";
    // Y moves 0.30 m and X 0.40 m, so the horizontal offset is sqrt(0.09 + 0.16) = 0.5 m, while
    // Bpv rises by 0.10 m.
    IdentPointValues v{742100.25L + 0.30L, 1041000.5L + 0.40L, 351.2L + 0.10L, shown.B, shown.L, shown.h};
    // The identifier and type come from the shown record, not from the values; passing true gives
    // a record with Usable false.
    const IdentBinRecord saved = IdentRecordFromEdits(shown, v, true);
    EXPECT_EQ(saved.Id, "ABCDEFGHIJKL");
    EXPECT_EQ(saved.Type, "ZhB");
    EXPECT_FALSE(saved.Usable);
    EXPECT_EQ(saved.Y, v.Y);
    // The ETRS89 values did not move: the position computed from them is 0.5 m away, the height 0.1 m.
    EXPECT_NEAR(static_cast<double>(saved.Mxy), 50.0, 0.01);
    EXPECT_NEAR(static_cast<double>(saved.DeltaH), -0.10, 0.0001);
    // XT comes from the unchanged ETRS89 values, so it returns to the shown X rather than the
    // edited one.
    EXPECT_NEAR(static_cast<double>(saved.XT), static_cast<double>(shown.X), 0.0001);
    long double b = 0, l = 0, h = 0;
    // The same conversion on the same edited inputs must give bit-identical results, so BT and hT
    // are compared exactly.
    JtskBpvToEtrs89(b, l, h, v.X, v.Y, v.Bpv);
    EXPECT_EQ(saved.BT, b);
    EXPECT_EQ(saved.hT, h);
}

TEST_F(IdentEditsTest, GridTexts)
{
    IdentBinRecord r = ConsistentPoint("4010", 1041000.5L, 742100.25L, 351.2L);
    // Columns are addressed by index: 0 is the identifier, 1 the type, 2 to 4 are Y, X and Bpv, 5
    // is B, and 8 is the Usable flag in Czech.
    EXPECT_EQ(IdentGridText(r, 0), "4010");
    EXPECT_EQ(IdentGridText(r, 1), "TB");
    EXPECT_EQ(IdentGridText(r, 2), " 742100.250");
    EXPECT_EQ(IdentGridText(r, 3), "1041000.500");
    EXPECT_EQ(IdentGridText(r, 4), "351.200");
    EXPECT_EQ(IdentGridText(r, 5).substr(4, 2), "° ");
    EXPECT_EQ(IdentGridText(r, 5).size(), 18u);
    EXPECT_EQ(IdentGridText(r, 8), "Ano");
    r.Usable = false;
    EXPECT_EQ(IdentGridText(r, 8), "Ne");
    EXPECT_EQ(IdentGridTitles()[4], "nadm. výška BpV");
}

std::vector<IdentBinRecord> Rows(std::initializer_list<const char*> ids)
{
    // Only Id is set, because the search looks at identifiers alone.
    std::vector<IdentBinRecord> rows;
    for (const char* id : ids) {
        IdentBinRecord r;
        r.Id = id;
        rows.push_back(r);
    }
    return rows;
}

TEST(IdentSearch, FirstAndFurtherSearches)
{
    const auto rows = Rows({"4010", "00123-1", "ab12", "x", "AB99", "žluťák"});
    IdentSearchState s;
    // A text beginning "000" loses its first character.
    EXPECT_EQ(FindFirstIdentRow(rows, "000123", s), 2);
    EXPECT_EQ(s.Text, "00123");
    // Matching ignores case, so "ab" finds "ab12" (row 3) and "AB99" (row 5); NextStart is the row
    // after the hit.
    EXPECT_EQ(FindFirstIdentRow(rows, "ab", s), 3);
    EXPECT_EQ(s.NextStart, 4);
    EXPECT_EQ(FindNextIdentRow(rows, s), 5);
    // After the last matching row the search wraps to the first matching one.
    EXPECT_EQ(FindNextIdentRow(rows, s), 3);
    // Case folding covers Czech letters too, so "ŽLUŤ" matches "žluťák".
    EXPECT_EQ(FindFirstIdentRow(rows, "ŽLUŤ", s), 6);
    EXPECT_EQ(s.NextStart, 1);  // the hit was the last row
    EXPECT_EQ(FindNextIdentRow(rows, s), 6);
    // 0 means no match, both for an unknown text and for an empty list.
    EXPECT_EQ(FindFirstIdentRow(rows, "none", s), 0);
    EXPECT_EQ(FindFirstIdentRow({}, "a", s), 0);
}

} // namespace
} // namespace zx
