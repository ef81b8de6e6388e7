// The point symbols painted onto a white picture and read back pixel by pixel:
// the shape's extent, the interior, the colour rules of crosses per target,
// the flag and its ring, and the codes that draw nothing.

#include "localparams/ui/ident_point_symbol.h"

#include "widgets/gdi_line.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace zx::test {
namespace {

constexpr int kSize = 60;
constexpr int kX = 30, kY = 34;

QImage Paint(const PointSymbol& symbol, SymbolTarget target = SymbolTarget::Sketch)
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawIdentPointSymbol(painter, kX, kY, symbol, target);
    return image;
}

QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// Rows and columns that hold a non-white pixel: the drawn extent.
QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(IdentPointSymbol, DiamondTickedIsRedInsideBlackOutlineUntickedIsWhite)
{
    PointSymbol ticked{symbolDiamond, 4, Qt::SolidLine, clBlack, clRed, true, false};
    const QImage image = Paint(ticked);
    EXPECT_EQ(At(image, kX, kY), QColor(Qt::red));
    EXPECT_EQ(At(image, kX, kY - 4), QColor(Qt::black));  // top corner
    EXPECT_EQ(At(image, kX - 4, kY), QColor(Qt::black));  // left corner
    EXPECT_EQ(InkBounds(image), QRect(kX - 4, kY - 4, 9, 9));

    PointSymbol unticked = ticked;
    unticked.filled = false;
    const QImage hollow = Paint(unticked);
    EXPECT_EQ(At(hollow, kX, kY), QColor(Qt::white));
    EXPECT_EQ(At(hollow, kX + 4, kY), QColor(Qt::black));
}

// Boxed shapes leave out their right column and bottom row.
TEST(IdentPointSymbol, BoxedShapesCoverTheHalfSizeBoxWithoutItsLastRowAndColumn)
{
    for (int shape : {symbolCircle, symbolSquare}) {
        SCOPED_TRACE(shape);
        const QImage image = Paint({shape, 5, Qt::SolidLine, clBlack, clBlue, true, false});
        EXPECT_EQ(InkBounds(image), QRect(kX - 5, kY - 5, 10, 10));
        EXPECT_EQ(At(image, kX, kY), QColor(Qt::blue));
    }
}

