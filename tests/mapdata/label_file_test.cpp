/*
 * Tests the fixed-size binary label file: EncodeLabelFile builds the record, DecodeLabelFile
 * parses it, and SaveLabelFile and LoadLabelFile do the same through a file on disk. Each field is
 * an array over the 50 label slots at a fixed offset, with labels counted from 1. The count is an
 * int32 at offset 0. Then come int32 pixel X and Y, 10-byte extended anchors, one-byte flags,
 * 61-byte texts, 88-byte fonts, int32 backgrounds and one-byte transparency flags. A refused
 * record reports a message and leaves the labels as they were.
 */
#include "mapdata/label_file.h"

#include "core/extended_codec.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zx {
namespace {

// Five labels with every field set apart, label i carrying i in its values.
TextParam2 FiveLabels()
{
    // Each field holds a value derived from the label number, so a slot read from the wrong offset
    // shows up as a mismatch. Odd labels are anchored, labels 2 and 4 are hidden and label 3 is
    // transparent.
    TextParam2 t;
    for (int i = 1; i <= 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        t.PixelX[k] = 100 * i;
        t.PixelY[k] = -7 * i;
        t.AnchorX[k] = 1043000.125L + i;
        t.AnchorY[k] = 742000.5L - i;
        t.Anchored[k] = i % 2 == 1;
        t.Visible[k] = i != 2 && i != 4;
        t.Text[k] = "popis č. " + std::to_string(i);
        t.Font[k].Name = "Times New Roman";
        t.Font[k].Colour = 0x0000FFu + static_cast<std::uint32_t>(i);
        t.Font[k].Size = 8 + i;
        t.Font[k].Height = -(10 + i);
        t.Font[k].Style = static_cast<std::uint8_t>(i);
        t.Font[k].Charset = 238;
        t.Font[k].Pitch = 2;
        t.Font[k].PixelsPerInch = 120;
        t.Background[k] = 0x00FF00u + static_cast<std::uint32_t>(i);
        t.Transparent[k] = i == 3;
    }
    t.Count = 5;
    return t;
}

void ExpectSameLabel(const TextParam2& a, int i, const TextParam2& b, int j)
{
    // Compares label i of one set with label j of another, field by field. This lets a filtered
    // save be checked against the labels it was taken from.
    const auto k = static_cast<std::size_t>(i), m = static_cast<std::size_t>(j);
    EXPECT_EQ(a.PixelX[k], b.PixelX[m]);
    EXPECT_EQ(a.PixelY[k], b.PixelY[m]);
    EXPECT_EQ(a.AnchorX[k], b.AnchorX[m]);
    EXPECT_EQ(a.AnchorY[k], b.AnchorY[m]);
    EXPECT_EQ(a.Anchored[k], b.Anchored[m]);
    EXPECT_EQ(a.Visible[k], b.Visible[m]);
    EXPECT_EQ(a.Text[k], b.Text[m]);
    EXPECT_EQ(a.Font[k].Name, b.Font[m].Name);
    EXPECT_EQ(a.Font[k].Colour, b.Font[m].Colour);
    EXPECT_EQ(a.Font[k].Size, b.Font[m].Size);
    EXPECT_EQ(a.Font[k].Height, b.Font[m].Height);
    EXPECT_EQ(a.Font[k].Style, b.Font[m].Style);
    EXPECT_EQ(a.Font[k].Charset, b.Font[m].Charset);
    EXPECT_EQ(a.Font[k].Pitch, b.Font[m].Pitch);
    EXPECT_EQ(a.Font[k].PixelsPerInch, b.Font[m].PixelsPerInch);
    EXPECT_EQ(a.Background[k], b.Background[m]);
    EXPECT_EQ(a.Transparent[k], b.Transparent[m]);
}

TEST(LabelFile, WrittenThenReadGivesTheSameLabelsAndTheSameBytes)
{
    test::TempDir dir;
    const TextParam2 labels = FiveLabels();
    std::string message;
    // The third argument is the number of labels to write, and the fourth selects only visible
    // labels.
    ASSERT_TRUE(SaveLabelFile(dir.file("a.zml"), labels, 5, false, message)) << message;
    const std::string first = test::ReadFileBytes(dir.file("a.zml"));
    ASSERT_EQ(first.size(), kLabelFileSize);

    TextParam2 read;
    ASSERT_TRUE(LoadLabelFile(dir.file("a.zml"), read, message)) << message;
    EXPECT_EQ(read.Count, 5);
    for (int i = 1; i <= 5; ++i)
        ExpectSameLabel(labels, i, read, i);

    ASSERT_TRUE(SaveLabelFile(dir.file("b.zml"), read, read.Count, false, message));
    // Writing what was read gives the same bytes, padding included, so decoding and encoding lose
    // nothing.
    EXPECT_EQ(test::ReadFileBytes(dir.file("b.zml")), first);
}

// The fields stand at the offsets that files of other copies of the program hold them.
TEST(LabelFile, FieldsStandAtTheirOffsets)
{
    const TextParam2 labels = FiveLabels();
    const LabelFileRecord r = EncodeLabelFile(labels, 5, false);
    // Reads a little-endian int32 at a byte offset in the record.
    auto int32At = [&](std::size_t at) {
        std::int32_t v = 0;
        std::memcpy(&v, r.data() + at, 4);  // the test machine is little-endian like the files
        return v;
    };
    EXPECT_EQ(int32At(0), 5);
    // Pixel X of label i is at 4 + 4(i − 1), so label 2 is at 8. The 50 slots of 4 bytes end at
    // 204, where pixel Y begins.
    EXPECT_EQ(int32At(4 + 4), 200);      // pixel x of label 2
    EXPECT_EQ(int32At(204 + 4), -14);    // pixel y of label 2
    // Anchors are 10-byte extended values from 404 for X and from 904 for Y. Label 2 holds
    // 1043000.125 + 2 and 742000.5 − 2.
    EXPECT_EQ(DecodeExtended(r.data() + 404 + 10), 1043002.125L);
    EXPECT_EQ(DecodeExtended(r.data() + 904 + 10), 741998.5L);
    EXPECT_EQ(r[1404], 1);               // label 1 anchored
    EXPECT_EQ(r[1454 + 1], 0);           // label 2 hidden
    // Each text slot is a length byte followed by 60 characters. Label 2's slot starts at 1504 +
    // 61, and its characters at the next byte.
    EXPECT_EQ(r[1504 + 61], 10);         // length of "popis č. 2"
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data() + 1504 + 62), 10), "popis č. 2");
    // Fonts start at 4556, after the two padding bytes at 4554 and 4555. Each font takes 88 bytes.
    const std::size_t font2 = 4556 + 88;
    // Inside a font, the layout is: charset at 0, colour at 4, height at 8, name length at 12,
    // pitch at 73, pixels per inch at 76, size at 80 and style at 84. Font 2 has height −(10 + 2)
    // and size 8 + 2.
    EXPECT_EQ(r[font2], 238);
    EXPECT_EQ(int32At(font2 + 4), 0x0000FF + 2);
    EXPECT_EQ(int32At(font2 + 8), -12);
    EXPECT_EQ(r[font2 + 12], 15);  // "Times New Roman"
    EXPECT_EQ(r[font2 + 73], 2);
    EXPECT_EQ(int32At(font2 + 76), 120);
    EXPECT_EQ(int32At(font2 + 80), 10);
    EXPECT_EQ(r[font2 + 84], 2);
    // Backgrounds follow the fonts at 8956, and transparency flags follow the backgrounds at 9156.
    EXPECT_EQ(int32At(8956 + 4), 0x00FF00 + 2);
    EXPECT_EQ(r[9156 + 2], 1);  // label 3 transparent
    // Padding and the slots after the count are zeros.
    for (std::size_t at : {std::size_t{4554}, std::size_t{4555}, std::size_t{9206}, std::size_t{9207},
                           font2 + 1, font2 + 74, font2 + 85, std::size_t{1504 + 61 * 5}})
        EXPECT_EQ(r[at], 0) << at;
}

