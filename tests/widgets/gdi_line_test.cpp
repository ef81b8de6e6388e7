/*
 * Draws into small white or magenta images and checks their pixels: GdiLine leaves out its end
 * point, Frame3D outlines a rectangle in two colours and returns the inside, and the colour and
 * MulDiv helpers follow a small table.
 */
#include "widgets/gdi_line.h"
#include "widgets/tcolor.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zx {
namespace {

// Counts pixels whose grey value is 0, that is pure black on the white test images.
int BlackPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) == 0;
    return count;
}

TEST(GdiLine, LeavesOutTheEndPoint)
{
    struct Case {
        QPoint a, b;
        int pixels;
    };
    // The longer axis sets the count: 0,0 to 10,4 covers 10 pixels, and equal end points draw
    // none.
    const Case cases[] = {
        {{0, 0}, {10, 0}, 10}, {{0, 0}, {0, 10}, 10}, {{10, 10}, {0, 0}, 10}, {{0, 0}, {10, 4}, 10}, {{3, 3}, {3, 3}, 0},
    };
    for (const Case& c : cases) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        GdiLine(painter, c.a, c.b);
        painter.end();
        EXPECT_EQ(BlackPixels(image), c.pixels) << c.a.x() << "," << c.a.y() << " to " << c.b.x() << "," << c.b.y();
        if (c.pixels > 0) {
            EXPECT_EQ(qGray(image.pixel(c.a)), 0);
            EXPECT_EQ(qGray(image.pixel(c.b)), 255);
        }
    }
}

TEST(GdiLine, Frame3DOutlinesTheRectangle)
{
    QImage image(10, 8, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    // Top and left edges take white and bottom and right take black; the corners show that the
    // bottom row and the right column win, so 0,7 and 9,0 are black.
    const QRect inner = Frame3D(painter, image.rect(), Qt::white, Qt::black, 1);
    painter.end();
    EXPECT_EQ(inner, QRect(1, 1, 8, 6));
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(0, 6)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(0, 7)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(9, 0)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(8, 0)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(5, 4)), QColor(Qt::magenta));
}

TEST(ColorsAndMulDiv, Table)
{
    // The lowest byte of the value is red and the third byte is blue.
    EXPECT_EQ(SplitColor(0x00FF8040).r, 0x40);
    EXPECT_EQ(SplitColor(0x00FF8040).b, 0xFF);
    EXPECT_EQ(ColorToRGB(clBtnFace), RGBColor(240, 240, 240));
    EXPECT_EQ(MulDiv(1, 1, 2), 1) << "halves away from zero";
    EXPECT_EQ(MulDiv(-1, 1, 2), -1);
    EXPECT_EQ(MulDiv(128, 255, 255), 128);
    EXPECT_EQ(MulDiv(5, 3, 0), -1);
}

} // namespace
} // namespace zx
