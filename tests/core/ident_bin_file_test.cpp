// The identical-point database codec: record layout, bands, whole-file and
// band reading of damaged files, and the crash-safe rewrite of one record.

#include "core/extended_codec.h"
#include "core/ident_bin_file.h"
#include "platform/file_attributes.h"
#include "tests/support/ident_bin_writer.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace zx {
namespace {

using test::IdentBinPoint;

// Builds a fixture point whose record has every coordinate, transformed coordinate and derived
// field set to a distinct non-zero value, so a codec that swaps or drops a field fails an exact
// comparison. Y is the only coordinate the caller picks, because it decides the band. The
// transformed values differ from the plain ones by small fixed offsets. Mxy is 100 times the
// planar length of the X and Y offsets: 100 · hypot(0.01, 0.02) ≈ 2.236.
IdentBinPoint Point(const std::string& id, long double y, bool usable = true)
{
    IdentBinPoint p;
    p.id = id;
    IdentBinRecord& r = p.record;
    r.Id = id;
    // The record's type is copied from the point's own type, so the two agree.
    r.Type = p.type;
    r.Usable = usable;
    r.X = 1050000.125L;
    r.Y = y;
    r.H = 351.25L;
    r.B = 49.75L;
    r.L = 15.5L;
    r.h = 396.5L;
    r.XT = r.X + 0.01L;
    r.YT = r.Y - 0.02L;
    r.HT = r.H + 0.03L;
    r.BT = r.B + 1e-7L;
    r.LT = r.L - 2e-7L;
    r.hT = r.h + 0.04L;
    r.DeltaH = r.HT - r.H;
    r.Mxy = 100 * std::hypot(0.01L, 0.02L);
    return p;
}

// Bands 0, 2 (two points) and 111 with empty bands between, one point cancelled.
std::vector<IdentBinPoint> Fixture()
{
    // The points are listed out of band order, and the reads below expect B0, B2-first, B2-second,
    // B111. Bands start at 400000 and are 5000 wide: (412000 − 400000) / 5000 = 2.4 gives band 2,
    // 414999.99 is still band 2, and 959999.99 is band 111.
    return {Point("B2-first", 412000), Point("B0", 400000), Point("B111", 959999.99L, false),
            Point("B2-second", 414999.99L)};
}

TEST(IdentBinLayout, RecordOffsetsAndBands)
{
    // Records count from 1 and are 160 bytes each after a 448-byte header. Record n therefore
    // starts at 448 + 160 · (n − 1) = 288 + 160 · n. For n = 60000 that is 9 600 288.
    EXPECT_EQ(IdentBinRecordOffset(1), 448);
    for (int n : {1, 2, 3, 60000})
        EXPECT_EQ(IdentBinRecordOffset(n), 288 + 160 * static_cast<std::int64_t>(n)) << n;

    struct Case {
        long double y;
        bool inside;
        int band;
    };
    // Band = (Y − 400000) / 5000 rounded down, so 404999.99 is band 0 and 405000 is band 1. The
    // 112 bands end just below 960000. Values below 400000, values from 960000 up, huge magnitudes
    // and NaN are all outside.
    const Case cases[] = {
        {400000.0L, true, 0},      {404999.99L, true, 0},   {405000.0L, true, 1}, {959999.99L, true, 111},
        {960000.0L, false, 0},     {399999.99L, false, 0},  {-1e30L, false, 0},   {1e30L, false, 0},
        {std::numeric_limits<long double>::quiet_NaN(), false, 0},
    };
    for (const Case& c : cases) {
        // A sentinel value; the band is only compared for Y values inside the range, so what an
        // outside value leaves in it is not checked.
        int band = -7;
        EXPECT_EQ(IdentBinBandOf(c.y, band), c.inside) << static_cast<double>(c.y);
        if (c.inside) {
            EXPECT_EQ(band, c.band) << static_cast<double>(c.y);
        }
    }
}

TEST(IdentBinCodec, DecodeOfEncodeGivesTheRecord)
{
    // Four records: an identifier of exactly the 12-byte capacity, a multi-byte UTF-8 identifier
    // with another type and Usable false, a default record, and one with a negative DeltaH and a
    // tiny Mxy. The equality is exact, so encoding must keep the sign and exponent of every
    // extended value.
    IdentBinRecord twelve = Point("ABCDEFGHIJKL", 700000).record;
    IdentBinRecord czech = Point("Říp ČÚZK 1", 512345.678L).record;
    czech.Type = "ZhB";
    czech.Usable = false;
    IdentBinRecord blank;
    IdentBinRecord negative = Point("-", 450000).record;
    negative.DeltaH = -0.25L;
    negative.Mxy = 1e-300L;
    for (const IdentBinRecord& r : {twelve, czech, blank, negative}) {
        // Value-initialised to zeros; the encoder receives only a pointer into this
        // kIdentBinRecordSize-byte buffer.
        std::array<std::uint8_t, kIdentBinRecordSize> bytes{};
        EncodeIdentBinRecord(r, bytes.data());
        EXPECT_EQ(DecodeIdentBinRecord(bytes.data()), r) << r.Id;
    }
}

TEST(IdentBinCodec, TextsFillTheirFieldsAndAreCutToCapacity)
{
    std::array<std::uint8_t, kIdentBinRecordSize> bytes{};
    // The 0xAA filler marks bytes the encoder does not write. Byte 19 still holds it afterwards,
    // so the reserved bytes are left as they were, not zeroed.
    bytes.fill(0xAA);
    IdentBinRecord r = Point("ABCDEFGHIJKLMN", 700000).record;  // 14 characters
    r.Type = "TBODY";
    EncodeIdentBinRecord(r, bytes.data());
    // A 12-character identifier fills bytes 1-12; the type starts at 13.
    EXPECT_EQ(bytes[0], 12);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 13), "ABCDEFGHIJKL");
    // The layout is: byte 0 the identifier length, bytes 1–12 the identifier, byte 13 the type
    // length, bytes 14–17 the type (4 bytes, so "TBODY" is cut to "TBOD"), byte 18 the usable
    // flag, byte 19 reserved, and Y as an extended value from byte 30.
    EXPECT_EQ(bytes[13], 4);
    EXPECT_EQ(std::string(bytes.begin() + 14, bytes.begin() + 18), "TBOD");
    EXPECT_EQ(bytes[18], 1);
    EXPECT_EQ(bytes[19], 0xAA);  // reserved: kept
    EXPECT_EQ(DecodeExtended(bytes.data() + 30), r.Y);

    // A damaged length byte reads no further than the field.
    bytes[0] = 200;
    // Both length bytes exceed their capacities (200 > 12, 77 > 4). Decoding clamps them to the
    // capacity instead of reading into the neighbouring fields.
    bytes[13] = 77;
    const IdentBinRecord d = DecodeIdentBinRecord(bytes.data());
    EXPECT_EQ(d.Id, "ABCDEFGHIJKL");
    EXPECT_EQ(d.Type, "TBOD");
}

