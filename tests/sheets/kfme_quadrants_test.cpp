#include "core/ellipsoid.h"
#include "sheets/kfme_designation.h"
#include "sheets/kfme_quadrants.h"

#include "core/epoch_transform.h"
#include "core/etrs_jtsk.h"
#include "core/gauss_kruger.h"
#include "core/s42_plane.h"
#include "sheet_test_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zx {
namespace {


class KfmeQuadrantsTest : public test::SheetStateTest {
protected:
    // The point in the grid datum; the other datums hold values far away, so
    // that reading the wrong one shows.
    static void SetPoint(int datum, long double lat, long double lon)
    {
        conversion.BesselLatitude = conversion.KrasovskyLatitude = conversion.Wgs84Latitude =
            conversion.Etrs89Latitude = 49.0L;
        conversion.BesselLongitude = conversion.KrasovskyLongitude = conversion.Wgs84Longitude =
            conversion.Etrs89Longitude = 17.9L;
        settings.KfmeDatum = datum;
        long double* target[5][2] = {{},
                                     {&conversion.BesselLatitude, &conversion.BesselLongitude},
                                     {&conversion.KrasovskyLatitude, &conversion.KrasovskyLongitude},
                                     {&conversion.Wgs84Latitude, &conversion.Wgs84Longitude},
                                     {&conversion.Etrs89Latitude, &conversion.Etrs89Longitude}};
        *target[datum][0] = lat;
        *target[datum][1] = lon;
    }
};

TEST_F(KfmeQuadrantsTest, NamesFieldQuadrantPartsAndCell)
{
    struct Case {
        int datum;
        long double lat, lon;
        const char* combined;
        const char* numeric;
        const char* part;
    } const cases[] = {
        {1, 50.0755L, 14.4378L, "5952/b1D", "5952/214", "5952b12"},  // the published example
        {2, 50.0755L, 14.4378L, "5952/b1D", "5952/214", "5952b12"},
        {3, 49.527L, 16.61L, "6465/d1D", "6465/414", "6465d12"},
        {4, 50.208L, 12.37L, "5740/c3D", "5740/334", "5740c23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combined);
        for (bool combined : {true, false}) {
            SetPoint(c.datum, c.lat, c.lon);
            settings.KfmeCombinedLabels = combined;
            ComputeKfmeQuadrants();
            EXPECT_EQ(conversion.KfmeText, combined ? c.combined : c.numeric);
            EXPECT_EQ(conversion.KfmePartText, c.part);
        }
    }
}

TEST_F(KfmeQuadrantsTest, CellCornersAndTheirTexts)
{
    SetPoint(1, 50.0755L, 14.4378L);
    ComputeKfmeQuadrants();
    // Centre of field 5952 at 14°25′ E, 50°03′ N, on Bessel:
    // echo "14.4166666666666667 50.05" | cs2cs -f %.4f +proj=longlat +ellps=bessel +to +proj=krovak
    //   +ellps=bessel +lat_0=49.5 +lon_0=24.8333333333333 +alpha=30.2881397527778 +k=0.9999 +x_0=0 +y_0=0 +axis=swu
    const JtskPoint& centre = conversion.KfmeCellCorners[kKfmeCellBaseField][5];
    EXPECT_NEAR(centre.X, 1047171.1889L, 0.001L);
    EXPECT_NEAR(centre.Y, 743792.2190L, 0.001L);
    const auto& field = conversion.KfmeCellCornerTexts[kKfmeCellBaseField];
    EXPECT_EQ(field[1], "50° 06' 00.0\"");  // north-west corner
    EXPECT_EQ(field[2], "14° 20' 00.0\"");
    EXPECT_EQ(field[8], "14° 30' 00.0\"");  // south-east corner
    EXPECT_EQ(field[9], "50° 03' 00.0\"");  // centre
    EXPECT_EQ(field[10], "14° 25' 00.0\"");
    // Cell 12 of quadrant b: column k = 1, row m = 2 from 14°25′ E, 50°06′ N.
    const auto& cell = conversion.KfmeCellCornerTexts[kKfmeCell25Part];
    EXPECT_EQ(cell[1], "50° 04' 48.0\"");
    EXPECT_EQ(cell[2], "14° 26' 00.0\"");
    EXPECT_EQ(cell[7], "50° 04' 12.0\"");  // south-east corner
    EXPECT_EQ(cell[8], "14° 27' 00.0\"");
    // 3rd division D of 2nd division 1 of quadrant b: 14°26′15″ to 14°27′30″, 50°05′15″ to 50°04′30″.
    const auto& third = conversion.KfmeCellCornerTexts[kKfmeCellThirdDivision];
    EXPECT_EQ(third[1], "50° 05' 15.0\"");
    EXPECT_EQ(third[2], "14° 26' 15.0\"");
    EXPECT_EQ(third[7], "50° 04' 30.0\"");
    EXPECT_EQ(third[8], "14° 27' 30.0\"");

    // Every cell lies in the one before it in nesting: corners are ordered
    // NW, NE, SW, SE, so in S-JTSK the west corners have the larger Y and the
    // south corners the larger X.
    for (int cellIndex = 1; cellIndex <= 5; ++cellIndex) {
        const auto& p = conversion.KfmeCellCorners[cellIndex];
        EXPECT_GT(p[1].Y, p[2].Y) << cellIndex;
        EXPECT_GT(p[3].X, p[1].X) << cellIndex;
        EXPECT_GT(p[3].Y, p[4].Y) << cellIndex;
        EXPECT_GT(p[4].X, p[2].X) << cellIndex;
    }

    // The extent window's texts: a centre just above a tie of the third
    // decimal, whose double lies below.
    conversion.KfmeCellCorners[1][5].Y = 742544.0085L;
    EXPECT_EQ(KfmeLevelTexts(0, false)[0], "Y =  742544.009");
}

TEST_F(KfmeQuadrantsTest, CornersOfEveryDatumLeadToTheSameGroundPoint)
{
    // A ground point given in S-JTSK, its geographic coordinates taken from the
    // inverse chains; each datum's corner conversion must lead back to it.
    const long double x = 1047171.1889L, y = 743792.2190L, h = 450.0L;
    long double latE, lonE, hE;
    JtskToEtrs89Geo(latE, lonE, hE, x, y, h);
    conversion.Etrs89EllipsoidalHeight = hE;
    long double X = 0, Y = 0;
    int code = -1;
    EXPECT_TRUE(KfmeCornerToJtsk(4, X, Y, code, latE, lonE));
    EXPECT_EQ(code, 0);
    EXPECT_NEAR(X, x, 0.001L);
    EXPECT_NEAR(Y, y, 0.001L);

    long double latW, lonW, hW;
    Etrs89ToWgs84EpochB(latW, lonW, hW, latE * kDegToRad, lonE * kDegToRad, hE);
    conversion.Wgs84EllipsoidalHeight = hW;
    EXPECT_TRUE(KfmeCornerToJtsk(3, X, Y, code, latW / kDegToRad, lonW / kDegToRad));
    EXPECT_NEAR(X, x, 0.001L);
    EXPECT_NEAR(Y, y, 0.001L);

    // S-42 by each method: the chains there and back treat the fixed height and
    // the correction polynomial slightly differently (millimetres), and the
    // planar method's way back is first order (centimetres).
    struct Method {
        int method;
        long double tolerance;
    } const methods[] = {{5, 0.01L}, {0, 0.01L}, {1, 0.05L}};
    for (const Method& m : methods) {
        settings.S42Method = m.method;
        long double gkX, gkY, zone, lat, lon, scale, convergence;
        JtskToS42Gk(gkX, gkY, x, y);
        GkToKrasovskyGeo(zone, lat, lon, gkX, gkY, scale, convergence);
        EXPECT_TRUE(KfmeCornerToJtsk(2, X, Y, code, lat / kDegToRad, lon / kDegToRad));
        EXPECT_NEAR(X, x, m.tolerance) << m.method;
        EXPECT_NEAR(Y, y, m.tolerance) << m.method;
    }
}

TEST_F(KfmeQuadrantsTest, QuadrantCellOnItsEdges)
{
    struct Case {
        long double east, south;  // degrees from the quadrant's north-west corner
        int k, m;
    } const cases[] = {
        {0.0L, 0.0L, 0, 0},
        {1.0L / 60.0L, 0.01L, 1, 1},
        {0.5L / 60.0L, 0.025L, 0, 2},
        {1.0L / 12.0L, 0.02L, 4, 2},    // east edge
        {0.03L, 0.05L, 1, 4},           // south edge: row 5 does not exist
        {1.0L / 12.0L, 0.05L, 4, 4},    // south-east corner
    };
    for (const Case& c : cases) {
        int k = -1, m = -1;
        KfmeQuadrantCell(k, m, c.east, c.south);
        EXPECT_EQ(k, c.k) << c.east << " " << c.south;
        EXPECT_EQ(m, c.m) << c.east << " " << c.south;
    }
}

TEST_F(KfmeQuadrantsTest, CellIndicesStayInRangeOnCellEdges)
{
    // Latitudes a few steps of the last digit around the south edge of field
    // row 59 (50.0° N): wherever the row lands, the quadrant's 5 × 5 cell must
    // be 01..25 and lie in the field named.
    bool sawSouthRow = false;
    long double lat = std::nextafter(50.0L, 49.0L);
    for (int i = 0; i < 64; ++i, lat = std::nextafter(lat, 51.0L)) {
        SetPoint(1, lat, 14.4378L);
        ComputeKfmeQuadrants();
        const std::string& part = conversion.KfmePartText;
        ASSERT_EQ(part.size(), 7u) << part;
        const int cell = std::stoi(part.substr(5));
        EXPECT_GE(cell, 1) << part;
        EXPECT_LE(cell, 25) << part;
        EXPECT_EQ(part.substr(0, 4), conversion.KfmeText.substr(0, 4));
        if (part.substr(0, 4) == "5952" && cell >= 21)
            sawSouthRow = true;
    }
    EXPECT_TRUE(sawSouthRow);
    // The same on the east edge of a quadrant (14°25′ E) for the column.
    long double lon = std::nextafter(14.0L + 25.0L / 60.0L, 14.0L);
    for (int i = 0; i < 64; ++i, lon = std::nextafter(lon, 15.0L)) {
        SetPoint(1, 50.0755L, lon);
        ComputeKfmeQuadrants();
        const int cell = std::stoi(conversion.KfmePartText.substr(5));
        EXPECT_GE(cell, 1);
        EXPECT_LE(cell, 25);
    }
}

TEST_F(KfmeQuadrantsTest, PointsFarFromTheGridGetNoDesignation)
{
    struct Case {
        long double lat, lon;
    } const cases[] = {{50.0L, 5.0L}, {56.5L, 14.0L}, {40.0L, 14.0L}, {50.0L, 25.0L}, {50.0L, -3.0L}};
    for (const Case& c : cases) {
        SetPoint(1, 50.0755L, 14.4378L);
        ComputeKfmeQuadrants();
        ASSERT_FALSE(conversion.KfmeText.empty());
        SetPoint(1, c.lat, c.lon);
        ComputeKfmeQuadrants();
        EXPECT_EQ(conversion.KfmeText, "") << c.lat << " " << c.lon;
        EXPECT_EQ(conversion.KfmePartText, "");
        EXPECT_EQ(conversion.KfmeCellCorners[kKfmeCellBaseField][5], JtskPoint{});
        EXPECT_EQ(conversion.KfmeCellCornerTexts[kKfmeCellBaseField][9], "");
    }
}

} // namespace
} // namespace zx
