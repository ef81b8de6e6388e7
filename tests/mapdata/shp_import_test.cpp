// Shapefiles of tests/batch/data into the store: rings closed by links,
// chains apart, table attributes per record, and the store's capacity.
#include "tests/mapdata/store_fixture.h"

#include "batch/shp_file.h"
#include "mapdata/shp_import.h"

namespace zx::test {
namespace {

const std::filesystem::path kBatchData = std::filesystem::path(ZX_TEST_DATA_DIR) / "../../batch/data";
const std::filesystem::path kShp = std::filesystem::path(ZX_TEST_DATA_DIR) / "shp";

ShpFile Read(const std::filesystem::path& name)
{
    ShpFile file;
    EXPECT_EQ(ReadShapefile(name.is_absolute() ? name : kBatchData / name, file), ShpReadResult::Read);
    return file;
}

TEST_F(StoreTest, PolygonRingsCloseAndStayApart)
{
    int read = 0;
    ImportShpPoints(*store, Read("polygons.shp"), {}, nullptr, read);
    // Rings of 5 and 4 points, each closing point repeating its first.
    ASSERT_EQ(store->UserPointCount, 7);
    EXPECT_EQ(read, 7);
    EXPECT_TRUE(store->BasicLayerHasLines);
    EXPECT_EQ(Link(1).Previous, 4);
    EXPECT_EQ(Link(4).Next, 1);
    EXPECT_EQ(Link(5).Previous, 7);
    EXPECT_EQ(Link(7).Next, 5);
    EXPECT_EQ(Point(5).ShapePart, 2);
    EXPECT_EQ(Point(5).ShapeNumber, 1);
    // -740000 -1040000: Y 740000, X 1040000.
    EXPECT_EQ(Point(1).Y, 740000.0L);
    EXPECT_EQ(Point(1).X, 1040000.0L);
    EXPECT_EQ(Point(1).XText, "1040000.000");
    EXPECT_EQ(Point(3).Name, "3");
}

TEST_F(StoreTest, PolylinePartsAreSeparateChains)
{
    int read = 0;
    ImportShpPoints(*store, Read("lines.shp"), {}, nullptr, read);
    ASSERT_EQ(store->UserPointCount, 7);
    // Part 1: 1-2-3, part 2: 4-5, the second record: 6-7.
    EXPECT_EQ(Link(1).Previous, 0);
    EXPECT_EQ(Link(3).Next, 0);
    EXPECT_EQ(Link(4).Previous, 0);
    EXPECT_EQ(Link(5).Next, 0);
    EXPECT_EQ(Link(6).Next, 7);
    EXPECT_EQ(Point(6).ShapeNumber, 2);
}

TEST_F(StoreTest, TableAttributesPerRecordAndTheHeightRange)
{
    DbfTable table;
    ASSERT_EQ(table.Open(kBatchData / "points1250.dbf", false), DbfOpenResult::Opened);
    ShpAttributeChoice choice;
    choice.wanted = true;
    choice.columns = {1, 3, 2};  // JMENO, POZN, VYSKA
    int read = 0;
    ImportShpPoints(*store, Read("points1250.shp"), choice, &table, read);
    // The null shape and the point with positive coordinates are not taken.
    ASSERT_EQ(store->UserPointCount, 2);
    EXPECT_EQ(read, 2);
    EXPECT_EQ(Point(1).Name, "Kříž");
    EXPECT_EQ(Point(1).Description, "žluťoučký kůň");
    EXPECT_EQ(Point(1).Height, 312.5L);
    EXPECT_EQ(Point(2).Name, "Říp");
    EXPECT_NEAR(static_cast<double>(Point(2).Height), 456.7, 1e-9);
    EXPECT_FALSE(store->BasicLayerHasLines);
}

// ogr2ogr's names.csv in S-JTSK / Krovak East North with its UTF-8 table:
// the republic's highest and lowest ground keep their heights.
TEST_F(StoreTest, HeightsOfTheWholeRepublicAreTaken)
{
    DbfTable table;
    ASSERT_EQ(table.Open(kShp / "jtsk_names.dbf", false), DbfOpenResult::Opened);
    ShpAttributeChoice choice;
    choice.wanted = true;
    choice.columns = {1, 5, 4};  // name, desc, alt
    int read = 0;
    ASSERT_EQ(ImportShpPoints(*store, Read(kShp / "jtsk_names.shp"), choice, &table, read), 5);
    EXPECT_EQ(Point(1).Name, "Sněžka");
    EXPECT_NEAR(static_cast<double>(Point(1).Height), 1603.3, 1e-9);
    EXPECT_EQ(Point(5).Name, "Labe u Hřenska");
    EXPECT_EQ(Point(5).Height, 115.0L);
    EXPECT_NEAR(static_cast<double>(Point(2).Height), 502.4, 1e-9);
}

ShpShape Line(int points, double x0)
{
    ShpShape shape;
    shape.partStarts = {0};
    for (int i = 0; i < points; ++i)
        shape.points.push_back({x0 - i, -1040000.0});
    return shape;
}

TEST_F(StoreTest, ShapesThatNoLongerFitAreLeftOutWhole)
{
    ShpFile lines;
    lines.shapeType = kShpTypePolyline;
    lines.shapes = {Line(9990, -740000.0), Line(20, -750000.0), Line(10, -760000.0)};
    int read = 0;
    ImportShpPoints(*store, lines, {}, nullptr, read);
    // 9,990 + 20 would overflow: that line is skipped whole, the next fits.
    EXPECT_EQ(store->UserPointCount, kUserPointCapacity);
    EXPECT_EQ(Point(9991).ShapeNumber, 3);
    EXPECT_EQ(read, 10020);

    ShpFile points;
    points.shapeType = kShpTypePoint;
    for (int i = 0; i < 10010; ++i)
        points.shapes.push_back(Line(1, -740000.0 - i));
    ImportShpPoints(*store, points, {}, nullptr, read);
    EXPECT_EQ(store->UserPointCount, kUserPointCapacity);
    EXPECT_EQ(read, 10010);
    EXPECT_FALSE(store->BasicLayerHasLines);
}

// A file that gives no point leaves the user's points and names what its
// coordinates look like: ogr2ogr's lat/lon shapefile without a .prj, and
// files made here for the other kinds.
TEST_F(StoreTest, AShapefileWithoutAUsablePointKeepsTheStoreAndSaysWhy)
{
    int read = 0;
    ASSERT_EQ(ImportShpPoints(*store, Read("lines.shp"), {}, nullptr, read), 7);
    const auto points = [](std::vector<ShpVertex> vertices) {
        ShpFile file;
        file.shapeType = kShpTypePoint;
        for (const ShpVertex& v : vertices)
            file.shapes.push_back({{0}, {v}});
        return file;
    };
    struct Case {
        const char* what;
        ShpFile file;
        const char* message;
    };
    const Case cases[] = {
        {"latitude and longitude", Read(kShp / "latlon_names.shp"),
         "Souřadnice vstupního souboru SHP vypadají jako zeměpisná délka a šířka ve stupních, ne jako S-JTSK (Křovák); "
         "body zůstaly"},
        {"S-JTSK with positive signs", points({{740000.0, 1040000.0}, {650000.0, 980000.0}}),
         "Souřadnice vstupního souboru SHP vypadají jako S-JTSK s kladnými znaménky; program čte S-JTSK se zápornými "
         "znaménky (Křovák East North); body zůstaly"},
        {"elsewhere", points({{460000.0, 5560000.0}, {15.7, 50.7}}),
         "Žádný bod vstupního souboru SHP neleží v mezích S-JTSK na území ČR (Y 400000 až 950000 m, X 900000 až "
         "1300000 m); body zůstaly"},
        {"no vertex", points({}), "Vstupní soubor SHP neobsahuje žádný bod; body zůstaly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShpWithoutUsableVertexMessage(c.file, "body zůstaly"), c.message);
        EXPECT_EQ(ImportShpPoints(*store, c.file, {}, nullptr, read), 0);
        EXPECT_EQ(store->UserPointCount, 7);
        EXPECT_TRUE(store->BasicLayerHasLines);
        EXPECT_EQ(Link(1).Next, 2);
    }
    EXPECT_EQ(ShpWithoutUsableVertexMessage(Read("lines.shp"), "x"), "");

    // One polyline longer than the store holds gives no point either.
    ShpFile huge;
    huge.shapeType = kShpTypePolyline;
    huge.shapes = {Line(kUserPointCapacity + 1, -740000.0)};
    EXPECT_EQ(ShpWithoutUsableVertexMessage(huge, "x"), "");
    EXPECT_EQ(ImportShpPoints(*store, huge, {}, nullptr, read), 0);
    EXPECT_EQ(store->UserPointCount, 7);
}

} // namespace
} // namespace zx::test