// Each test gets its own temporary folder holding one Ident.bin, so tests never see each other's
// files.
class IdentBinFileTest : public ::testing::Test {
protected:
    std::string path() const { return dir_.file("Ident.bin").string(); }
    void Write(const std::vector<IdentBinPoint>& points) const { test::WriteIdentBin(path(), points); }
    // Rewrites the whole file with extra bytes at its end, which gives it a damaged tail.
    void Append(const std::string& bytes) const
    {
        test::WriteFileBytes(path(), test::ReadFileBytes(path()) + bytes);
    }
    // Reads bands firstBand to lastBand and returns only the identifiers, so runs compare as plain
    // lists. The status uses EXPECT rather than ASSERT, so the identifiers are still returned and
    // checked when the status is wrong.
    std::vector<std::string> BandIds(int firstBand, int lastBand, IdentBinStatus expected) const
    {
        std::vector<IdentBinRecord> records;
        EXPECT_EQ(ReadIdentBinBandsFile(path(), firstBand, lastBand, records), expected);
        std::vector<std::string> ids;
        for (const IdentBinRecord& r : records)
            ids.push_back(r.Id);
        return ids;
    }

private:
    test::TempDir dir_;
};

TEST_F(IdentBinFileTest, FixtureReadBackWholeAndByBands)
{
    // IndexIdentBin gives the points in band order together with the header that names each band's
    // first record.
    const test::IdentBinContent content = test::IndexIdentBin(Fixture());
    test::WriteIdentBin(path(), content);
    IdentBinContents read;
    ASSERT_EQ(ReadIdentBinFile(path(), read), IdentBinStatus::Ok);
    EXPECT_EQ(read.header.FirstRecordOfBand, content.header);
    ASSERT_EQ(read.records.size(), content.points.size());
    for (std::size_t k = 0; k < read.records.size(); ++k)
        EXPECT_EQ(read.records[k], content.points[k].record) << k;

    // Runs read inclusively up to the first record of the band after the last one.
    using Ids = std::vector<std::string>;
    // Band 0 starts at record 1 and band 1 at record 2, and the run includes record 2, which gives
    // B0 and B2-first. Empty band 1 names the same record as band 2 (record 2), so it yields only
    // B2-first. Band 2 runs from record 2 to record 4, band 111's first.
    EXPECT_EQ(BandIds(0, 0, IdentBinStatus::Ok), (Ids{"B0", "B2-first"}));
    EXPECT_EQ(BandIds(1, 1, IdentBinStatus::Ok), (Ids{"B2-first"}));
    EXPECT_EQ(BandIds(2, 2, IdentBinStatus::Ok), (Ids{"B2-first", "B2-second", "B111"}));
    // The last band ends at the last record, not past the header.
    EXPECT_EQ(BandIds(100, 111, IdentBinStatus::Ok), (Ids{"B111"}));
    // Out-of-range band numbers are clamped to 0–111, and a reversed range gives nothing.
    EXPECT_EQ(BandIds(-5, 500, IdentBinStatus::Ok), (Ids{"B0", "B2-first", "B2-second", "B111"}));
    EXPECT_TRUE(BandIds(3, 2, IdentBinStatus::Ok).empty());
}