TEST(IdentPointSymbol, TrianglesAndHalfDiscsPointTheirWay)
{
    struct Case {
        int shape;
        QPoint inked, blank;  // offsets from the centre
    };
    const Case cases[] = {
        {symbolTriangleUp, {0, -4}, {-4, -4}},   {symbolTriangleDown, {0, 4}, {-4, 4}},
        {symbolUpperHalfDisc, {0, -3}, {0, 3}},  {symbolLowerHalfDisc, {0, 3}, {0, -3}},
        {symbolLeftHalfDisc, {-3, 0}, {3, 0}},   {symbolRightHalfDisc, {3, 0}, {-3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const QImage image = Paint({c.shape, 5, Qt::SolidLine, clBlack, clRed, true, false});
        EXPECT_NE(At(image, kX + c.inked.x(), kY + c.inked.y()), QColor(Qt::white));
        EXPECT_EQ(At(image, kX + c.blank.x(), kY + c.blank.y()), QColor(Qt::white));
    }
}

TEST(IdentPointSymbol, CrossesFollowTheTargetsPenRules)
{
    const PointSymbol filled{symbolUprightCross, 6, Qt::SolidLine, clBlack, clBlue, true, false};
    // A dialog's symbol list keeps the outline colour, one pixel wide.
    const QImage list = Paint(filled, SymbolTarget::AnyCanvas);
    EXPECT_EQ(At(list, kX + 3, kY), QColor(Qt::black));
    EXPECT_EQ(At(list, kX + 3, kY + 1), QColor(Qt::white));
    // The maps draw it in the fill colour, two pixels wide.
    const QImage sketch = Paint(filled, SymbolTarget::Sketch);
    EXPECT_EQ(At(sketch, kX + 3, kY), QColor(Qt::blue));
    EXPECT_EQ(InkBounds(sketch).height(), InkBounds(sketch).width());
    EXPECT_GE(InkBounds(sketch).width(), 12);
    // Unfilled: fill colour, one pixel.
    PointSymbol hollow = filled;
    hollow.filled = false;
    const QImage thin = Paint(hollow, SymbolTarget::Sketch);
    EXPECT_EQ(InkBounds(thin), QRect(kX - 6, kY - 5, 12, 12));
    EXPECT_EQ(At(thin, kX + 3, kY), QColor(Qt::blue));
    // The computed-point view always draws two pixels.
    const QImage computed = Paint(hollow, SymbolTarget::ComputedView);
    EXPECT_GT(InkBounds(computed).width(), 12);
}

TEST(IdentPointSymbol, DiagonalCrossLeavesOutTheEndPoints)
{
    const QImage image = Paint({symbolDiagonalCross, 4, Qt::SolidLine, clBlack, clRed, false, false}, SymbolTarget::AnyCanvas);
    EXPECT_EQ(At(image, kX - 4, kY - 4), QColor(Qt::black));
    EXPECT_EQ(At(image, kX + 4, kY + 4), QColor(Qt::white));
    EXPECT_EQ(At(image, kX + 3, kY + 3), QColor(Qt::black));
}

TEST(IdentPointSymbol, FlagRisesTwoHalfSizesAndTwoPixelsAndItsRingMovesUp)
{
    PointSymbol flag{symbolFlag, 5, Qt::SolidLine, clBlack, clRed, true, true};
    const QImage sketch = Paint(flag, SymbolTarget::Sketch);
    EXPECT_EQ(InkBounds(sketch).top(), kY - 2 * 5 - 2);
    const QImage user = Paint(flag, SymbolTarget::UserMap);
    // The ring of a flag spans rows y − c − 13 .. y + c − 2.
    EXPECT_EQ(InkBounds(user).top(), kY - 5 - 13);
    EXPECT_EQ(InkBounds(user).bottom(), kY + 5 - 2);
    // Other shapes get the ring centred, and only on the user map.
    PointSymbol circle{symbolCircle, 5, Qt::SolidLine, clBlack, clRed, true, true};
    EXPECT_EQ(InkBounds(Paint(circle, SymbolTarget::UserMap)), QRect(kX - 11, kY - 11, 22, 22));
    EXPECT_EQ(InkBounds(Paint(circle, SymbolTarget::Sketch)), QRect(kX - 5, kY - 5, 10, 10));
    // A hollow cross gets no ring.
    PointSymbol cross{symbolUprightCross, 5, Qt::SolidLine, clBlack, clRed, false, true};
    EXPECT_EQ(InkBounds(Paint(cross, SymbolTarget::UserMap)).width(), 10);
}

TEST(IdentPointSymbol, CircleWithCrossHairsOverhangsTheCircle)
{
    const QImage image = Paint({symbolCircleWithCrossHairs, 5, Qt::SolidLine, clNavy, clNavy, true, false});
    EXPECT_EQ(InkBounds(image), QRect(kX - 8, kY - 7, 16, 15));
}

TEST(IdentPointSymbol, UnknownCodesAndTheLineSampleOffTheUserMapDrawNothing)
{
    for (int shape : {0, 16, 19, 21, -1}) {
        SCOPED_TRACE(shape);
        EXPECT_TRUE(InkBounds(Paint({shape, 5, Qt::SolidLine, clBlack, clRed, true, true}, SymbolTarget::UserMap)).isNull());
    }
    const PointSymbol sample{symbolLineSample, 5, Qt::SolidLine, clBlack, clRed, true, false};
    EXPECT_TRUE(InkBounds(Paint(sample, SymbolTarget::Sketch)).isNull());
    EXPECT_FALSE(InkBounds(Paint(sample, SymbolTarget::UserMap)).isNull());
}

TEST(IdentPointSymbol, LeavesThePaintersStateAsItWas)
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::green, 3));
    painter.setBrush(Qt::yellow);
    painter.setRenderHint(QPainter::Antialiasing, true);
    DrawIdentPointSymbol(painter, kX, kY, {symbolCircle, 5, Qt::DotLine, clBlack, clRed, true, false});
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    EXPECT_EQ(painter.pen().width(), 3);
    EXPECT_EQ(painter.brush().color(), QColor(Qt::yellow));
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
}

} // namespace
} // namespace zx::test