TEST(LabelFile, OnlyVisibleKeepsLabelsOneThreeFiveInOrder)
{
    const TextParam2 labels = FiveLabels();
    // With only visible labels kept, labels 1, 3 and 5 are packed into slots 1 to 3, and the count
    // becomes 3.
    const LabelFileRecord r = EncodeLabelFile(labels, 5, true);
    TextParam2 read;
    std::string message;
    ASSERT_TRUE(DecodeLabelFile(r.data(), r.size(), read, message));
    ASSERT_EQ(read.Count, 3);
    ExpectSameLabel(labels, 1, read, 1);
    ExpectSameLabel(labels, 3, read, 2);
    ExpectSameLabel(labels, 5, read, 3);
}

TEST(LabelFile, RefusedRecordsLeaveTheLabelsUnchanged)
{
    const LabelFileRecord good = EncodeLabelFile(FiveLabels(), 5, false);
    struct Case {
        const char* what;
        std::size_t size;
        std::size_t at;
        std::uint8_t value;
    };
    // The cases are a record one byte short, and a count above the 50 slots. Setting the high byte
    // of the little-endian count makes it negative. The other two put a length of 61 in label 5's
    // text and in font 3's name, one over the 60 characters a slot holds.
    const Case cases[] = {
        {"one byte short", kLabelFileSize - 1, 0, 5},
        {"count 51", kLabelFileSize, 0, 51},
        {"count negative", kLabelFileSize, 3, 0x80},
        {"text length 61", kLabelFileSize, 1504 + 61 * 4, 61},
        {"font name length 61", kLabelFileSize, 4556 + 88 * 2 + 12, 61},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes(good.begin(), good.end());
        bytes[c.at] = c.value;
        bytes.resize(c.size);
        TextParam2 labels;
        labels.Count = 2;
        labels.Text[1] = "starý";
        // A copy is taken so the labels can be compared after the refused decode.
        const TextParam2 before = labels;
        std::string message;
        EXPECT_FALSE(DecodeLabelFile(bytes.data(), bytes.size(), labels, message)) << c.what;
        EXPECT_FALSE(message.empty()) << c.what;
        EXPECT_EQ(labels.Count, before.Count) << c.what;
        EXPECT_EQ(labels.Text[1], before.Text[1]) << c.what;
    }
    // A text of length 61 after the count is not read, so not refused.
    std::vector<std::uint8_t> bytes(good.begin(), good.end());
    // This is the text slot of label 6, beyond the count of 5.
    bytes[1504 + 61 * 5] = 61;
    TextParam2 labels;
    std::string message;
    EXPECT_TRUE(DecodeLabelFile(bytes.data(), bytes.size(), labels, message)) << message;
}