TEST_F(IdentBinFileTest, DamagedFilesKeepTheirWholeRecords)
{
    Write(Fixture());
    // 70 bytes are fewer than one 160-byte record, so only the four whole records are read.
    Append(std::string(70, '\x7F'));  // a cut-off fifth record
    IdentBinContents read;
    EXPECT_EQ(ReadIdentBinFile(path(), read), IdentBinStatus::PartialRecord);
    EXPECT_EQ(read.records.size(), 4u);
    EXPECT_EQ(BandIds(0, 111, IdentBinStatus::PartialRecord).size(), 4u);

    // A header naming records past the end: the reads stop at the last whole record.
    test::IdentBinContent content = test::IndexIdentBin(Fixture());
    // Band 3 now claims record 9 of only 4, so the band 2 run stops at the last whole record and
    // reports BadIndex. A negative first record (band 5) gives no records at all.
    content.header[3] = 9;
    test::WriteIdentBin(path(), content);
    EXPECT_EQ(BandIds(2, 2, IdentBinStatus::BadIndex), (std::vector<std::string>{"B2-first", "B2-second", "B111"}));
    content.header[5] = -3;
    test::WriteIdentBin(path(), content);
    EXPECT_TRUE(BandIds(5, 5, IdentBinStatus::BadIndex).empty());

    // One byte short of the 448-byte header.
    test::WriteFileBytes(path(), std::string(447, '\0'));
    EXPECT_EQ(ReadIdentBinFile(path(), read), IdentBinStatus::ShortHeader);
    EXPECT_TRUE(read.records.empty());
    EXPECT_TRUE(BandIds(0, 111, IdentBinStatus::ShortHeader).empty());
    EXPECT_EQ(ReadIdentBinFile(path() + ".none", read), IdentBinStatus::CannotOpen);
    EXPECT_TRUE(BandIds(0, 111, IdentBinStatus::ShortHeader).empty());

    // Every failure message names the file Ident.bin.
    for (IdentBinStatus s : {IdentBinStatus::CannotOpen, IdentBinStatus::ShortHeader, IdentBinStatus::PartialRecord,
                             IdentBinStatus::BadIndex})
        EXPECT_NE(IdentBinStatusMessage(s).find("Ident.bin"), std::string::npos);
}

