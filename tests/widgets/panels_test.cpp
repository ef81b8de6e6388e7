/*
 * Checks the panel widgets from outside by their rendered pixels, sizes and callback counts. The
 * collapse tests cover the height sequences a collapse animates through, the collapsed and
 * auto-close states and holding a panel open. Bevel and panel tests count OnChange, enter and
 * leave notifications. The bitmap tests cover where a picture is placed for each display mode.
 * Each test starts from a default widget and changes one property at a time, so the expected
 * numbers are those defaults traced through the setters.
 */
#include "widgets/ahm_bevel.h"
#include "widgets/bitmap_panel.h"
#include "widgets/collapse_panel.h"
#include "widgets/gdi_line.h"
#include "widgets/kng_panel.h"
#include "widgets/panel_logic.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace zx {
namespace {

// With highlight and shadow both black the whole one-pixel frame is black, so the loops check that
// its right and bottom edges land on column 29 and row 19 of a 30 by 20 widget, not one past them.
TEST(AhmBevel, BlackBoxLiesOnTheLastColumnAndRow)
{
    TAHMBevel bevel;
    bevel.resize(30, 20);
    bevel.SetHighlight(clBlack);
    bevel.SetShadow(clBlack);
    bevel.SetStyle(bsRaised);
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    bevel.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    for (int x = 0; x < 30; ++x) {
        EXPECT_EQ(qGray(image.pixel(x, 0)), 0) << x;
        EXPECT_EQ(qGray(image.pixel(x, 19)), 0) << x;
    }
    for (int y = 0; y < 20; ++y) {
        EXPECT_EQ(qGray(image.pixel(0, y)), 0) << y;
        EXPECT_EQ(qGray(image.pixel(29, y)), 0) << y;
    }
    EXPECT_EQ(qGray(image.pixel(1, 1)), 255);
    EXPECT_EQ(qGray(image.pixel(28, 18)), 255);
}

TEST(CollapsePanel, AnimationSteps)
{
    // For 312 and 16 the heights run 312, 308 and so on through multiples of 4, and only the final
    // value, 17, breaks that rule.
    const std::vector<int> tall = CollapseHeights(312, 16);
    EXPECT_EQ(tall.front(), 312);
    EXPECT_EQ(tall[1], 308);
    EXPECT_EQ(tall.back(), 17);
    for (std::size_t i = 0; i + 1 < tall.size(); ++i)
        EXPECT_EQ(tall[i] % 4, 0);
    // From 200 the steps are single pixels instead, so every height from 200 down to 17 appears
    // once, 184 entries in all.
    const std::vector<int> small = CollapseHeights(200, 16);
    EXPECT_EQ(small.size(), 200u - 17u + 1u);
    EXPECT_EQ(ExpandHeights(312, 16).back(), 312);
    EXPECT_EQ(ExpandHeights(200, 16).front(), 17);
}

TEST(CollapsePanel, CollapsesToItsHeaderAndBack)
{
    TCollapsePanel panel;
    panel.resize(200, 312);
    // Collapsing without animation leaves 17 pixels and a plus on the button, and clicking the
    // button restores the earlier 312 and shows a minus.
    panel.SetCollapsed(true);
    EXPECT_EQ(panel.height(), 17);
    EXPECT_EQ(panel.HeaderButton()->text(), QStringLiteral("+"));
    panel.HeaderButton()->click();
    EXPECT_EQ(panel.height(), 312);
    EXPECT_EQ(panel.HeaderButton()->text(), QStringLiteral("-"));
}

TEST(CollapsePanel, AutoCloseTimerUnlessHeldOpen)
{
    TCollapsePanel panel;
    panel.resize(200, 100);
    panel.SetAutoClose(true);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&panel, &leave);
    EXPECT_TRUE(panel.CloseTimer()->isActive());
    EXPECT_EQ(panel.AutoCloseTime(), 1500);
    // The timer's firing collapses the panel and stops the timer.
    QMetaObject::invokeMethod(panel.CloseTimer(), "timeout", Qt::DirectConnection);
    EXPECT_TRUE(panel.Collapsed());
    EXPECT_FALSE(panel.CloseTimer()->isActive());
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&panel, &enter);
    EXPECT_FALSE(panel.Collapsed());

    // A header click marks the panel held open, and from then on leaving it no longer starts the
    // close timer.
    panel.HeaderButton()->click();
    EXPECT_TRUE(panel.HeldOpen());
    QApplication::sendEvent(&panel, &leave);
    EXPECT_FALSE(panel.CloseTimer()->isActive());
}