TEST(LabelFile, MissingFileIsReportedNotRead)
{
    test::TempDir dir;
    TextParam2 labels;
    std::string message;
    // A missing file fails with a message and no read.
    EXPECT_FALSE(LoadLabelFile(dir.file("none.zml"), labels, message));
    EXPECT_EQ(message, "Soubor uživatelských popisů nelze načíst");
}

// A file far longer than the record is refused by its length, not read whole
// (a sparse file keeps this fast); the labels stay as they were.
TEST(LabelFile, OversizeFileIsRefusedByItsLength)
{
    test::TempDir dir;
    const auto file = dir.file("popisy.zml");
    for (std::uintmax_t size : {std::uintmax_t{kLabelFileSize + 1}, std::uintmax_t{200'000'000}}) {
        // The file is truncated to empty, and resize_file then extends it to the wanted length.
        test::WriteFileBytes(file, "");
        std::filesystem::resize_file(file, size);
        TextParam2 labels;
        labels.Count = 3;
        std::string message;
        EXPECT_FALSE(LoadLabelFile(file, labels, message)) << size;
        EXPECT_EQ(message, "Soubor není souborem uživatelských popisů (chybná délka souboru)");
        EXPECT_EQ(labels.Count, 3);
    }
}

TEST(LabelFile, ExtensionIsAppendedUnlessExactlyZml)
{
    // ".zml" is appended unless the name already ends in exactly ".zml". The check is
    // case-sensitive, so ".ZML" gets a second extension.
    const std::pair<const char*, const char*> cases[] = {
        {"popisy", "popisy.zml"}, {"popisy.zml", "popisy.zml"}, {"popisy.ZML", "popisy.ZML.zml"}, {"a.txt", "a.txt.zml"}};
    for (const auto& [typed, saved] : cases)
        EXPECT_EQ(LabelFileName(typed).string(), saved) << typed;
}

TEST(LabelFile, LongTextsAreCutToSixtyCharacters)
{
    TextParam2 labels;
    labels.Text[1] = std::string(75, 'x');
    labels.Font[1].Name = std::string(70, 'F');
    // The 75-character text and the 70-character font name are both cut to the 60 characters a
    // slot holds.
    const LabelFileRecord r = EncodeLabelFile(labels, 1, false);
    TextParam2 read;
    std::string message;
    ASSERT_TRUE(DecodeLabelFile(r.data(), r.size(), read, message));
    EXPECT_EQ(read.Text[1], std::string(60, 'x'));
    EXPECT_EQ(read.Font[1].Name, std::string(60, 'F'));
}

} // namespace
} // namespace zx