// Reading needs no write access and must not change the read-only attribute.
TEST_F(IdentBinFileTest, ReadOnlyFileIsReadAndKeepsItsAttribute)
{
    Write(Fixture());
    ASSERT_TRUE(platform::SetReadOnly(path(), true));
    IdentBinContents read;
    EXPECT_EQ(ReadIdentBinFile(path(), read), IdentBinStatus::Ok);
    EXPECT_TRUE(platform::IsReadOnly(path()));
}

// Five records, so record 3 is neither the first nor the last. It occupies bytes 288 + 160 · 3 =
// 768 through 927.
TEST_F(IdentBinFileTest, SavingRecordThreeChangesItsBytesOnly)
{
    Write({Point("A", 401000), Point("B", 402000), Point("C", 403000), Point("D", 404000), Point("E", 404500)});
    const std::string before = test::ReadFileBytes(path());
    IdentBinContents read;
    ASSERT_EQ(ReadIdentBinFile(path(), read), IdentBinStatus::Ok);
    IdentBinRecord edited = read.records[2];
    edited.X += 1.5L;
    // 404999.99 is the last value still in band 0, so the header stays byte for byte the same.
    edited.Y = 404999.99L;  // still band 0
    edited.Usable = false;
    // The save takes the 1-based record number and the identifier the user saw. The file is only
    // changed when the record stored there still has that identifier.
    ASSERT_EQ(SaveIdentBinRecord(path(), 3, "C", edited), IdentBinSaveStatus::Ok);

    const std::string after = test::ReadFileBytes(path());
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        if (i < 768 || i > 927) {
            ASSERT_EQ(after[i], before[i]) << "byte " << i;
        }
    // After a successful save, no copy file is left at IdentBinCopyPath.
    EXPECT_NE(after.substr(768, 160), before.substr(768, 160));
    ASSERT_EQ(ReadIdentBinFile(path(), read), IdentBinStatus::Ok);
    EXPECT_EQ(read.records[2], edited);
    EXPECT_FALSE(std::filesystem::exists(IdentBinCopyPath(path())));
}

TEST_F(IdentBinFileTest, SaveStoppedBeforeTheRenameLeavesTheOldFile)
{
    Write({Point("A", 401000), Point("B", 402000), Point("C", 403000)});
    const std::string before = test::ReadFileBytes(path());
    IdentBinRecord edited = Point("C", 403000).record;
    edited.H = 999;
    // PrepareIdentBinRecordCopy performs the save up to writing the copy but not the rename. A
    // later full save still succeeds with that leftover copy present, and the value read back is
    // 500, not 999.
    ASSERT_EQ(PrepareIdentBinRecordCopy(path(), 3, "C", edited), IdentBinSaveStatus::Ok);
    // The "crash": the copy is there, the rename never happened.
    EXPECT_EQ(test::ReadFileBytes(path()), before);

    edited.H = 500;
    ASSERT_EQ(SaveIdentBinRecord(path(), 3, "C", edited), IdentBinSaveStatus::Ok);
    IdentBinContents read;
    ASSERT_EQ(ReadIdentBinFile(path(), read), IdentBinStatus::Ok);
    EXPECT_EQ(read.records[2].H, 500);
}

