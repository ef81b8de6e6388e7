/*
 * Checks the glyph button's layout and state rules, then TTransparentButton itself. The rules
 * cover the glyph count from the image size, which image cell is shown, where glyph and caption go
 * and which frames are drawn. The button tests cover pressing, dragging out and how the pointer
 * entering changes what the swatch shows.
 */
#include "widgets/gdi_line.h"
#include "widgets/glyph_button_logic.h"
#include "widgets/transparent_button.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(GlyphButtonLogic, NumGlyphsFromTheGlyphSize)
{
    // A 64 by 16 image holds four square cells and 80 by 16 gives 1, while a 50-wide image, which
    // is no whole number of cells, and a zero height both return the count passed in.
    EXPECT_EQ(NumGlyphsForGlyph(64, 16, 1), 4);
    EXPECT_EQ(NumGlyphsForGlyph(80, 16, 3), 1);
    EXPECT_EQ(NumGlyphsForGlyph(50, 16, 3), 3);
    EXPECT_EQ(NumGlyphsForGlyph(16, 0, 2), 2);
    // Full red with no green or blue gives 76, about 0.299 times 255.
    EXPECT_EQ(GreyValue(255, 0, 0), 76);
}

TEST(GlyphButtonLogic, ImageChoice)
{
    ButtonState s;
    s.inside = true;
    s.enabled = false;
    // A disabled button uses its second cell when it has one and the disabled image when it has
    // one cell only; pressed with three cells, it uses the third.
    EXPECT_EQ(ChooseGlyph(1, s), (GlyphChoice{GlyphImage::Disabled, 0}));
    EXPECT_EQ(ChooseGlyph(2, s), (GlyphChoice{GlyphImage::Cell, 1}));
    s.enabled = true;
    s.pressed = true;
    EXPECT_EQ(ChooseGlyph(3, s), (GlyphChoice{GlyphImage::Cell, 2}));
    s.pressed = false;
    s.inside = false;
    EXPECT_EQ(ChooseGlyph(1, s), (GlyphChoice{GlyphImage::Grey, 0})) << "flat explorer button without the pointer";
    s.down = true;
    EXPECT_EQ(ChooseGlyph(1, s), (GlyphChoice{GlyphImage::Cell, 0}));
}

TEST(GlyphButtonLogic, LayoutTable)
{
    // 40 x 40 button, 16 x 16 glyph, caption 20 x 10, spacing 2.
    struct Case {
        TTextAlign align;
        Point2 glyph, caption;
    };
    const Case cases[] = {
        {ttaCenter, {12, 12}, {10, 15}},   {ttaTop, {12, 22}, {10, 10}},   {ttaBottom, {12, 2}, {10, 20}},
        {ttaLeft, {22, 12}, {2, 15}},      {ttaRight, {2, 12}, {18, 15}},  {ttaTopLeft, {12, 22}, {2, 10}},
        {ttaBottomRight, {12, 2}, {18, 20}},
    };
    for (const Case& c : cases) {
        // Centred, the 16-pixel glyph sits at (40-16)/2 = 12; for other alignments the caption
        // sits 2 from the named side and the glyph 2 from the opposite one, so with ttaTop the
        // glyph's y is 40-16-2 = 22 and the caption's is 22-2-10 = 10.
        const Point2 g = GlyphOrigin(c.align, 40, 40, 16, 16, 2);
        EXPECT_EQ(g, c.glyph) << c.align;
        EXPECT_EQ(CaptionOrigin(c.align, 40, 40, 20, 10, g.y, g.y + 16, 2), c.caption) << c.align;
    }
}

TEST(GlyphButtonLogic, Frames)
{
    ButtonState s;
    s.frameStyle = fsExplorer;
    EXPECT_TRUE(ButtonFrames(s).empty());
    s.inside = true;
    EXPECT_EQ(ButtonFrames(s), (std::vector<FrameColours>{{clBtnHighlight, clBtnShadow, 0}}));
    s.frameStyle = fsRegular;
    s.inside = false;
    EXPECT_TRUE(ButtonFrames(s).empty()) << "a flat swatch shows no frame without the pointer";
    // A non-flat regular button draws two frames even without the pointer, and the first turns
    // black over highlight when pressed.
    s.flat = false;
    EXPECT_EQ(ButtonFrames(s).size(), 2u);
    s.pressed = true;
    EXPECT_EQ(ButtonFrames(s).front(), (FrameColours{clBlack, clBtnHighlight, 0}));
}

TEST(TransparentButton, GlyphSetsNumGlyphsAndDisabledImage)
{
    TTransparentButton button;
    QImage glyph(64, 16, QImage::Format_RGB32);
    glyph.fill(Qt::red);
    button.SetGlyph(glyph);
    EXPECT_EQ(button.NumGlyphs(), 4);
    QImage single(16, 16, QImage::Format_RGB32);
    single.fill(Qt::white);
    for (int i = 4; i < 12; ++i)
        single.setPixel(i, i, qRgb(0, 0, 200));
    button.SetGlyph(single);
    EXPECT_EQ(button.NumGlyphs(), 1);
    button.SetAutoGray(false);
    button.setEnabled(false);
    // With AutoGray off the disabled glyph is embossed: the blue diagonal from 4,4 to 11,11 shows
    // in button shadow, and 12,12, just past its end, shows highlight.
    const QImage shown = button.ShownGlyph();
    EXPECT_EQ(QColor(shown.pixel(6, 6)), ToQColor(clBtnShadow)) << "embossed shape";
    EXPECT_EQ(QColor(shown.pixel(12, 12)), ToQColor(clBtnHighlight));
}

TEST(TransparentButton, DownStaysPressedAndDraggingOutGivesNoClick)
{
    QWidget window;
    TTransparentButton button(&window);
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    window.show();
    // A button held down stays pressed through a click, which still fires OnClick once, and rises
    // only on SetDown(false).
    button.SetDown(true);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(clicks, 1);
    button.SetDown(false);
    EXPECT_FALSE(button.IsPressed());

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(button.IsPressed());
    // A move to 60,60 with the left button held leaves the button and lifts it, so the release
    // there adds no click.
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 60), button.mapToGlobal(QPointF(60, 60)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&button, &move);
    EXPECT_FALSE(button.IsPressed());
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(clicks, 1);
}

TEST(TransparentButton, SwatchShowsItsColourFramedOnlyWhenLit)
{
    TTransparentButton swatch;
    swatch.resize(22, 22);
    swatch.SetFrameStyle(fsRegular);
    swatch.SetTransparent(false);
    swatch.SetColor(clWhite);
    QImage plain = swatch.grab().toImage();
    EXPECT_EQ(QColor(plain.pixel(0, 0)), QColor(Qt::white));
    EXPECT_EQ(QColor(plain.pixel(11, 11)), QColor(Qt::white));
    // Entering draws a black frame edge at the right while the centre keeps its colour; after
    // leaving, making the swatch non-flat keeps that edge without the pointer.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&swatch, &enter);
    const QImage lit = swatch.grab().toImage();
    EXPECT_EQ(QColor(lit.pixel(21, 10)), QColor(Qt::black));
    EXPECT_EQ(QColor(lit.pixel(11, 11)), QColor(Qt::white));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&swatch, &leave);
    swatch.SetFlat(false);
    EXPECT_EQ(QColor(swatch.grab().toImage().pixel(21, 10)), QColor(Qt::black));
}

} // namespace
} // namespace zx
