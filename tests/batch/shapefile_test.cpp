// The shapefile reader, the point shapefile export and the dBase access,
// checked against files GDAL writes and reads.

#include "batch/dbf_code_page.h"
#include "batch/dbf_table.h"
#include "batch/prj_file.h"
#include "batch/shp_export.h"
#include "batch/shp_file.h"
#include "core/dos_text.h"
#include "core/text_conversion.h"
#include "platform/file_attributes.h"
#include "tests/support/command_output.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace zx {
namespace {

// Exercises the shapefile reader, the point shapefile writer, dBase table access, code page
// conversion and .prj reading. It works against fixture files in the directory the build passes as
// ZX_TEST_DATA_DIR, and against GDAL's ogrinfo and gdalsrsinfo run as shell commands. Reader tests
// load fixtures and byte-patched copies of them, and every kind of damage must leave no shapes.
// Export tests write two fixed records through a fixture. They then check the bytes by the
// shapefile layout and read them back with GDAL and with the program's own ShpFile and DbfTable.
// Text literals here are Windows-1250 bytes, which is why ogrinfo's UTF-8 output is converted
// before it is searched.
const std::filesystem::path kData = ZX_TEST_DATA_DIR;

// The fixture has four records, and the second is a null shape. Doubles written by GDAL are
// compared exactly, since they are stored as 8-byte reals.
TEST(ShapefileReader, ReadsGdalPointsKeepingNullShapesInPlace)
{
    ShpFile file;
    ASSERT_EQ(ReadShapefile(kData / "points.shp", file), ShpReadResult::Read);
    EXPECT_EQ(file.shapeType, kShpTypePoint);
    EXPECT_FALSE(file.HasLines());
    ASSERT_EQ(file.shapes.size(), 4u);
    EXPECT_EQ(file.shapes[0].points.size(), 1u);
    EXPECT_DOUBLE_EQ(file.shapes[0].points[0].x, -742000.25);
    EXPECT_DOUBLE_EQ(file.shapes[0].points[0].y, -1044000.5);
    EXPECT_EQ(file.shapes[1].PartCount(), 0);  // the null shape: record 2 keeps table row 2
    EXPECT_DOUBLE_EQ(file.shapes[3].points[0].x, -750000.0);
}

// Multi-part geometry comes back as parts of one shape. In the lines fixture the first shape holds
// 3 and 2 points in two parts. In the polygons fixture one shape has two parts of 5 and 4 points.
TEST(ShapefileReader, ReadsPartsOfLinesAndMultiPartPolygons)
{
    ShpFile lines;
    ASSERT_EQ(ReadShapefile(kData / "lines.shp", lines), ShpReadResult::Read);
    EXPECT_TRUE(lines.HasLines());
    ASSERT_EQ(lines.shapes.size(), 2u);
    ASSERT_EQ(lines.shapes[0].PartCount(), 2);
    EXPECT_EQ(lines.shapes[0].Part(0).size(), 3u);
    EXPECT_EQ(lines.shapes[0].Part(1).size(), 2u);
    EXPECT_DOUBLE_EQ(lines.shapes[0].Part(1)[1].x, -741100.0);
    EXPECT_EQ(lines.shapes[1].Part(0).size(), 2u);

    ShpFile polygons;
    ASSERT_EQ(ReadShapefile(kData / "polygons.shp", polygons), ShpReadResult::Read);
    EXPECT_EQ(polygons.shapeType, kShpTypePolygon);
    ASSERT_EQ(polygons.shapes.size(), 1u);
    ASSERT_EQ(polygons.shapes[0].PartCount(), 2);
    EXPECT_EQ(polygons.shapes[0].Part(0).size(), 5u);
    EXPECT_EQ(polygons.shapes[0].Part(1).size(), 4u);
}

// A damaged file gives nothing at all, whatever part of it is bad.
TEST(ShapefileReader, RefusesDamagedFiles)
{
    const std::string points = test::ReadFileBytes(kData / "points.shp");
    const std::string lines = test::ReadFileBytes(kData / "lines.shp");
    ASSERT_FALSE(points.empty());
    ASSERT_FALSE(lines.empty());
    // Takes the bytes by value so every case patches a fresh copy. Replacing with text of the same
    // length overwrites in place, so every later offset stays valid.
    auto patched = [](std::string bytes, std::size_t at, std::string with) {
        bytes.replace(at, with.size(), with);
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
        ShpReadResult expected;
    };
    // Offsets follow the shapefile layout. 32 is the header's shape type, the first record header
    // starts at 100 with its content length at 104, and 60 bytes is short of the 100-byte header.
    // In a polyline record, 100+8 is the shape type, +36 the part count, +40 the point count and
    // +48 the start index of the second part. Header faults give NotShapefile and record faults
    // give Damaged.
    const Case cases[] = {
        {"file code", patched(points, 0, std::string("\0\0\x27\x0B", 4)), ShpReadResult::NotShapefile},
        {"PointZ type", patched(points, 32, std::string("\x0B\0\0\0", 4)), ShpReadResult::NotShapefile},
        {"header only half there", points.substr(0, 60), ShpReadResult::NotShapefile},
        {"truncated last record", points.substr(0, points.size() - 6), ShpReadResult::Damaged},
        {"record longer than the file", patched(points, 104, std::string("\0\0\x10\0", 4)), ShpReadResult::Damaged},
        {"point record too short", patched(points, 104, std::string("\0\0\0\x02", 4)), ShpReadResult::Damaged},
        {"points beyond the record", patched(lines, 100 + 8 + 40, std::string("\x40\0\0\0", 4)), ShpReadResult::Damaged},
        {"parts beyond the record", patched(lines, 100 + 8 + 36, std::string("\0\x10\0\0", 4)), ShpReadResult::Damaged},
        {"negative point count", patched(lines, 100 + 8 + 40, std::string("\xFF\xFF\xFF\xFF", 4)), ShpReadResult::Damaged},
        {"part start beyond the points", patched(lines, 100 + 8 + 48, std::string("\x09\0\0\0", 4)), ShpReadResult::Damaged},
        {"record of another type", patched(lines, 100 + 8, std::string("\x05\0\0\0", 4)), ShpReadResult::Damaged},
    };
    for (const Case& c : cases) {
        ShpFile file;
        // The in-memory overload is used, so no file has to be written for each case.
        const std::vector<unsigned char> bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(ReadShapefile(bytes, file), c.expected) << c.what;
        // A failed read leaves nothing, even when the records before the damaged one were good.
        EXPECT_TRUE(file.shapes.empty()) << c.what;
    }
}

// The second record has a one-character name and a 60-character description. That is longer than
// the 50 characters the export keeps.
std::vector<ShpExportRecord> TwoPoints()
{
    return {{1000000.0L, 700000.0L, 312.5L, "Kříž u cesty", "žluťoučký kůň"},
            {1050000.0L, 710000.0L, 1602.0L, "2", std::string(60, 'p')}};
}

// Item i of the list goes to slot i+1, so the two points sit at 1 and 2, matching the count 2
// given to the writer.
void Fill(OneBasedArray<ShpExportRecord, kComputedPointCapacity>& records, const std::vector<ShpExportRecord>& points)
{
    for (std::size_t i = 0; i < points.size(); ++i)
        records[i + 1] = points[i];
}

class PointExport : public ::testing::Test {
protected:
    // Each test gets a fresh temporary directory and a heap-allocated array holding the two
    // records.
    void SetUp() override
    {
        records = std::make_unique<OneBasedArray<ShpExportRecord, kComputedPointCapacity>>();
        Fill(*records, TwoPoints());
    }
    test::TempDir dir;
    std::unique_ptr<OneBasedArray<ShpExportRecord, kComputedPointCapacity>> records;
};

TEST_F(PointExport, WritesTheBytesOfMainFileAndIndex)
{
    ASSERT_EQ(WritePointShapefile(dir.file("body.shp"), *records, 2), ShapeWriteResult::Written);
    const std::string shp = test::ReadFileBytes(dir.file("body.SHP"));
    const std::string shx = test::ReadFileBytes(dir.file("body.SHX"));
    // Sizes follow the shapefile layout. A point record is an 8-byte header plus 20 bytes of
    // content (a type and two doubles). So .shp is 100 + 2×28 = 156 bytes and .shx is 100 + 2×8 =
    // 116.
    ASSERT_EQ(shp.size(), 156u);
    ASSERT_EQ(shx.size(), 116u);
    auto be = [](const std::string& b, std::size_t at) {
        return ReadInt32BigEndian(reinterpret_cast<const unsigned char*>(b.data()) + at);
    };
    auto real = [](const std::string& b, std::size_t at) {
        double value;
        std::memcpy(&value, b.data() + at, 8);
        return value;
    };
    // 9994 is the shapefile file code. The header file lengths count 16-bit words: 156/2 = 78 and
    // 116/2 = 58. The record (1000000, 700000) is stored as x = -700000, y = -1000000. So the
    // second record value becomes negative x and the first becomes negative y, and the extent
    // spans both records.
    EXPECT_EQ(be(shp, 0), 9994);
    EXPECT_EQ(be(shp, 24), 78);
    EXPECT_EQ(be(shx, 24), 58);
    EXPECT_EQ(real(shp, 36), -710000.0);   // Xmin
    EXPECT_EQ(real(shp, 44), -1050000.0);  // Ymin
    EXPECT_EQ(real(shp, 52), -700000.0);   // Xmax
    EXPECT_EQ(real(shp, 60), -1000000.0);  // Ymax
    // Record 1 has number 1 and content length 10 words. Its x and y follow the 4-byte type, at
    // 112 and 120. Record 2 starts at 128, so its coordinates sit at 140 and 148.
    EXPECT_EQ(be(shp, 100), 1);
    EXPECT_EQ(be(shp, 104), 10);
    EXPECT_EQ(real(shp, 112), -700000.0);
    EXPECT_EQ(real(shp, 120), -1000000.0);
    EXPECT_EQ(real(shp, 140), -710000.0);
    EXPECT_EQ(real(shp, 148), -1050000.0);
    // Index entries count 16-bit words. Byte 100 is word 50 and byte 128 is word 64, each followed
    // by the content length of 10.
    EXPECT_EQ(be(shx, 100), 50);
    EXPECT_EQ(be(shx, 108), 64);
    EXPECT_EQ(be(shx, 112), 10);
    // Both headers carry the same bounding box bytes, 36 up to 68.
    EXPECT_EQ(std::string(shp.begin() + 36, shp.begin() + 68), std::string(shx.begin() + 36, shx.begin() + 68));

    const std::string dbf = test::ReadFileBytes(dir.file("body.DBF"));
    ASSERT_GT(dbf.size(), 30u);
    // Byte 29 of the dBase header is the language driver. 31 is the value that the .cpg test maps
    // as LDID/31 to page 852, so the table declares its texts as page 852.
    EXPECT_EQ(static_cast<unsigned char>(dbf[29]), 31);
    // No other file beside the four.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 4);
}

TEST_F(PointExport, ChosenNameWithOrWithoutExtensionGivesTheSameThreeFiles)
{
    // With the lowercase extension or without one, the same base yields four names with uppercase
    // extensions, in the order SHP, SHX, DBF, PRJ.
    for (const char* chosen : {"body.shp", "body"}) {
        const auto names = ShapeFileNames(dir.file(chosen));
        EXPECT_EQ(names[0], dir.file("body.SHP"));
        EXPECT_EQ(names[1], dir.file("body.SHX"));
        EXPECT_EQ(names[2], dir.file("body.DBF"));
        EXPECT_EQ(names[3], dir.file("body.PRJ"));
    }
}

TEST_F(PointExport, GdalReadsFieldsCzechNamesAndExtent)
{
    ASSERT_EQ(WritePointShapefile(dir.file("body"), *records, 2), ShapeWriteResult::Written);
    // ogrinfo answers in UTF-8.
    const std::string info = Utf8ToCp1250(test::CommandOutput("ogrinfo -ro -al " + dir.file("body.SHP").string() + " 2>&1"));
    // GDAL reports the declared field types and widths, and Real values show three decimals: 312.5
    // prints as 312.500. The point line is record 2, the negated and swapped (1050000, 710000).
    for (const char* expected :
         {"Feature Count: 2", "Extent: (-710000.000000, -1050000.000000) - (-700000.000000, -1000000.000000)",
          "NAZEV: String (100.0)", "X-JTSK: Real (12.3)", "Y-JTSK: Real (12.3)", "NV: Real (9.3)",
          "POPIS: String (100.0)", "NAZEV (String) = Kříž u cesty",
          "POPIS (String) = žluťoučký kůň", "X-JTSK (Real) = 1050000.000", "NV (Real) = 312.500",
          "POINT (-710000 -1050000)"}) {
        EXPECT_NE(info.find(expected), std::string::npos) << expected << "\n" << info;
    }
    // The description is cut to 50 characters.
    EXPECT_NE(info.find("POPIS (String) = " + std::string(50, 'p') + "\n"), std::string::npos) << info;
}

TEST_F(PointExport, GdalNamesTheSystemFromThePrj)
{
    ASSERT_EQ(WritePointShapefile(dir.file("body"), *records, 2), ShapeWriteResult::Written);
    const std::string info = test::CommandOutput("ogrinfo -ro -so -al " + dir.file("body.SHP").string() + " 2>&1");
    EXPECT_NE(info.find("S-JTSK"), std::string::npos) << info;
    EXPECT_NE(info.find("Krovak"), std::string::npos) << info;
    // gdalsrsinfo -e prints the EPSG code it matches for the written .prj; 5514 is S-JTSK / Krovak
    // East North.
    const std::string epsg = test::CommandOutput("gdalsrsinfo -e " + dir.file("body.PRJ").string() + " 2>&1");
    EXPECT_NE(epsg.find("EPSG:5514"), std::string::npos) << epsg;
    // And the program's own reader takes its own file.
    EXPECT_EQ(DescribePrj(test::ReadFileBytes(dir.file("body.PRJ"))).System, PrjSystem::Krovak);
}

TEST_F(PointExport, ReaderGetsBackCoordinatesNamesAndHeights)
{
    ASSERT_EQ(WritePointShapefile(dir.file("body"), *records, 2), ShapeWriteResult::Written);
    ShpFile file;
    ASSERT_EQ(ReadShapefile(dir.file("body.SHP"), file), ShpReadResult::Read);
    ASSERT_EQ(file.shapes.size(), 2u);
    // Shape index 1 is the second record, stored as x = -710000, y = -1050000.
    EXPECT_EQ(-file.shapes[1].points[0].x, 710000.0);
    EXPECT_EQ(-file.shapes[1].points[0].y, 1050000.0);

    DbfTable table;
    // The fields come in the order NAZEV, X-JTSK, Y-JTSK, NV, POPIS. Value reads a field by index
    // in the current record, which is the first one right after Open. The stored page-852 texts
    // come back as Windows-1250.
    ASSERT_EQ(table.Open(dir.file("body.DBF"), true), DbfOpenResult::Opened);
    ASSERT_EQ(table.FieldCount(), 5);
    EXPECT_EQ(table.FieldName(1), "X-JTSK");
    EXPECT_EQ(table.Value(0), "Kříž u cesty");
    EXPECT_EQ(table.Value(4), "žluťoučký kůň");
    EXPECT_EQ(table.Value(3), "312.500");
    table.Next();
    EXPECT_EQ(table.Value(2), "710000.000");
    EXPECT_EQ(table.Value(3), "1602.000");
    // Untranslated, the stored page-852 bytes come back.
    table.SetTranslation(false);
    table.First();
    EXPECT_EQ(table.Value(0), Cp1250ToCp852("Kříž u cesty"));
}

TEST_F(PointExport, AnyReadOnlyFileOfTheThreeLeavesAllOldFilesAlone)
{
    // Three existing files holding "old" are prepared, and one of them is marked read-only in each
    // round. The writer must report ReadOnly and leave all three unchanged, not just the locked
    // one.
    for (const char* extension : {".SHP", ".SHX", ".DBF"}) {
        test::TempDir folder;
        for (const char* e : {".SHP", ".SHX", ".DBF"})
            test::WriteFileBytes(folder.file(std::string("body") + e), "old");
        ASSERT_TRUE(platform::SetReadOnly(folder.file(std::string("body") + extension), true));
        EXPECT_EQ(WritePointShapefile(folder.file("body.shp"), *records, 2), ShapeWriteResult::ReadOnly) << extension;
        for (const char* e : {".SHP", ".SHX", ".DBF"})
            EXPECT_EQ(test::ReadFileBytes(folder.file(std::string("body") + e)), "old") << extension << e;
        // The read-only flag is cleared again before the folder is destroyed at the end of the
        // round.
        platform::SetReadOnly(folder.file(std::string("body") + extension), false);
    }
}

TEST(DbfAccess, TranslatesOnlyTablesThatDeclarePage852)
{
    DbfTable table;
    // points.dbf declares the Czech DOS driver, so its texts are translated. points1250.dbf has
    // driver 0, so its bytes come back as stored.
    ASSERT_EQ(table.Open(kData / "points.dbf", true), DbfOpenResult::Opened);
    EXPECT_EQ(table.RecordCount(), 4);
    ASSERT_EQ(table.FieldCount(), 3);
    EXPECT_EQ(table.FieldName(0), "JMENO");
    EXPECT_EQ(table.Value(0), "Kříž");
    EXPECT_EQ(table.Value(2), "žluťoučký kůň");
    // MoveBy(2) from the first record lands on the third. MoveBy(10) is clamped to the fourth and
    // last. Next past it sets Eof, and Value then gives an empty string.
    table.MoveBy(2);
    EXPECT_EQ(table.Value(0), "Šumava");
    table.MoveBy(10);  // stops at the last record
    EXPECT_EQ(table.Value(0), "Říp");
    table.Next();
    EXPECT_TRUE(table.Eof());
    EXPECT_EQ(table.Value(0), "");

    DbfTable raw;
    ASSERT_EQ(raw.Open(kData / "points1250.dbf", true), DbfOpenResult::Opened);
    EXPECT_EQ(raw.Value(0), "Kříž");  // Windows-1250 bytes, taken unchanged
    EXPECT_EQ(ReadDbfLanguageDriver(kData / "points.dbf"), kDbfDriverCzechDos);
    EXPECT_EQ(ReadDbfLanguageDriver(kData / "points1250.dbf"), 0);
}

TEST(DbfAccess, RefusesDamagedTables)
{
    const std::string good = test::ReadFileBytes(kData / "points.dbf");
    ASSERT_FALSE(good.empty());
    auto patched = [&](std::size_t at, std::string with) {
        std::string bytes = good;
        bytes.replace(at, with.size(), with);
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The patches hit the well-known dBase header fields: 4 is the record count, 8 the header
    // length and 10 the record length. Each patch claims a size the file cannot hold, and 20 bytes
    // is less than the full header.
    const Case cases[] = {
        {"records beyond the file", patched(4, std::string("\x40\0\0\0", 4))},
        {"cut inside the records", good.substr(0, good.size() - 40)},
        {"header longer than the file", patched(8, std::string("\xFF\x7F", 2))},
        {"fields wider than the record", patched(10, std::string("\x10\0", 2))},
        {"only a header start", good.substr(0, 20)},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        test::WriteFileBytes(dir.file("t.dbf"), c.bytes);
        DbfTable table;
        EXPECT_EQ(table.Open(dir.file("t.dbf"), true), DbfOpenResult::Damaged) << c.what;
        // A damaged table leaves the object closed rather than half open.
        EXPECT_FALSE(table.IsOpen()) << c.what;
    }
    DbfTable missing;
    // A file that is not there gives CannotOpen, kept apart from Damaged.
    EXPECT_EQ(missing.Open(dir.file("none.dbf"), true), DbfOpenResult::CannotOpen);
}

TEST(DosCodePage, CzechLettersSurviveBothWays)
{
    const std::string czech = "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž";
    // Every Czech accented letter, upper and lower case, maps to page 852 and back unchanged.
    EXPECT_EQ(Cp852ToCp1250(Cp1250ToCp852(czech)), czech);
    EXPECT_EQ(Cp1250ToCp852("Ř"), "\xFC");
    // Page 852 has no typographic dashes and quotes: their nearest ASCII signs, never "?".
    EXPECT_EQ(Cp1250ToCp852("Praha – „Staré“ ‚město‘ … ‰"), "Praha - \"Star\x82\" 'm\xd8sto' . %");
    // A byte that Windows-1250 leaves undefined becomes "?".
    EXPECT_EQ(Cp1250ToCp852("\x98"), "?");  // undefined in Windows-1250
}

TEST(Latin2CodePage, CzechAndPolishLetters)
{
    // iconv -f CP1250 -t ISO-8859-2 of the letters where the two pages differ.
    EXPECT_EQ(Latin2ToCp1250("\xA9\xAB\xAE\xB9\xBB\xBE\xA1\xB1\xA6\xB6"), "ŠŤŽšťžĄąŚś");
    EXPECT_EQ(Latin2ToCp1250("P\xF8\xED" "bram"), "Příbram");
}

// The .cpg spellings of GDAL (ogr2ogr -lco ENCODING=...), ArcGIS and QGIS.
TEST(DbfCodePages, CpgSpellings)
{
    const struct {
        const char* text;
        DbfCodePage page;
    } cases[] = {
        {"UTF-8", DbfCodePage::Utf8},       {"utf8\r\n", DbfCodePage::Utf8},     {"\xEF\xBB\xBFUTF-8", DbfCodePage::Utf8},
        {"CP1250", DbfCodePage::Cp1250},    {"1250", DbfCodePage::Cp1250},        {"ANSI 1250", DbfCodePage::Cp1250},
        {"windows-1250", DbfCodePage::Cp1250}, {"LDID/200", DbfCodePage::Cp1250},
        {"852", DbfCodePage::Dos852},       {"OEM 852", DbfCodePage::Dos852},     {"CP852", DbfCodePage::Dos852},
        {"LDID/31", DbfCodePage::Dos852},   {"ISO-8859-2", DbfCodePage::Latin2},  {"88592", DbfCodePage::Latin2},
        {"ISO 88592", DbfCodePage::Latin2},
        {"1252", DbfCodePage::Unknown},     {"", DbfCodePage::Unknown},           {"UTF-16", DbfCodePage::Unknown},
        {"LDID/87", DbfCodePage::Unknown},
    };
    // CodePageOfCpg ignores case, a leading UTF-8 byte order mark and a trailing CR LF, and it
    // also takes LDID/n forms. Any other page, and empty text, give Unknown.
    for (const auto& c : cases)
        EXPECT_EQ(CodePageOfCpg(c.text), c.page) << c.text;
}

TEST(DbfCodePages, CpgBesideTheTableDecidesItsTexts)
{
    test::TempDir dir;
    for (const char* extension : {".shp", ".shx", ".dbf"})
        std::filesystem::copy_file(kData / (std::string("foreign/jtsk_utf8") + extension), dir.file(std::string("t") + extension));
    DbfTable table;
    ASSERT_EQ(table.Open(dir.file("t.dbf"), false), DbfOpenResult::Opened);
    EXPECT_EQ(table.Value(0), Cp1250ToUtf8("Sněžka 1"));  // no .cpg: the bytes as stored
    test::WriteFileBytes(dir.file("t.CPG"), "UTF-8");
    ASSERT_EQ(table.Open(dir.file("t.dbf"), false), DbfOpenResult::Opened);
    EXPECT_EQ(table.Value(0), "Sněžka 1");
    // Two Next calls reach the third record. Its en dash exists in Windows-1250, so it survives
    // the conversion.
    table.Next();
    table.Next();
    EXPECT_EQ(table.Value(0), "Praha – centrum");
}

TEST(PrjFiles, SystemsAndTheirNames)
{
    const struct {
        const char* wkt;
        PrjSystem system;
        const char* name;
    } cases[] = {
        // ESRI WKT as ogr2ogr writes it.
        {"GEOGCS[\"GCS_WGS_1984\",DATUM[\"D_WGS_1984\",SPHEROID[\"WGS_1984\",6378137.0,298.257223563]]]",
         PrjSystem::Geographic, "GCS_WGS_1984"},
        {"PROJCS[\"S-JTSK_Krovak_East_North\",GEOGCS[\"GCS_S_JTSK\"],PROJECTION[\"Krovak\"],UNIT[\"Meter\",1.0]]",
         PrjSystem::Krovak, "S-JTSK_Krovak_East_North"},
        {"PROJCS[\"WGS 84 / UTM zone 33N\",GEOGCS[\"WGS 84\"],PROJECTION[\"Transverse_Mercator\"]]",
         PrjSystem::OtherProjection, "WGS 84 / UTM zone 33N"},
        // ISO 19162 (WKT 2), across lines.
        {"PROJCRS[\"S-JTSK / Krovak East North\",\n  BASEGEOGCRS[\"S-JTSK\"],\n  CONVERSION[\"Krovak East North (orientated)\",\n"
         "    METHOD[\"Krovak (North Orientated)\"]]]",
         PrjSystem::Krovak, "S-JTSK / Krovak East North"},
        {"GEOGCRS[\"ETRS89\",\n DATUM[\"European Terrestrial Reference System 1989\"]]", PrjSystem::Geographic, "ETRS89"},
        {"PROJCRS [ \"ETRS89 / LAEA Europe\", METHOD[\"Lambert Azimuthal Equal Area\"]]", PrjSystem::OtherProjection,
         "ETRS89 / LAEA Europe"},
        // Nothing to judge by: the file is read as S-JTSK, as without a .prj.
        {"", PrjSystem::Unknown, ""},
        {"LOCAL_CS[\"site grid\"]", PrjSystem::Unknown, ""},
        {"PROJCS[", PrjSystem::OtherProjection, ""},
    };
    // Both ESRI WKT and WKT 2, spread over lines or spaced around the bracket, give a Krovak,
    // geographic or other-projection class plus the first quoted name. Text with no known keyword
    // gives Unknown. A cut-off "PROJCS[" still counts as a projection, with an empty name.
    for (const auto& c : cases) {
        const PrjDescription d = DescribePrj(c.wkt);
        EXPECT_EQ(d.System, c.system) << c.wkt;
        EXPECT_EQ(d.Name, c.name) << c.wkt;
    }
    // For a system other than Krovak, the message quotes the system name and appends the given
    // tail. For Krovak it is empty.
    EXPECT_EQ(ForeignSystemMessage({PrjSystem::OtherProjection, "WGS 84 / UTM zone 33N"}, "nebyl převeden žádný bod"),
              "Vstupní soubor SHP je podle souboru PRJ v systému \"WGS 84 / UTM zone 33N\", ne v S-JTSK (Křovák); nebyl "
              "převeden žádný bod");
    EXPECT_EQ(ForeignSystemMessage({PrjSystem::Krovak, "x"}, "nebyl převeden žádný bod"), "");
}

} // namespace
} // namespace zx
