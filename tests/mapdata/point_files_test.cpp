// The point files of the user map: each format read from a small file as
// its list, the records that must be skipped, and damaged or foreign files.
#include "tests/mapdata/store_fixture.h"

#include "core/text_conversion.h"
#include "core/whole_file.h"
#include "mapdata/point_files.h"
#include "tests/support/temp_dir.h"

#include <cmath>
#include <fstream>
#include <string>

namespace zx::test {
namespace {

const std::filesystem::path kData = ZX_TEST_DATA_DIR;

std::string Utf8(std::string_view cp1250) { return Cp1250ToUtf8(cp1250); }

std::string Le32(std::uint32_t v)
{
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
            static_cast<char>((v >> 24) & 0xFF)};
}

// An OV2 point record of type 2 or 3.
std::string Ov2Point(int type, double lat, double lon, const std::string& name, const std::string& description = "")
{
    std::string texts = name + '\0';
    if (type == 3)
        texts += description + '\0';
    std::string r(1, static_cast<char>(type));
    r += Le32(static_cast<std::uint32_t>(13 + texts.size()));
    r += Le32(static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(lon * 100000))));
    r += Le32(static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(lat * 100000))));
    return r + texts;
}

struct Expected {
    const char* name;
    long double latitude, longitude, height;
    const char* description;
};

// The four points of points.csv inside the republic, as every fixture made
// from it must give them (Vídeň lies outside).
const Expected kListed[] = {
    {"Sněžka", 50.7360278L, 15.7397500L, 1603.0L, "Nejvyšší hora & Krkonoše"},
    {"Říp", 50.3866667L, 14.3013889L, 456.0L, "Hora Říp"},
    {"Ještěd", 50.7325000L, 14.9847222L, 1012.0L, "Vysílač"},
    {"Praha", 50.0870000L, 14.4210000L, 0.0L, "bez výšky"},
};

PointFileContent ReadFixture(const char* file)
{
    PointFileContent content;
    std::string message;
    EXPECT_TRUE(ReadPointFile(kData / file, PointFileFormatOf(file), content, message)) << message;
    return content;
}

TEST(PointFiles, GpsbabelFixturesReadAsTheirList)
{
    // LOC keeps no height; OziExplorer keeps feet, written by gpsbabel from the metres of the list.
    for (const char* file : {"points.loc", "points.wpt", "points_utf8.wpt"}) {
        SCOPED_TRACE(file);
        const PointFileContent content = ReadFixture(file);
        ASSERT_EQ(content.Points.size(), 5u);
        EXPECT_FALSE(UsablePoint(content.Points[4]));
        const bool loc = std::string(file) == "points.loc";
        for (std::size_t i = 0; i < 4; ++i) {
            const FilePoint& p = content.Points[i];
            const Expected& e = kListed[i];
            EXPECT_TRUE(UsablePoint(p));
            EXPECT_NEAR(static_cast<double>(p.Latitude), static_cast<double>(e.latitude), 1e-6);
            EXPECT_NEAR(static_cast<double>(p.Longitude), static_cast<double>(e.longitude), 1e-6);
            EXPECT_EQ(p.Description, e.description);
            // Feet written whole: the metres come back within half a foot.
            EXPECT_NEAR(static_cast<double>(p.Height), loc ? 0.0 : static_cast<double>(e.height), 0.16);
            EXPECT_EQ(p.Name, e.name);
        }
    }
}

