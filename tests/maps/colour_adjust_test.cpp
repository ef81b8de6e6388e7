// Colour adjustment of base maps, the historical blends with their lens and
// the dialogs' memory of TForm54 and TForm55.
#include "maps/adjust_dialogs.h"
#include "maps/colour_adjust.h"
#include "maps/historical_blend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zx {
namespace {

// One row of the table check: the two slider values, the channel value used as the table index,
// and the value the table must hold there.
struct TableCase {
    int brightness, contrast, in, out;
};

TEST(ColourAdjust, BrightnessAndContrastTable)
{
    // The rows fit brightness × 2.55 added to the channel (20 gives 51, 100 gives 255) and a
    // contrast factor K = ((100 + contrast) / 100)², so −50 gives 0.25, 50 gives 2.25 and 100
    // gives 4, all stretched about 127.5.
    const TableCase cases[] = {
        {100, 0, 0, 255},     // +255, limited: the picture goes white
        {-100, 0, 255, 0},
        {0, -100, 0, 128},    // K = 0: Round(0.5 × 255) = 128 (half to even from 127.5)
        {0, -100, 255, 128},
        {0, 0, 77, 77},       // the identity
        {20, 0, 100, 151},    // B = 51
        {0, 100, 191, 255},   // K = 4: (0.749 − 0.5) × 4 + 0.5 > 1
        {0, 50, 140, 156},    // K = 2.25: (140 − 127.5) × 2.25 + 127.5 = 155.625
        {20, 50, 100, 180},   // brightness first: 151, then (151 − 127.5) × 2.25 + 127.5 = 180.375
        {0, -50, 0, 96},      // K = 0.25: Round(0.375 × 255) = Round(95.625)
    };
    for (const TableCase& c : cases) {
        const ChannelTable t = BrightnessContrastTable(c.brightness, c.contrast);
        // Every row builds a fresh table, so rows cannot affect one another; the streamed values
        // name the failing row.
        EXPECT_EQ(t[static_cast<std::size_t>(c.in)], c.out) << c.brightness << " " << c.contrast << " " << c.in;
    }
}

TEST(ColourAdjust, GreyValueRoundsHalfToEven)
{
    // The expected values match the weights 0.299, 0.587 and 0.114 on red, green and blue; white
    // stays 255 because the weights sum to 1, and 10, 5, 0 gives 2.99 + 2.935 = 5.925, rounded to
    // 6.
    EXPECT_EQ(GreyValue(255, 255, 255), 255);
    EXPECT_EQ(GreyValue(255, 0, 0), 76);  // 76.245
    EXPECT_EQ(GreyValue(0, 255, 0), 150); // 149.685
    EXPECT_EQ(GreyValue(0, 0, 255), 29);  // 29.07
    EXPECT_EQ(GreyValue(10, 5, 0), 6);  // 5.925
}

TEST(ColourAdjust, ModesFollowTheChoiceAndTrackBars)
{
    struct ModeCase {
        int radio, brightness, contrast, mode;
    } cases[] = {{0, 50, 0, 0}, {1, 0, 0, 0}, {1, 0, 5, 1}, {2, 0, 0, 2}, {2, -5, 0, 3}, {3, 0, 0, 4}, {3, 9, 9, 4}};
    for (const ModeCase& c : cases)
        EXPECT_EQ(DeriveColourAdjustMode(c.radio, c.brightness, c.contrast), c.mode) << c.radio;
}

RasterImage Flat(int w, int h, std::uint8_t v)
{
    // Each pixel holds four bytes, red, green, blue and alpha; only the three colour channels get
    // the grey value.
    return RasterImage(w, h, v, v, v);
}

TEST(ColourAdjust, GreyModeThenContrast)
{
    RasterImage picture(2, 1, 255, 0, 0);
    // Pure red becomes GreyValue(255, 0, 0) = 76 in every colour channel.
    AdjustPictureColours(picture, kAdjustGrey, 0, 0);
    EXPECT_EQ(picture.pixel(1, 0)[0], 76);
    EXPECT_EQ(picture.pixel(1, 0)[2], 76);
    RasterImage flat = Flat(2, 2, 200);
    // The grey of 200, 200, 200 is 200, and contrast −100 sets K to 0, so every channel lands on
    // 128, as in the table rows.
    AdjustPictureColours(flat, kAdjustGreyContrast, 0, -100);
    EXPECT_EQ(flat.pixel(0, 0)[1], 128);
    EXPECT_EQ(flat.pixel(0, 0)[3], 255) << "alpha untouched";
}

TEST(ColourAdjust, NegativeReliefOfSteps)
{
    // Flat: 128.  A channel 200 below its lower-right neighbour: 72; 200 above: 255.
    RasterImage flat = Flat(8, 8, 90);
    // A uniform picture has no steps, so every pixel becomes mid-grey, including the last row and
    // column, which copy their neighbours.
    EmbossNegativeMap(flat);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(flat.pixel(x, y)[0], 128) << x << "," << y;

    RasterImage step = Flat(8, 8, 220);
    step.pixel(2, 2)[0] = 20;  // 200 below (3, 3)
    step.pixel(5, 5)[1] = 20;  // (4, 4) is 200 above it
    EmbossNegativeMap(step);
    EXPECT_EQ(step.pixel(2, 2)[0], 72);
    EXPECT_EQ(step.pixel(4, 4)[1], 255);
}

TEST(ColourAdjust, ReliefRepeatsLastColumnAndRow)
{
    RasterImage picture(10, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 10; ++x)
            picture.pixel(x, y)[0] = static_cast<std::uint8_t>(20 * x + 3 * y);
    // Each filter works on its own copy, so one filter's output never feeds the other.
    for (auto* filter : {&EmbossMap, &EmbossNegativeMap}) {
        RasterImage p = picture;
        filter(p);
        for (int y = 0; y < 9; ++y)
            EXPECT_EQ(p.pixel(9, y)[0], p.pixel(8, y)[0]) << y;
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(p.pixel(x, 8)[0], p.pixel(x, 7)[0]) << x;
    }
}

// The relief as told: in place, column by column, each from the top.
void EmbossColumnByColumn(RasterImage& p)
{
    const int w = p.width, h = p.height;
    // Columns run in the outer loop and rows in the inner one, and writes go back into the same
    // picture, so a pixel can read a source already rewritten: in an 11 × 9 picture, pixel (9, 4)
    // reads (8, 2), which column 8 has already changed.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            std::uint8_t* d = p.pixel(x, y);
            // Only the three colour channels are rewritten; alpha keeps its bytes.
            for (int c = 0; c < 3; ++c) {
                // The last column wins over the last row, and both copy pixels already final: the
                // left neighbour's column is done, and the pixel above was rewritten earlier in
                // this column.
                if (x == w - 1)
                    d[c] = p.pixel(x - 1, y)[c];
                else if (y == h - 1)
                    d[c] = p.pixel(x, y - 1)[c];
                else
                    d[c] = static_cast<std::uint8_t>(
                        std::nearbyint((d[c] + 255 - p.pixel(std::min(x + 2, w - 3), std::max(y - 2, 2))[c]) / 2.0));
            }
        }
}

