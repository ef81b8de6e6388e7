// The map pictures' symbols per code, the elevation marker and the scale bar,
// pixel by pixel.
#include "localparams/ui/ident_point_symbol.h"
#include "maps/ui/map_drawing.h"
#include "maps/ui/symbol_sprites.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <vector>

namespace zx {
namespace {

// The expected colours are compared exactly with the pixels, so the red fill passed to the painter
// must come out as pure (255, 0, 0).
const QColor kFill(255, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// Each call paints on its own white 60 × 60 picture, so a case sees only its one symbol, centred
// at (30, 30) with half size 5.
QImage Paint(SymbolTarget target, int code, bool filled)
{
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawIdentPointSymbol(painter, 30, 30, PointSymbol{code, 5, Qt::SolidLine, clBlack, clRed, filled, false}, target);
    return image;
}

// One expected pixel of one symbol code; where names the spot in the failure message.
struct PixelCase {
    int code;
    int x, y;
    QColor colour;
    const char* where;
};

// Most codes get a pixel inside the shape and one just past it, so a size off by one fails. For
// code 12 the pole reaches y = 30 − (2 × 5 + 1) = 19, and y = 17 above it stays white.
TEST(PointSymbols, ShapesPixelByPixel)
{
    // Centre (30, 30), half size 5, black outline, red fill, filled.
    const std::vector<PixelCase> cases{
        {1, 30, 30, kFill, "circle inside"},         {1, 30, 37, kWhite, "below the circle"},
        {1, 36, 30, kWhite, "right of the circle"},  {2, 25, 25, kBlack, "square corner"},
        {2, 30, 30, kFill, "square inside"},         {2, 35, 35, kWhite, "square's excluded corner"},
        {3, 30, 32, kFill, "up triangle inside"},    {3, 26, 26, kWhite, "beside the apex"},
        {4, 30, 28, kFill, "down triangle inside"},  {4, 26, 34, kWhite, "beside the lower apex"},
        {5, 30, 30, kFill, "diamond inside"},        {5, 26, 26, kWhite, "outside the diamond"},
        {6, 30, 27, kFill, "upper half"},            {6, 30, 32, kWhite, "below the upper half"},
        {7, 27, 30, kFill, "left half"},             {7, 32, 30, kWhite, "right of the left half"},
        {8, 30, 31, kFill, "lower half"},            {8, 30, 27, kWhite, "above the lower half"},
        {9, 31, 30, kFill, "right half"},            {9, 27, 30, kWhite, "left of the right half"},
        {10, 25, 25, kBlack, "cross start"},         {10, 35, 35, kWhite, "cross end left out"},
        {11, 25, 30, kBlack, "upright cross start"}, {11, 35, 30, kWhite, "upright cross end left out"},
        {11, 30, 35, kBlack, "upright cross foot"},  {11, 30, 25, kWhite, "upright cross top left out"},
        {12, 30, 19, kBlack, "pole 2c + 1 up"},      {12, 30, 17, kWhite, "nothing above the flag"},
        {12, 35, 30, kBlack, "ground line to x + c"}, {12, 36, 30, kWhite, "ground line ends"},
        {12, 32, 22, kFill, "pennant"},
        {13, 22, 30, kBlack, "cross hair start"},    {13, 38, 30, kWhite, "cross hair end left out"},
        {13, 30, 37, kBlack, "cross hair foot"},     {13, 32, 32, kFill, "circle inside"},
        {14, 33, 22, kFill, "square flag"},          {15, 25, 25, kBlack, "star diagonal"},
        {15, 25, 30, kBlack, "star upright"},
    };
    // Every case repaints from white, so one case's symbol can't colour another's pixel.
    for (const PixelCase& c : cases) {
        const QImage image = Paint(SymbolTarget::AnyCanvas, c.code, true);
        EXPECT_EQ(image.pixelColor(c.x, c.y), c.colour) << "code " << c.code << ": " << c.where;
    }
}

// Whole pictures are compared, so an unknown code may not touch even one pixel.
TEST(PointSymbols, UnknownCodesDrawNothing)
{
    // Same size and format as Paint's picture, so the equality compares the pixels.
    QImage white(60, 60, QImage::Format_RGB32);
    white.fill(Qt::white);
    for (int code : {0, 16, 19, 21, -1})
        EXPECT_EQ(Paint(SymbolTarget::UserMap, code, true), white) << code;
}

// Drawing a symbol directly and drawing its sprite must leave identical pictures, for every
// target, code and fill state.
TEST(PointSymbols, SpritesGiveThePaintersPixels)
{
    // Over a patterned picture, so that a sprite's transparent border shows.
    QImage pattern(80, 80, QImage::Format_RGB32);
    // Red steps by 7 per column and green by 5 per row, so a border pixel painted opaque instead
    // of left transparent differs from what lay beneath it.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            pattern.setPixelColor(x, y, QColor((x * 7) % 256, (y * 5) % 256, 90));
    for (SymbolTarget target : {SymbolTarget::UserMap, SymbolTarget::ComputedView, SymbolTarget::Sketch})
        for (int code : {1, 5, 10, 11, 12, 13, 14, 15, 20})
            for (bool filled : {true, false}) {
                // The last field is set only for code 12.
                const PointSymbol symbol{code, 6, Qt::SolidLine, clNavy, clYellow, filled, code == 12};
                // Two copies of one pattern, so both ways start from the same pixels.
                QImage painted = pattern.copy();
                QImage copied = pattern.copy();
                {
                    // Both painters live in an inner block, so they end before the pictures are
                    // compared.
                    QPainter p(&painted);
                    DrawIdentPointSymbol(p, 40, 40, symbol, target);
                    QPainter q(&copied);
                    SymbolSprite(symbol, target).Draw(q, 40, 40);
                }
                EXPECT_EQ(painted, copied) << "code " << code << " filled " << filled;
            }
}

// The second identical call must give every pixel its earlier value back, so the marker undoes
// itself when drawn again.
TEST(MapDrawing, ElevationMarkerTwiceRestoresThePicture)
{
    // A gradient, so that the restored pixels are checked against many different colours, not one.
    QImage picture(100, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            picture.setPixelColor(x, y, QColor(x * 2, y * 2, (x + y) % 256));
    const QImage before = picture.copy();
    DrawElevationMarker(picture, 50, 50, 4, Qt::SolidLine, false, RGBColor(255, 0, 0));
    // Without a visible change the restore check below would pass trivially.
    EXPECT_NE(picture, before);
    DrawElevationMarker(picture, 50, 50, 4, Qt::SolidLine, false, RGBColor(255, 0, 0));
    EXPECT_EQ(picture, before);
}

// The bar is 175 pixels long from x = 30, so its last black pixel is 30 + 175 − 1 = 204; x = 208
// lies past it, and rows 576 and 583 lie outside its three-pixel thickness.
TEST(MapDrawing, ScaleBarOnItsRow)
{
    QImage picture(800, 620, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    DrawScaleBar(painter, 13, 600, true);
    // The painter is ended before the pixels are read.
    painter.end();
    // Zoom 13: 175 pixels from x = 30, on row 580, three pixels thick.
    for (int x : {30, 100, 204})
        EXPECT_EQ(picture.pixelColor(x, 580), kBlack) << x;
    EXPECT_EQ(picture.pixelColor(208, 580), kWhite);
    EXPECT_EQ(picture.pixelColor(100, 583), kWhite);
    EXPECT_EQ(picture.pixelColor(100, 576), kWhite);
}

} // namespace
} // namespace zx