TEST(KngBevel, NotifiesOnlyOnChange)
{
    TKNGBevel bevel;
    int notified = 0;
    bevel.OnChange = [&] { ++notified; };
    bevel.SetBevelWidth(1);
    EXPECT_EQ(notified, 0);
    bevel.SetBevelWidth(2);
    EXPECT_EQ(notified, 1);
    bevel.SetBevelInner(kbvLowered);
    bevel.SetBorderWidth(3);
    EXPECT_EQ(bevel.BevelSideSize(), 10);
    TKNGBevel other;
    notified = 0;
    // Assign from a default bevel changes width, inner style and border width together, yet
    // OnChange fires only once, and the side size goes back to 1.
    bevel.Assign(other);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(bevel.BevelSideSize(), 1);
}

TEST(KngPanel, EnterAndLeaveFireOnce)
{
    TKNGPanel panel;
    int enters = 0, leaves = 0;
    panel.OnMouseEnter = [&] { ++enters; };
    panel.OnMouseLeave = [&] { ++leaves; };
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QEvent leave(QEvent::Leave);
    // A second enter with no leave in between must not call OnMouseEnter again.
    QApplication::sendEvent(&panel, &enter);
    QApplication::sendEvent(&panel, &enter);
    QApplication::sendEvent(&panel, &leave);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(panel.size(), QSize(185, 41));
}

TEST(BitmapPanel, Placement)
{
    // The rect is left, top, right, bottom. Keep-aspect scales 100 by 50 by the smaller of 60/100
    // and 60/50, giving 60 by 30, then centres it vertically at rows 15 to 45.
    EXPECT_EQ(BitmapPlacement(diKeepAscpect, 60, 60, 100, 50), (IntRect{0, 15, 60, 45}));
    // Here the height limits: 20/50 gives 40 by 20, centred across as columns 10 to 50.
    EXPECT_EQ(BitmapPlacement(diKeepAscpect, 60, 20, 100, 50), (IntRect{10, 0, 50, 20}));
    EXPECT_EQ(BitmapPlacement(diCenter, 60, 60, 20, 10), (IntRect{20, 25, 40, 35}));
    // A bitmap larger than the area is not moved to negative coordinates; it starts at the origin
    // at its full 20 by 30.
    EXPECT_EQ(BitmapPlacement(diCenter, 10, 10, 20, 30), (IntRect{0, 0, 20, 30}));
    EXPECT_EQ(BitmapPlacement(diScretch, 60, 40, 20, 10), (IntRect{0, 0, 60, 40}));
}

TEST(BitmapPanel, AlignedAutosizeTurnsIntoCentre)
{
    TBitmapPanel panel;
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    int changes = 0, selects = 0;
    panel.OnDisplayChange = [&] { ++changes; };
    panel.OnSelectClick = [&] { ++selects; };
    panel.resize(50, 50);
    // Aligning before a bitmap arrives makes the panel switch itself to centre, and
    // OnDisplayChange is not called for it.
    panel.SetAligned(true);
    panel.SetBitmap(picture);
    const QImage shown = panel.grab().toImage();
    EXPECT_EQ(panel.Display(), diCenter);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(QColor(shown.pixel(25, 25)), QColor(Qt::red));
    EXPECT_NE(QColor(shown.pixel(5, 5)), QColor(Qt::red));
    panel.SetDisplay(diScretch);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(QColor(panel.grab().toImage().pixel(5, 5)), QColor(Qt::red));
}

} // namespace
} // namespace zx