// names.csv as Python's ElementTree writes it: a single-quoted declaration
// naming the page, characters the page lacks as references ("&#241;" for ñ,
// "&#216;" for Ø), which Windows-1250 lacks too.
TEST(PointFiles, ElementTreeFixturesReadInTheirDeclaredPage)
{
    const char* names[] = {"Sněžka", "PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ", "Příliš žluťoučký kůň", "Hospoda Pe?a", "Labe u Hřenska"};
    const char* descriptions[] = {"Nejvyšší hora & Krkonoše", "úpěl \"ďábelské\" ódy; <Kóta>, 452", "úpěl ďábelské ódy",
                                  "U ?resundu", "nejnižší bod republiky"};
    for (const char* file : {"names1250.gpx", "names_latin2.gpx", "names1250.loc"}) {
        SCOPED_TRACE(file);
        const PointFileContent content = ReadFixture(file);
        ASSERT_EQ(content.Points.size(), 5u);
        const bool gpx = PointFileFormatOf(file) == PointFileFormat::Gpx;
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(content.Points[i].Name, names[i]);
            EXPECT_TRUE(UsablePoint(content.Points[i]));
            // LOC keeps its description in character data only, which ElementTree does not write.
            if (gpx) {
                EXPECT_EQ(content.Points[i].ExtraDescription, descriptions[i]);
            }
        }
        if (gpx) {
            EXPECT_NEAR(static_cast<double>(content.Points[0].Height), 1603.3, 1e-9);
        }
    }
}

// gpsbabel's UTF-8 GPX saved as Windows-1250 by an editor that kept the
// declaration: read as UTF-8, no letter after a broken sequence is lost.
TEST(PointFiles, MislabelledWindows1250KeepsEveryLetter)
{
    PointFileContent content;
    std::string message;
    ASSERT_TRUE(ReadPointFile(kData / "../../batch/data/text/names_ansi.gpx", PointFileFormat::Gpx, content, message));
    ASSERT_EQ(content.Points.size(), 4u);
    EXPECT_EQ(content.Points[0].Name, "Sněžka 1");
    EXPECT_EQ(content.Points[1].Name, "Příbram & spol.");
    EXPECT_EQ(content.Points[2].Name, "Praha – centrum");
    EXPECT_EQ(content.Points[3].Name, "<Kóta> 452");
}

// OziExplorer stores altitudes in feet: they become metres (rounded to the
// centimetre), −777 and a text that is not a number mean no height.
TEST(PointFiles, OziAltitudeFeetBecomeMetres)
{
    const struct {
        const char* altitude;
        long double height;
    } cases[] = {{"350", 106.68L}, {"1000", 304.8L}, {" 5259 ", 1602.94L}, {"-777", 0.0L}, {"x", 0.0L}, {"", 0.0L},
                 {"-10", -3.05L}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.altitude);
        const std::string text = std::string("OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\n"
                                             "Reserved 3\r\n1,A,50.1,14.5,,0,1,3,0,65535,popis,0,0,0,") +
                                 c.altitude + ",6,0,17\r\n";
        PointFileContent content;
        ASSERT_TRUE(ReadOziWptPoints(text, content));
        ASSERT_EQ(content.Points.size(), 1u);
        EXPECT_EQ(content.Points[0].Height, c.height);
    }
}

TEST(PointFiles, Ov2FromGpsbabelWithItsSkipperRecord)
{
    const PointFileContent content = ReadFixture("points.ov2");
    ASSERT_EQ(content.Points.size(), 3u);
    EXPECT_TRUE(content.Damage.empty());
    EXPECT_EQ(content.Points[0].Name, "Nejvyšší hora & Krkonoše");
    EXPECT_NEAR(static_cast<double>(content.Points[0].Latitude), 50.73603, 1e-9);
    EXPECT_NEAR(static_cast<double>(content.Points[0].Longitude), 15.73975, 1e-9);
    EXPECT_TRUE(UsablePoint(content.Points[1]));
    EXPECT_FALSE(UsablePoint(content.Points[2]));
}

TEST(PointFiles, Ov2RecordKinds)
{
    // A deleted record between two points, then a type-2 point after a type-3 one.
    const std::string deleted = std::string(1, '\0') + Le32(9) + "xxxx";
    std::string bytes = Ov2Point(3, 50.1, 14.5, "A", "popis A") + deleted + Ov2Point(2, 50.2, 14.6, "B");
    PointFileContent content;
    ReadOv2Points(bytes, content);
    ASSERT_EQ(content.Points.size(), 2u);
    EXPECT_EQ(content.Points[0].Description, "popis A");
    EXPECT_EQ(content.Points[1].Name, "B");
    EXPECT_EQ(content.Points[1].Description, "");
    EXPECT_TRUE(content.Damage.empty());
}

