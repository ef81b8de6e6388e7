// The .wfc file of the WMS layer dialog: its layout, the round trip and the
// refusal of files that are not one.
#include "core/extended_codec.h"
#include "maps/wfc_file.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// Fields are set away from their defaults so that each lands at a distinct, checkable offset in
// the encoded buffer.
WfcContents Sample()
{
    WfcContents c;
    c.WmsDataShown = true;
    c.Styles = StartWmsLayerStyles();
    c.Styles.CadastreSwitch[7] = true;
    c.Styles.CadastreColours[2][11] = 0x00FEFFFF;
    c.Styles.HeightSwitch[4] = true;
    c.Styles.AdminColours[6][0] = 0x123456;
    c.Styles.DefunctNamesColour = 0x0000FF;
    c.Styles.GeomorphologySwitch[6] = true;
    c.Styles.GeonamesOn = true;
    c.Styles.DefunctNamesOn = true;
    c.WmsGroupFlags[5] = true;
    c.WmsOrientationFlags[11] = true;
    c.BuildingsColour = 0x808080;
    c.WmsAdminLabels = false;
    c.ReliefPosition = 80.0L;
    c.ReliefFromSouthEast = true;
    c.ProtectedAreasOpacity = 35.0L;
    c.ThematicLayersOpacity = 0.0L;
    c.CurrentOrthoOpacity = 50.0L;
    c.OrientationOpacity = 100.0L;
    c.ComparativeVariant = 2;
    return c;
}

TEST(WfcFile, LayoutAtItsOffsets)
{
    const WfcBuffer b = EncodeWfc(Sample());
    // An encoded file is always 1048 bytes; DecodeWfc refuses any other length.
    EXPECT_EQ(b.size(), 1048U);
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[4 + 7], 1) << "CadastreSwitch 7";
    // Cadastre colours start at offset 12, with 12 entries of 4 bytes per row. Row 2, entry 11
    // gives 12 + 35 × 4 = 152.
    const std::size_t colour = 12 + (12 * 2 + 11) * 4;
    EXPECT_EQ(b[colour], 0xFF);
    EXPECT_EQ(b[colour + 1], 0xFF);
    EXPECT_EQ(b[colour + 2], 0xFE);
    EXPECT_EQ(b[colour + 3], 0x00);
    EXPECT_EQ(b[396 + 4], 1) << "relief";
    // Admin colours start at 604, again with 12 four-byte entries per row. Row 6, entry 0 is at
    // 892, and its first byte is the low byte of 0x123456.
    EXPECT_EQ(b[604 + (12 * 6) * 4], 0x56) << "AdminColours row 6, map type 0";
    EXPECT_EQ(b[940], 0xFF) << "defunct names red";
    EXPECT_EQ(b[952 + 6], 1);
    EXPECT_EQ(b[959], 1);
    EXPECT_EQ(b[960], 1);
    EXPECT_EQ(b[964 + 5], 1);
    EXPECT_EQ(b[970 + 11], 1);
    EXPECT_EQ(b[988], 1) << "buildings in their own colours";
    EXPECT_EQ(b[990], 0);
    // Opacities and the relief position are 10-byte extended values, decoded in place from their
    // offsets.
    EXPECT_EQ(DecodeExtended(b.data() + 992), 80.0L);
    EXPECT_EQ(b[1002], 1);
    EXPECT_EQ(DecodeExtended(b.data() + 1004), 35.0L);
    EXPECT_EQ(DecodeExtended(b.data() + 1024), 50.0L);
    EXPECT_EQ(b[1044], 2);
    // The listed bytes are reserved and must stay zero.
    for (std::size_t reserved : {1U, 2U, 3U, 401U, 603U, 961U, 982U, 983U, 991U, 1003U})
        EXPECT_EQ(b[reserved], 0) << reserved;
}

TEST(WfcFile, RoundTripGivesEqualContents)
{
    const WfcBuffer b = EncodeWfc(Sample());
    WfcContents read;
    ASSERT_EQ(DecodeWfc(b, read), WfcStatus::Ok);
    EXPECT_TRUE(read == Sample());
}

TEST(WfcFile, RefusesOtherSizesAndValuesOutOfRange)
{
    WfcContents kept = Sample();
    const WfcBuffer good = EncodeWfc(kept);
    std::vector<std::uint8_t> longer(good.begin(), good.end());
    longer.push_back(0);
    // Both one byte too many and one byte too few are refused as WrongSize.
    EXPECT_EQ(DecodeWfc(longer, kept), WfcStatus::WrongSize);
    EXPECT_EQ(DecodeWfc(std::span(good.data(), 1047), kept), WfcStatus::WrongSize);
    struct Damage {
        std::size_t offset;
        std::uint8_t value;
    } damages[] = {
        {0, 2},       // a Boolean that is neither 0 nor 1
        {959, 0xFF},
        {12 + 3, 1},  // a colour above 24 bits
        {1044, 3},    // variant 3
        {1044, 0},
    };
    for (const Damage& d : damages) {
        WfcBuffer bad = good;
        bad[d.offset] = d.value;
        WfcContents c = Sample();
        // ComparativeVariant is set to 1 first. Sample holds 2, so an unchanged 1 afterwards
        // proves a refused decode leaves the contents untouched.
        c.ComparativeVariant = 1;
        EXPECT_EQ(DecodeWfc(bad, c), WfcStatus::BadValue) << d.offset;
        EXPECT_EQ(c.ComparativeVariant, 1) << "contents kept";
    }
    // Each of -1, 100.5 and NaN, written at offset 1034, falls outside 0 to 100 and is refused.
    for (long double opacity : {-1.0L, 100.5L, std::numeric_limits<long double>::quiet_NaN()}) {
        WfcBuffer bad = good;
        const Extended10 e = EncodeExtended(opacity);
        std::copy(e.begin(), e.end(), bad.begin() + 1034);
        WfcContents c;
        EXPECT_EQ(DecodeWfc(bad, c), WfcStatus::BadValue);
    }
    EXPECT_FALSE(WfcRefusalText(WfcStatus::WrongSize).empty());
}

} // namespace
} // namespace zx