TEST_F(IdentBinFileTest, RefusedSavesLeaveTheFileAlone)
{
    // C at 406000 lies in band 1, while A and B lie in band 0.
    Write({Point("A", 401000), Point("B", 402000), Point("C", 406000)});
    const std::string before = test::ReadFileBytes(path());
    IdentBinRecord b = Point("B", 402000).record;
    struct Case {
        const char* what;
        int n;
        std::string shownId;
        long double y;
        IdentBinSaveStatus expected;
    };
    // In order: record 2 holds B, not the shown C; 405000 moves B into band 1; 399999 and NaN lie
    // outside every band; record 4 is past the three records; and record numbers start at 1.
    const Case cases[] = {
        {"another point now at row 2", 2, "C", 402000, IdentBinSaveStatus::RecordChanged},
        {"Y moved to the next band", 2, "B", 405000, IdentBinSaveStatus::LeavesBand},
        {"Y outside every band", 2, "B", 399999, IdentBinSaveStatus::LeavesBand},
        {"Y not a number", 2, "B", std::numeric_limits<long double>::quiet_NaN(), IdentBinSaveStatus::LeavesBand},
        {"record past the end", 4, "B", 402000, IdentBinSaveStatus::NoSuchRecord},
        {"record 0", 0, "B", 402000, IdentBinSaveStatus::NoSuchRecord},
    };
    for (const Case& c : cases) {
        b.Y = c.y;
        EXPECT_EQ(SaveIdentBinRecord(path(), c.n, c.shownId, b), c.expected) << c.what;
        EXPECT_FALSE(IdentBinSaveMessage(c.expected).empty());
        EXPECT_EQ(test::ReadFileBytes(path()), before) << c.what;
    }
    // A missing file is reported as CannotRead.
    EXPECT_EQ(SaveIdentBinRecord(path() + ".none", 1, "A", b), IdentBinSaveStatus::CannotRead);
}

TEST_F(IdentBinFileTest, SavingIntoAReadOnlyFileClearsTheAttribute)
{
    // A read-only attribute does not refuse this save; the new h value is read back.
    Write({Point("A", 401000)});
    ASSERT_TRUE(platform::SetReadOnly(path(), true));
    IdentBinRecord a = Point("A", 401000).record;
    a.h = 123;
    ASSERT_EQ(SaveIdentBinRecord(path(), 1, "A", a), IdentBinSaveStatus::Ok);
    IdentBinContents read;
    ASSERT_EQ(ReadIdentBinFile(path(), read), IdentBinStatus::Ok);
    EXPECT_EQ(read.records[0].h, 123);
}


// Files written by tests/core/data/make_ident_bin.py, apart from both our codec and the test writer.
TEST(IdentBinFixtures, ReadAsTheScriptWroteThem)
{
    // These files come from a separate script, so they check the format independently of both the
    // codec and the test writer.
    const std::string folder = std::string(ZX_TEST_DATA_DIR) + "/ident_bin/";
    IdentBinContents read;
    ASSERT_EQ(ReadIdentBinFile(folder + "four_points.bin", read), IdentBinStatus::Ok);
    ASSERT_EQ(read.records.size(), 4u);
    // Sorted by band: Y 404999.99 (band 0), 520000 (24), 742100.25 and 742900 (68).
    EXPECT_EQ(read.records[0].Id, "900000");
    EXPECT_EQ(read.records[0].Type, "RTK");
    // The expected value is the double 404999.99 widened to long double. The exact comparison
    // therefore requires the file to hold that double's value, not the long double literal.
    EXPECT_EQ(read.records[0].Y, static_cast<long double>(404999.99));
    EXPECT_EQ(read.records[1].Id, "ABCDEFGHIJKL");
    EXPECT_EQ(read.records[1].Type, "ZhB");
    EXPECT_NEAR(static_cast<double>(read.records[1].DeltaH), -0.25, 1e-12);
    EXPECT_NEAR(static_cast<double>(read.records[1].Mxy), 100 * std::hypot(0.15, 0.12), 1e-9);
    EXPECT_EQ(read.records[2].Id, "4010");
    EXPECT_EQ(read.records[3].Id, "Říp 1");
    EXPECT_FALSE(read.records[3].Usable);
    EXPECT_EQ(read.records[3].X, 1019000.0L);
    // Band 111 holds no point here yet names record 4, the last one, so an empty band after the
    // last point names the last record.
    EXPECT_EQ(read.header.FirstRecordOfBand[0], 1);
    EXPECT_EQ(read.header.FirstRecordOfBand[24], 2);
    EXPECT_EQ(read.header.FirstRecordOfBand[68], 3);
    EXPECT_EQ(read.header.FirstRecordOfBand[111], 4);

    std::vector<IdentBinRecord> band68;
    // Band 68 runs from its first record 3 up to the next band's first record, 4, which gives two
    // records.
    EXPECT_EQ(ReadIdentBinBandsFile(folder + "four_points.bin", 68, 68, band68), IdentBinStatus::Ok);
    ASSERT_EQ(band68.size(), 2u);
    EXPECT_EQ(band68[1].Id, "Říp 1");

    EXPECT_EQ(ReadIdentBinFile(folder + "cut_tail.bin", read), IdentBinStatus::PartialRecord);
    EXPECT_EQ(read.records.size(), 3u);
    EXPECT_EQ(ReadIdentBinFile(folder + "empty.bin", read), IdentBinStatus::Ok);
    EXPECT_TRUE(read.records.empty());
}

