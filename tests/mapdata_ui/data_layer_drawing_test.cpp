// A data layer's GPX track drawn over a white picture, as the user map draws it.

#include "mapdata/ui/data_layer_drawing.h"

#include "mapdata/point_positions.h"
#include "tests/support/temp_dir.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zx::test {
namespace {

struct Geo {
    long double lat, lon;
};

// The track is drawn point to point over every valid point of the file:
// across the boundary of two <trkseg> and past a point without coordinates.
TEST(DataLayerTrack, JoinsTheValidPointsAcrossSegmentBoundaries)
{
    const Geo a{50.080L, 14.420L}, b{50.080L, 14.440L}, c{50.090L, 14.440L}, d{50.090L, 14.420L};
    TempDir dir;
    const auto file = dir.file("trasa.gpx");
    WriteFileBytes(file, "<?xml version=\"1.0\"?>\n<gpx>\n<trk>\n<trkseg>\n"
                         "<trkpt lat=\"50.080\" lon=\"14.420\">\n</trkpt>\n"
                         "<trkpt lat=\"50.080\" lon=\"14.440\">\n</trkpt>\n"
                         "</trkseg>\n<trkseg>\n"
                         "<trkpt lat=\"x\" lon=\"14.430\">\n</trkpt>\n"
                         "<trkpt lat=\"50.090\" lon=\"14.440\">\n</trkpt>\n"
                         "<trkpt lat=\"50.090\" lon=\"14.420\">\n</trkpt>\n"
                         "</trkseg>\n</trk>\n</gpx>\n");
    DataLayers layers;
    layers.UserLayerCount = 1;
    layers.UserLayerFiles[1] = file.string();
    layers.UserLayerVisible[1] = true;
    layers.UserLayerColors[1] = 0x0000FF;  // red
    layers.UserLayerSymbols[1] = 1;
    layers.UserLayerSymbolSizes[1] = 3;
    layers.UserLayerDrawTrack[1] = true;

    LayerView view;
    Wgs84ToJtskPosition(50.085L, 14.430L, view.CentreX, view.CentreY);
    view.Resolution = 4.0L;
    QImage picture(view.Width + 1, view.Height + 1, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    EXPECT_TRUE(DrawDataLayers(painter, view, layers).empty());
    painter.end();
    ASSERT_TRUE(layers.UserLayerHasTrack[1]);

    // S-JTSK Y grows to the west, X to the south.
    const auto pixel = [&](Geo g) {
        long double x = 0.0L, y = 0.0L;
        Wgs84ToJtskPosition(g.lat, g.lon, x, y);
        return QPointF(static_cast<double>(view.HalfWidth - (y - view.CentreY) / view.Resolution),
                       static_cast<double>((x - view.CentreX) / view.Resolution + view.HalfHeight));
    };
    // A red pixel within one pixel of the point a fifth and four fifths of the
    // way along the leg, clear of the symbols and of the arrow at its middle.
    const auto drawn = [&](Geo from, Geo to) {
        int found = 0;
        for (const double t : {0.2, 0.8}) {
            const QPointF p = pixel(from) + t * (pixel(to) - pixel(from));
            bool red = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    red = red || picture.pixelColor(static_cast<int>(std::lround(p.x())) + dx,
                                                    static_cast<int>(std::lround(p.y())) + dy) == QColor(255, 0, 0);
            found += red;
        }
        return found == 2;
    };
    EXPECT_TRUE(drawn(a, b));
    EXPECT_TRUE(drawn(b, c)) << "the line goes on into the next segment";
    EXPECT_TRUE(drawn(c, d));
    EXPECT_FALSE(drawn(a, d)) << "no leg closes the track";
}

} // namespace
} // namespace zx::test