TEST(ColourAdjust, EmbossGivesTheValuesOfTheColumnOrder)
{
    // Near the right edge and the top the filter reads pixels it has changed already.
    RasterImage picture(11, 9);
    // A fixed seed makes the pseudo-random picture identical on every run; each step's upper bits
    // fill one byte, alpha included.
    unsigned seed = 7;
    for (std::uint8_t& b : picture.rgba)
        b = static_cast<std::uint8_t>((seed = seed * 1103515245U + 12345U) >> 16);
    // Both filters start from the same bytes, and only the colour channels are compared
    // afterwards.
    RasterImage told = picture;
    EmbossColumnByColumn(told);
    EmbossMap(picture);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 11; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(picture.pixel(x, y)[c], told.pixel(x, y)[c]) << x << "," << y;
}

TEST(ColourAdjust, EmbossOfFlatAreaIsMidGrey)
{
    // (c + 255 − c) / 2 = 127.5 → 128 (half to even).
    RasterImage flat = Flat(12, 12, 40);
    EmbossMap(flat);
    EXPECT_EQ(flat.pixel(5, 5)[0], 128);
    // The top-left corner reads (2, 2) while it is still 40, so it gives 128 like the interior.
    EXPECT_EQ(flat.pixel(0, 0)[2], 128);
}

ViewGeometry View800()
{
    // At zoom 12 a pixel spans 8 m, so 80 m of X is 10 pixels; the centre falls on pixel (400,
    // 300), the middle used by the lens tests.
    ViewGeometry view;
    view.Zoom = 12;
    view.CentreX = 1045300.0L;
    view.CentreY = 742400.0L;
    ComputeViewEdges(view);
    return view;
}

struct BlendPictures {
    // The pictures are 800 × 620, while the blends are given 800 × 600, so the bottom 20 rows stay
    // as they were in the target.
    RasterImage historical = RasterImage(800, 620, 200, 0, 0);
    RasterImage composed = RasterImage(800, 620, 0, 0, 100);
    RasterImage target = RasterImage(800, 620, 0, 0, 100);
};

