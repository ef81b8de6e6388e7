/*
 * Widget checks for the rotated shadowed label, the bevelled border and the link label. Pure
 * helpers for angle folding, shadow presets, copy offsets and rotated text layout are tested
 * directly. Painting is checked by grabbing or rendering into images, and the link label by
 * sending enter, leave and click events while a fake platform records which URLs it is asked to
 * open.
 */
#include "tests/support/fake_platform.h"
#include "widgets/gdi_line.h"
#include "widgets/pro_controls.h"
#include "widgets/url_label.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(ProLabel, AngleIsTakenModulo360)
{
    struct Case {
        int given, stored;
    };
    // Angles fold into 0 to 359: −30 gives 330, 725 gives 5, and both 360 and −360 give 0.
    for (const Case c : {Case{-30, 330}, Case{360, 0}, Case{725, 5}, Case{0, 0}, Case{-360, 0}})
        EXPECT_EQ(NormalizeAngle(c.given), c.stored) << c.given;
    TProLabel label;
    label.SetAngle(-30);
    EXPECT_EQ(label.Angle(), 330);
    EXPECT_FALSE(label.AutoSize());
}

TEST(ProLabel, PresetsAndCustomStyle)
{
    TProLabel label;
    // Changing one shadow setting after a preset marks the style custom but keeps the preset's
    // other values. Picking ssRaisedColor also sets the font colour.
    label.SetShadowStyle(ssRaisedShadow);
    const ShadowSettings preset = label.Shadow();
    EXPECT_EQ(preset.highlightDirection, drUpLeft);
    EXPECT_EQ(preset.shadowDirection, drDownRight);
    label.SetShadowColor(clRed);
    EXPECT_EQ(label.ShadowStyle(), ssCustom);
    EXPECT_EQ(label.Shadow().shadowDepth, preset.shadowDepth);
    EXPECT_EQ(label.Shadow().shadowSize, preset.shadowSize);
    EXPECT_EQ(label.Shadow().shadowColor, clRed);

    label.SetShadowStyle(ssRaisedColor);
    EXPECT_EQ(label.FontColor(), clBtnFace);
}

TEST(ProLabel, ThickShadowCopies)
{
    ShadowSettings s;
    ApplyShadowPreset(ssThickShadow, s);
    // The thick preset stacks four shadow copies one pixel apart along the diagonal, with the
    // highlight copy at offset zero. The plain shadow preset draws one copy two pixels down and
    // right.
    EXPECT_EQ(ShadowCopyOffsets(s), (std::vector<CopyOffset>{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    EXPECT_EQ(HighlightCopyOffset(s), (CopyOffset{0, 0}));
    ApplyShadowPreset(ssShadow, s);
    EXPECT_EQ(ShadowCopyOffsets(s), (std::vector<CopyOffset>{{2, 2}}));
}

TEST(ProLabel, RotatedTextBox)
{
    // 90 degrees: the text runs upward; its box is h wide and w high.
    const RotatedText r = LayoutRotatedText(90, 40, 10, 100, 100, taLeftJustify, vaTop);
    // Turned by 90 degrees, the 40 × 10 text fills a box 10 wide and 40 high, and drawing starts
    // at y = 40, the foot of that box.
    EXPECT_EQ(r.boxWidth, 10);
    EXPECT_EQ(r.boxHeight, 40);
    EXPECT_EQ(r.y, 40);
    // Centred in 100 × 50, the 40 × 10 box sits at (100 − 40) / 2 = 30 and (50 − 10) / 2 = 20.
    const RotatedText centred = LayoutRotatedText(0, 40, 10, 100, 50, taCenter, vaCenter);
    EXPECT_EQ(centred.boxLeft, 30);
    EXPECT_EQ(centred.boxTop, 20);
}

TEST(ProLabel, DisabledLabelIsEmbossedWhateverItsStyle)
{
    TProLabel label;
    label.SetCaption(QStringLiteral("WWWW"));
    label.SetShadowStyle(ssThickShadow);
    label.SetShadowColor(clRed);
    label.SetFontColor(clBlue);
    // When disabled, the red shadow and blue font must not appear as pure colours, while the
    // system shadow colour must.
    label.setEnabled(false);
    const QImage image = label.grab().toImage();
    bool shadowInk = false, red = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            red |= c == QColor(Qt::red) || c == QColor(Qt::blue);
            shadowInk |= c == ToQColor(clBtnShadow);
        }
    EXPECT_FALSE(red);
    EXPECT_TRUE(shadowInk);
}

TEST(ProBorder, RaisedWidthThreeLeavesItsInside)
{
    TProBorder border;
    border.resize(20, 20);
    border.SetBevelWidth(3);
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    // Empty render flags draw no background, so the magenta fill survives wherever the border
    // paints nothing. The checks find light on the left and top and dark on the right and bottom,
    // three pixels deep, with magenta at pixel 3 and in the middle.
    border.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    const QColor light = ToQColor(clBtnHighlight), dark = ToQColor(clBtnShadow);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(QColor(image.pixel(i, 10)), light) << i;
        EXPECT_EQ(QColor(image.pixel(10, i)), light) << i;
        EXPECT_EQ(QColor(image.pixel(19 - i, 10)), dark) << i;
        EXPECT_EQ(QColor(image.pixel(10, 19 - i)), dark) << i;
    }
    EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(Qt::magenta));
    EXPECT_EQ(QColor(image.pixel(3, 10)), QColor(Qt::magenta));
}

TEST(ProBorder, Ctl3DFixesTheBevelWidth)
{
    TProBorder border;
    // With Ctl3D on, the width reads 2 and SetBevelWidth does not change it. Turning Ctl3D off
    // gives width 1, not the 5 asked for earlier.
    border.SetBevelCtl3D(true);
    EXPECT_EQ(border.BevelWidth(), 2);
    border.SetBevelWidth(5);
    EXPECT_EQ(border.BevelWidth(), 2);
    border.SetBevelCtl3D(false);
    EXPECT_EQ(border.BevelWidth(), 1);
}

TEST(UrlLabel, HoverRestoresTheFontAndClickOpensTheLink)
{
    QWidget window;
    TURLLabel label(&window);
    label.setText(QStringLiteral("info@example.cz"));
    label.URL = QStringLiteral("mailto:info@example.cz");
    QFont own(QStringLiteral("Arial"), 11);
    own.setItalic(true);
    label.setFont(own);
    // The fake platform takes over URL opening and is told to fail, so the click must still record
    // the URL and still call OnClick once.
    test::FakePlatform platform;
    platform.urlOpener.succeeds = false;
    int clicks = 0;
    label.OnClick = [&] { ++clicks; };
    window.show();
    // Entering underlines the font, and leaving must restore the label's own italic Arial 11
    // exactly rather than a plain font.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&label, &enter);
    EXPECT_TRUE(label.font().underline());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    EXPECT_EQ(label.font(), own);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(platform.urlOpener.opened, (std::vector<std::string>{"mailto:info@example.cz"}));
    EXPECT_EQ(clicks, 1) << "a failing shell is ignored";
}

} // namespace
} // namespace zx