TEST(PointFiles, Ov2TextsInUtf8OrTheDevicesCodePage)
{
    struct Case {
        const char* what;
        std::string name, description;
    };
    const Case cases[] = {
        {"UTF-8", Utf8("Říp"), Utf8("Hora – Říp")},
        {"Windows-1250", "Říp", "Hora – Říp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PointFileContent content;
        ReadOv2Points(Ov2Point(3, 50.38, 14.30, c.name, c.description) + Ov2Point(2, 50.1, 14.5, "A"), content);
        ASSERT_EQ(content.Points.size(), 2u);
        EXPECT_EQ(content.Points[0].Name, "Říp");
        EXPECT_EQ(content.Points[0].Description, "Hora – Říp");
        EXPECT_EQ(content.Points[1].Name, "A");
    }
}

TEST(PointFiles, DamagedOv2KeepsWhatCameBefore)
{
    const std::string good = Ov2Point(2, 50.1, 14.5, "A");
    struct Case {
        const char* what;
        std::string tail;
    };
    const Case cases[] = {
        {"length 0 would loop", std::string(1, '\2') + Le32(0) + std::string(8, '\0')},
        {"length past the end", std::string(1, '\2') + Le32(400) + std::string(12, 'x')},
        {"unknown record type", std::string(1, '\7') + std::string(20, 'x')},
        {"name without its zero", std::string(1, '\2') + Le32(16) + std::string(8, '\0') + "abc"},
        {"cut in the header", std::string(1, '\3') + "\x20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PointFileContent content;
        ReadOv2Points(good + c.tail, content);
        ASSERT_EQ(content.Points.size(), 1u);
        EXPECT_EQ(content.Points[0].Name, "A");
        EXPECT_NE(content.Damage.find("poškozen"), std::string::npos);
    }
}

TEST(PointFiles, LocEncodingAndHeader)
{
    const std::string body = "<waypoint><name id=\"" + Utf8("Říp") + "\"><![CDATA[" + Utf8("Hora Říp") +
                             "]]></name><coord lat=\"50.38\" lon=\"14.30\"/></waypoint></loc>";
    // A byte-order mark makes it UTF-8 whatever line 2 declares.
    PointFileContent bom;
    ASSERT_TRUE(ReadLocPoints("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<loc encoding=\"windows-1250\">\n" + body, bom));
    ASSERT_EQ(bom.Points.size(), 1u);
    EXPECT_EQ(bom.Points[0].Name, "Říp");
    EXPECT_EQ(bom.Points[0].Description, "Hora Říp");
    // Declared Windows-1250: taken byte for byte.
    PointFileContent cp;
    ASSERT_TRUE(ReadLocPoints("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<loc>\n<waypoint><name id=\"Říp\">"
                              "</name><coord lat=\"50.38\" lon=\"14.30\"/></waypoint></loc>",
                              cp));
    EXPECT_EQ(cp.Points[0].Name, "Říp");
    PointFileContent none;
    EXPECT_FALSE(ReadLocPoints("<?xml version=\"1.0\"?>\n<gpx>\n" + body, none));
    EXPECT_TRUE(none.Points.empty());
}

TEST(PointFiles, ElementsWithoutCoordinatesAreSkippedNotGivenThePrevious)
{
    PointFileContent loc;
    ASSERT_TRUE(ReadLocPoints("<loc>\n<waypoint><name id=\"A\"></name><coord lat=\"50.1\" lon=\"14.5\"/></waypoint>\n"
                              "<waypoint><name id=\"B\"></name></waypoint>\n</loc>",
                              loc));
    ASSERT_EQ(loc.Points.size(), 2u);
    EXPECT_FALSE(loc.Points[1].CoordinatesRead);

    PointFileContent gpx;
    ASSERT_TRUE(ReadGpxPoints("<?xml version=\"1.0\"?>\n<gpx>\n<wpt lat=\"50.1\" lon=\"14.5\"><name>A</name></wpt>\n"
                              "<wpt><name>B</name></wpt>\n</gpx>",
                              gpx));
    ASSERT_EQ(gpx.Points.size(), 2u);
    EXPECT_FALSE(gpx.Points[1].CoordinatesRead);
}

TEST(PointFiles, OziFields)
{
    const std::string text = "OziExplorer Waypoint File Version 1.1\nWGS 84\nReserved 2\nReserved 3\n"
                             "1,Bod\xD1 jedna,50.1,14.5,,0,1,3,0,65535,popis\xD1 dva,0,0,0,-777,6,0,17\n"
                             "2,Kopec,50.2,14.6,,0,1,3,0,65535,,0,0,0,350,6,0,17\n"
                             "3,Mimo,50.2,11.99999,,0,1,3,0,65535,,0,0,0,0,6,0,17\n"
                             "4,Roh,51.2,12,,0,1,3,0,65535,,0,0,0,xx,6,0,17\n";
    PointFileContent c;
    ASSERT_TRUE(ReadOziWptPoints(text, c));
    ASSERT_EQ(c.Points.size(), 4u);
    EXPECT_EQ(c.Points[0].Name, "Bod, jedna");
    EXPECT_EQ(c.Points[0].Description, "popis, dva");
    EXPECT_EQ(c.Points[0].Height, 0.0L);
    EXPECT_NEAR(static_cast<double>(c.Points[1].Height), 106.68, 1e-9);  // 350 ft
    EXPECT_FALSE(UsablePoint(c.Points[2]));
    EXPECT_TRUE(UsablePoint(c.Points[3]));  // the box's corner is inside
    EXPECT_EQ(c.Points[3].Height, 0.0L);
    PointFileContent refused;
    EXPECT_FALSE(ReadOziWptPoints("Waypoints\n1,A,50,14\n", refused));
}

TEST(PointFiles, GpxTexts)
{
    const std::string longText(120, 'd');
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx>\n"
                             "<wpt lat=\"50.1\" lon=\"14.5\"><ele>321.5</ele><name>" + Utf8("Kříž &amp; spol.") +
                             "</name><cmt>" + longText + "</cmt><desc>" + Utf8("doplněk") + "</desc></wpt>\n"
                             "<wpt lat=\"50.2\" lon=\"14.6\"/>\n"
                             "<wpt lat=\"50.3\" lon=\"14.7\"><ele>nic</ele></wpt>\n</gpx>\n";
    PointFileContent c;
    ASSERT_TRUE(ReadGpxPoints(text, c));
    ASSERT_EQ(c.Points.size(), 3u);
    EXPECT_EQ(c.Points[0].Name, "Kříž & spol.");
    EXPECT_EQ(c.Points[0].Description, longText.substr(0, 100));
    EXPECT_EQ(c.Points[0].ExtraDescription, "doplněk");
    EXPECT_EQ(c.Points[0].Height, 321.5L);
    EXPECT_TRUE(c.Points[1].CoordinatesRead);
    EXPECT_EQ(c.Points[2].Height, 0.0L);

    // The same file on one line reads the same; the self-closed point takes no other's name.
    std::string oneLine = text;
    std::erase(oneLine, '\n');
    PointFileContent single;
    ASSERT_TRUE(ReadGpxPoints(oneLine, single));
    ASSERT_EQ(single.Points.size(), 3u);
    EXPECT_EQ(single.Points[1].Name, "");
    EXPECT_EQ(single.Points[0].Name, c.Points[0].Name);

    PointFileContent notGpx;
    EXPECT_FALSE(ReadGpxPoints("<?xml version=\"1.0\"?>\n<kml>\n", notGpx));
}

// A name runs to its closing tag on its line, else to the end of the line
// or the next tag on it; a comment or description likewise, kept to 100
// characters.  No line end ever comes into a text.
TEST(PointFiles, GpxTextsWithoutTheirClosingTagOnTheLine)
{
    const std::string longText(120, 'd');
    struct Case {
        const char* what;
        std::string element;  // between the start tag and the closing tag of the waypoint
        const char *name, *comment, *description;
    };
    const Case cases[] = {
        {"name closed on a later line", "\n<name>" + Utf8("Sněžka") + "\n</name>\n", "Sněžka", "", ""},
        {"name closed on a later line, CR LF", "\r\n<name>" + Utf8("Říp") + "\r\n</name>\r\n", "Říp", "", ""},
        {"name never closed", "\n<name>Ještěd\n<ele>1012</ele>\n", "Ještěd", "", ""},
        {"comment never closed", "\n<name>A</name>\n<cmt>" + longText + "\n", "A", "", ""},
        {"description closed on a later line", "\n<desc>popis\r\nhora</desc>\n", "", "", "popis"},
        {"all on one line, name not closed", "<name>B<cmt>c</cmt><desc>d", "B", "c", "d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PointFileContent content;
        ASSERT_TRUE(ReadGpxPoints("<?xml version=\"1.0\"?>\n<gpx>\n<wpt lat=\"50.1\" lon=\"14.5\">" + c.element +
                                      "</wpt>\n</gpx>\n",
                                  content));
        ASSERT_EQ(content.Points.size(), 1u);
        EXPECT_EQ(content.Points[0].Name, c.name);
        const std::string comment = std::string(c.what) == "comment never closed" ? longText.substr(0, 100) : c.comment;
        EXPECT_EQ(content.Points[0].Description, comment);
        EXPECT_EQ(content.Points[0].ExtraDescription, c.description);
    }
}

TEST(PointFiles, GpxTracks)
{
    // Two track points 1 km apart north-south (GeodSolve -i -E on GRS80:
    // 50 14 50.00899322 14 gives 1000.000 m).
    const std::string track = "<?xml version=\"1.0\"?>\n<gpx>\n<trk><trkseg>\n"
                              "<trkpt lat=\"50\" lon=\"14\"></trkpt>\n<trkpt lat=\"50.00899322\" lon=\"14\"></trkpt>\n"
                              "</trkseg><trkseg>\n<trkpt lat=\"49\" lon=\"15\"></trkpt>\n"
                              "<trkpt lat=\"49.00899322\" lon=\"15\"></trkpt>\n</trkseg></trk>\n</gpx>";
    PointFileContent c;
    ASSERT_TRUE(ReadGpxPoints(track, c));
    EXPECT_TRUE(c.IsTrack);
    ASSERT_EQ(c.Points.size(), 4u);
    // Every consecutive pair, the jump between the segments too (GeodSolve -i
    // -E on GRS80: 1000.308 + 133561.172 + 1000.134 m).
    EXPECT_NEAR(static_cast<double>(TrackLength(c)), 135561.614, 0.01);

    PointFileContent mixed;
    ASSERT_TRUE(ReadGpxPoints("<?xml version=\"1.0\"?>\n<gpx>\n<wpt lat=\"50\" lon=\"14\"/>\n<trk><trkseg>"
                              "<trkpt lat=\"50\" lon=\"14\"/><trkpt lat=\"50.1\" lon=\"14\"/></trkseg></trk></gpx>",
                              mixed));
    EXPECT_FALSE(mixed.IsTrack);
    EXPECT_EQ(mixed.Points.size(), 3u);
}

// A file larger than any point file is refused by its size, without being read
// whole.
TEST(PointFiles, FileLargerThanAnyPointFileIsRefusedByItsSize)
{
    TempDir dir;
    const std::filesystem::path file = dir.file("trasa.gpx");
    for (const std::uintmax_t size : {std::uintmax_t{kPointFileMostBytes} + 1, std::uintmax_t{200'000'000}}) {
        { std::ofstream create(file, std::ios::binary | std::ios::trunc); }
        std::filesystem::resize_file(file, size);
        PointFileContent content;
        std::string message;
        EXPECT_FALSE(ReadPointFile(file, PointFileFormat::Gpx, content, message)) << size;
        EXPECT_EQ(message, "Soubor trasa.gpx je větší než 128 MB, soubor bodů tak velký není");
    }
}

TEST_F(StoreTest, ImportKeepsTheStoreCapacityAndCountsEveryRecord)
{
    PointFileContent content;
    for (int i = 0; i < 12000; ++i) {
        FilePoint p;
        p.Latitude = 49.0L + i * 1e-5L;
        p.Longitude = 15.0L;
        p.CoordinatesRead = true;
        content.Points.push_back(p);
    }
    EXPECT_EQ(ImportFilePoints(*store, content, true), kUserPointCapacity);
    EXPECT_EQ(content.Points.size(), 12000u);
    EXPECT_EQ(Point(1).Name, "1");
    EXPECT_EQ(Point(10000).Name, "10000");
    EXPECT_EQ(store->UserPointOrder[9999], 10000);
}

// A file that brings no point in the republic leaves the user's points and
// says why.
TEST_F(StoreTest, AFileWithoutAUsablePointKeepsTheStore)
{
    ASSERT_EQ(ImportFilePoints(*store, ReadFixture("points.loc"), false), 4);
    FilePoint abroad;
    abroad.Latitude = 48.2082L;  // Vídeň
    abroad.Longitude = 16.3738L;
    abroad.CoordinatesRead = true;
    FilePoint unread;
    struct Case {
        std::vector<FilePoint> points;
        std::string damage;
        const char* message;
    };
    const Case cases[] = {
        {{}, "", "Vstupní soubor neobsahuje žádný bod; body zůstaly"},
        {{}, "Soubor OV2 je poškozen (zkrácený záznam); načteny jsou body před poškozeným záznamem.",
         "Vstupní soubor je poškozen a neobsahuje žádný čitelný bod; body zůstaly"},
        {{abroad}, "",
         "Žádný záznam vstupního souboru (počet záznamů: 1) není bod na území ČR (48.5° až 51.2° s. š., 12° až 19° v. "
         "d.); body zůstaly"},
        {{abroad, unread, abroad}, "",
         "Žádný záznam vstupního souboru (počet záznamů: 3) není bod na území ČR (48.5° až 51.2° s. š., 12° až 19° v. "
         "d.); body zůstaly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        PointFileContent content;
        content.Points = c.points;
        content.Damage = c.damage;
        EXPECT_EQ(NoUsablePointMessage(content, "body zůstaly"), c.message);
        EXPECT_EQ(ImportFilePoints(*store, content, true), 0);
        EXPECT_EQ(store->UserPointCount, 4);
        EXPECT_EQ(Point(1).Name, "Sněžka");
    }
    EXPECT_EQ(NoUsablePointMessage(ReadFixture("points.loc"), "x"), "");
}

TEST_F(StoreTest, ImportedPointsCarryBothSystemsAndTheirTexts)
{
    PointFileContent content = ReadFixture("points.loc");
    ASSERT_EQ(ImportFilePoints(*store, content, false), 4);
    const JTSKUser& snezka = Point(1);
    EXPECT_EQ(snezka.Name, "Sněžka");
    EXPECT_TRUE(snezka.Active);
    // cs2cs -f %.3f EPSG:4258 +to EPSG:5514 of 50.736028 15.739750 gives
    // -640654.665 -983419.279 by PROJ's one-metre Helmert set (no national
    // correction grid): the two agree within it.
    EXPECT_NEAR(static_cast<double>(snezka.Y), 640654.665, 1.0);
    EXPECT_NEAR(static_cast<double>(snezka.X), 983419.279, 1.0);
    EXPECT_EQ(snezka.YText.size(), 10u);
    EXPECT_EQ(snezka.YText.find('.'), 6u);  // "%10.3f"
    EXPECT_EQ(snezka.LatitudeText, "  50° 44' 09.7008\"");
    EXPECT_FALSE(snezka.EtrsLatitudeText.empty());
}

} // namespace
} // namespace zx::test