TEST(HistoricalBlend, LevelsGiveHistoricalOrMap)
{
    BlendPictures p;
    BlendHistoricalMap(p.target, {p.historical, p.composed}, BlendWeightOfLevel(0), 800, 600);
    EXPECT_EQ(p.target.pixel(10, 10)[0], 200);
    EXPECT_EQ(p.target.pixel(10, 10)[2], 0);
    EXPECT_EQ(p.target.pixel(10, 610)[2], 100) << "the strip below the picture is not blended";
    BlendHistoricalMap(p.target, {p.historical, p.composed}, BlendWeightOfLevel(10), 800, 600);
    EXPECT_EQ(p.target.pixel(10, 10)[0], 0);
    EXPECT_EQ(p.target.pixel(10, 10)[2], 100);
    // Level 5 takes half of each source: red 200 becomes 100 and blue 100 becomes 50 at the last
    // blended pixel.
    BlendHistoricalMap(p.target, {p.historical, p.composed}, BlendWeightOfLevel(5), 800, 600);
    EXPECT_EQ(p.target.pixel(799, 599)[0], 100);
    EXPECT_EQ(p.target.pixel(799, 599)[2], 50);
    const ChannelTable brighter = BrightnessContrastTable(100, 0);
    // A raw weight of 100 gives the historical colour alone; its green 0 goes through the +255
    // table first and becomes 255.
    BlendHistoricalMap(p.target, {p.historical, p.composed, &brighter}, 100, 800, 600);
    EXPECT_EQ(p.target.pixel(0, 0)[1], 255) << "the historical colour adjusted first";
}

TEST(HistoricalBlend, LinearCircleLens)
{
    BlendPictures p;
    BlendState state;
    state.LensRadius = 50;
    state.LensCentrePixel = {400, 300};
    const ViewGeometry view = View800();
    BlendHistoricalLens(p.target, {p.historical, p.composed}, view, state);
    EXPECT_EQ(p.target.pixel(400, 300)[0], 200) << "fully historical at the centre";
    EXPECT_EQ(p.target.pixel(450, 300)[0], 0) << "the plain map at the rim";
    // The weight falls linearly from the centre to the rim: 25 of 50 pixels out gives half of red
    // 200.
    EXPECT_EQ(p.target.pixel(425, 300)[0], 100);
    EXPECT_EQ(p.target.pixel(451, 300)[2], 100) << "outside untouched";
    // Placing the lens stores the view's zoom and centre, which lets a later zoom keep the lens on
    // the same ground.
    EXPECT_TRUE(state.LensPlaced);
    EXPECT_EQ(state.LensZoom, 12);
    EXPECT_EQ(state.LensCentreX, view.CentreX);
    EXPECT_EQ(state.LensCentreY, view.CentreY);
}

TEST(HistoricalBlend, LensKeepsItsGroundAcrossZoom)
{
    BlendState state;
    state.LensRadius = 40;
    state.LensPlaced = true;
    state.LensZoom = 12;
    ViewGeometry view = View800();
    state.LensCentreX = view.CentreX + 80.0L;  // 10 pixels down at 8 m
    state.LensCentreY = view.CentreY;
    view.Zoom = 13;  // in by one: the radius doubles
    ComputeViewEdges(view);
    BlendPictures p;
    BlendHistoricalLens(p.target, {p.historical, p.composed}, view, state);
    EXPECT_EQ(state.LensRadius, 80);
    // At zoom 13 a pixel is 4 m, so the lens centre 80 m down lands 20 pixels below (400, 300),
    // and the radius doubles from 40 to 80.
    EXPECT_EQ(state.LensCentrePixel, (PixelPoint{400, 320}));
    EXPECT_EQ(p.target.pixel(400, 320)[0], 200);
    view.Zoom = 11;  // out by two: a quarter
    BlendHistoricalLens(p.target, {p.historical, p.composed}, view, state);
    // The radius scales from the zoom stored by the previous call, 13, so 80 / 4 = 20.
    EXPECT_EQ(state.LensRadius, 20);
}