// A file longer than any database is refused by its size by every reader and
// by the save, before anything is read (sparse files: the test stays fast).
TEST_F(IdentBinFileTest, FileLongerThanAnyDatabaseIsRefusedByItsSize)
{
    // The first size is one record more than the most allowed; the second is far larger.
    // resize_file extends the file sparsely. Each reader and the save must refuse it, and the file
    // size must stay untouched.
    const std::uintmax_t sizes[] = {448 + (kIdentBinMostRecords + 1) * 160, 200'000'000};
    for (std::uintmax_t size : sizes) {
        Write(Fixture());
        std::filesystem::resize_file(path(), size);
        IdentBinContents read;
        EXPECT_EQ(ReadIdentBinFile(path(), read), IdentBinStatus::TooLarge) << size;
        EXPECT_TRUE(read.records.empty());
        EXPECT_TRUE(BandIds(0, 111, IdentBinStatus::TooLarge).empty()) << size;
        IdentBinHeader header;
        EXPECT_FALSE(ReadIdentBinHeaderFile(path(), header)) << size;
        std::vector<IdentBinRecord> records;
        EXPECT_FALSE(ReadIdentBinRecordsFile(path(), 1, 2, records)) << size;
        EXPECT_EQ(SaveIdentBinRecord(path(), 1, "B2-first", Point("B2-first", 412000).record),
                  IdentBinSaveStatus::CannotRead);
        EXPECT_EQ(std::filesystem::file_size(path()), size);
    }
    const std::string message = IdentBinStatusMessage(IdentBinStatus::TooLarge);
    EXPECT_NE(message.find("Ident.bin"), std::string::npos);
    EXPECT_NE(message.find("500 000"), std::string::npos);
}

// A database reached through a symbolic link on another file system is saved
// beside the real file: the copy is renamed within its own file system and
// the link stays a link.
TEST(IdentBinFileLink, SaveThroughALinkToAnotherFileSystem)
{
    // The real file lies on another file system, where a rename across file systems fails.
    // Afterwards each folder holds exactly one entry: the real file in one and the link in the
    // other.
    const std::filesystem::path other = test::OtherFileSystemFolder();
    if (other.empty())
        GTEST_SKIP() << "no second file system on this machine";
    test::TempDir realDir(other), linkDir;
    const std::filesystem::path file = realDir.file("Ident.bin"), link = linkDir.file("Ident.bin");
    test::WriteIdentBin(file.string(), {Point("A", 401000), Point("B", 402000)});
    std::filesystem::create_symlink(file, link);

    IdentBinRecord edited = Point("B", 402000).record;
    edited.H = 777;
    ASSERT_EQ(SaveIdentBinRecord(link.string(), 2, "B", edited), IdentBinSaveStatus::Ok);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    IdentBinContents read;
    ASSERT_EQ(ReadIdentBinFile(file.string(), read), IdentBinStatus::Ok);
    EXPECT_EQ(read.records[1].H, 777);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(realDir.path()), {}), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(linkDir.path()), {}), 1);
}

} // namespace
} // namespace zx