TEST(HistoricalBlend, HugeLensVisitsOnlyThePicture)
{
    // Zooming in far grows the circle beyond any picture; the blend covers
    // the picture and ends (it used to walk the whole square).
    BlendState state;
    state.LensRadius = 1000;
    state.LensPlaced = true;
    state.LensZoom = 4;
    ViewGeometry view = View800();
    view.Zoom = 18;
    ComputeViewEdges(view);
    state.LensCentreX = view.CentreX;
    state.LensCentreY = view.CentreY;
    state.LocalBlendConstant = true;
    state.LocalBlendTransparency = 0;
    BlendPictures p;
    BlendHistoricalLens(p.target, {p.historical, p.composed}, view, state);
    // Zoom 4 to 18 is 14 doublings: 1000 × 16384 = 16384000.
    EXPECT_EQ(state.LensRadius, 16384000);
    EXPECT_EQ(p.target.pixel(0, 0)[0], 200);
    EXPECT_EQ(p.target.pixel(799, 599)[0], 200);
    EXPECT_EQ(p.target.pixel(799, 600)[0], 0) << "the strip stays";
}

TEST(HistoricalBlend, PolygonLensReachingTheEdgeStaysInside)
{
    // A polygon whose box runs past the picture's right and bottom edges:
    // every written pixel lies in the picture (x = width used to be written).
    BlendState state;
    state.LensPolygonCount = 3;
    state.LensPolygonPixels = {{700, 500}, {900, 500}, {800, 700}};
    state.LocalBlendConstant = true;
    state.LocalBlendTransparency = 0;
    BlendPictures p;
    BlendHistoricalLens(p.target, {p.historical, p.composed}, View800(), state);
    EXPECT_EQ(p.target.pixel(799, 520)[0], 200);
    EXPECT_EQ(p.target.pixel(705, 590)[0], 0) << "outside the triangle";
    // The sloping edge from (700, 500) to (800, 700) is at x = 705 for y = 510 and at x = 745 for
    // y = 590, so both checked pixels lie left of it.
    EXPECT_EQ(p.target.pixel(702, 510)[0], 0) << "outside the triangle's sloping edge";
}

TEST(AdjustDialogs, ColourAdjustOkAndStorno)
{
    BlendState state;
    const ColourAdjustMemo memo = RememberColourAdjust(state);
    ConfirmColourAdjust(state, memo);
    EXPECT_TRUE(state.ColourAdjustUnchanged) << "OK without changes: no redraw";

    state.AdjustRadioChoice = 2;
    state.Brightness = 20;
    ConfirmColourAdjust(state, memo);
    EXPECT_FALSE(state.ColourAdjustUnchanged);
    EXPECT_EQ(state.ColourAdjustMode, kAdjustGreyContrast);

    // The second memo is taken after the confirmed change, so cancelling restores radio 2 and its
    // mode, not the defaults.
    const ColourAdjustMemo second = RememberColourAdjust(state);
    state.AdjustRadioChoice = 3;
    state.NegativeRelief = true;
    state.ColourAdjustMode = kAdjustRelief;
    CancelColourAdjust(state, second);
    EXPECT_TRUE(state.ColourAdjustUnchanged);
    EXPECT_EQ(state.ColourAdjustMode, kAdjustGreyContrast);
    EXPECT_EQ(state.AdjustRadioChoice, 2);
    EXPECT_FALSE(state.NegativeRelief);
}

TEST(AdjustDialogs, BlendAdjustOkAndStorno)
{
    BlendState state;
    const BlendAdjustMemo memo = RememberBlendAdjust(state);
    state.BlendContrast = 30;
    state.LocalBlendTransparency = 80;
    state.LocalBlendConstant = true;
    // The memo holds a fresh state's values, so cancelling brings back contrast 0, transparency 50
    // and a non-constant local blend.
    CancelBlendAdjust(state, memo);
    EXPECT_TRUE(state.BlendSettingsUnchanged);
    EXPECT_EQ(state.BlendContrast, 0);
    EXPECT_EQ(state.LocalBlendTransparency, 50);
    EXPECT_FALSE(state.LocalBlendConstant);
    state.BlendBrightness = -10;
    // Confirming takes no memo; a nonzero brightness marks the settings changed and switches the
    // blend adjustment on.
    ConfirmBlendAdjust(state);
    EXPECT_FALSE(state.BlendSettingsUnchanged);
    EXPECT_TRUE(state.BlendAdjustOn);
}

TEST(AdjustDialogs, ComparisonOpacityOfSlider)
{
    // A slider at 0 still gives opacity 1, and 100 gives full 255.
    EXPECT_EQ(ComparisonOpacity(0), 1);
    EXPECT_EQ(ComparisonOpacity(50), 128);  // 127.5 → 128
    EXPECT_EQ(ComparisonOpacity(100), 255);
}

} // namespace
} // namespace zx
