/*
 * Checks the graphic check box and edit in two layers: first the layout and stroke helpers with
 * concrete numbers, then TrsGraphicCheckBox widgets. The widget tests cover group exclusion among
 * siblings, click handling on a checked box, and painting the check mark. The Recorder helper logs
 * the change and click handlers under a name for each box, so the tests can compare the order of
 * events across boxes.
 */
#include "widgets/alignment.h"
#include "widgets/gdi_line.h"
#include "widgets/graphic_controls_logic.h"
#include "widgets/rs_graphic_controls.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(CheckBoxLayout, AutoSizesToItsCaption)
{
    // "ZM 200000" in an 8-point font 13 pixels high and, say, 50 wide.
    const CheckBoxLayout layout = LayoutCheckBox(97, 15, false, 50, 13, true, false, csSquareX, taRightJustify);
    EXPECT_EQ(layout.height, 15);
    // 13 is the box, 50 the caption width, and the remaining 6 pixels the spacing around the
    // caption.
    EXPECT_EQ(layout.width, 13 + 50 + 6);
    // The 13-pixel box centred in a height of 15 starts at row (15 - 13) / 2 = 1. The caption
    // rectangle starts 4 pixels after the box, at x = 17.
    EXPECT_EQ(layout.box, (IntRect{0, 1, 13, 14}));
    EXPECT_EQ(layout.text, (IntRect{17, 1, 69, 14}));

    const CheckBoxLayout right = LayoutCheckBox(100, 20, false, 50, 13, false, false, csSquareX, taLeftJustify);
    // Here the box sits at the right edge: 100 - 13 = 87, with top (20 - 13) / 2 = 3. The text
    // ends at 83, 4 pixels before the box.
    EXPECT_EQ(right.box, (IntRect{87, 3, 100, 16}));
    EXPECT_EQ(right.text, (IntRect{0, 1, 83, 14}));

    const CheckBoxLayout empty = LayoutCheckBox(97, 20, true, 0, 13, true, true, csSquareX, taRightJustify);
    // With an empty caption the result is an 18 x 18 square, whatever the width and height passed
    // in.
    EXPECT_EQ(empty.width, 18);
    EXPECT_EQ(empty.height, 18);

    const CheckBoxLayout round = LayoutCheckBox(40, 20, false, 10, 13, false, true, csRound, taRightJustify);
    // The round style uses an 18-pixel box instead of 13.
    EXPECT_EQ(round.box, (IntRect{0, 1, 18, 19}));
}

TEST(CheckMark, StrokesOfEachStyle)
{
    const IntRect box{0, 0, 13, 13};
    // Box shrunk by 4 gives (4, 4, 9, 9); the crosses grow back by one.
    EXPECT_EQ(CheckMarkLines(csThinX, box), (std::vector<MarkLine>{{3, 3, 10, 10}, {3, 9, 10, 2}}));
    // The square check is two strokes, a short one down and a long one up to the right. The round
    // style has no strokes at all.
    EXPECT_EQ(CheckMarkLines(csSquareCheck, box), (std::vector<MarkLine>{{4, 6, 4, 9}, {4, 9, 9, 4}}));
    EXPECT_EQ(CheckMarkLines(csSquareX, box).size(), 6u);
    EXPECT_EQ(CheckMarkLines(csDefault, box).front(), (MarkLine{3, 5, 6, 8}));
    EXPECT_TRUE(CheckMarkLines(csRound, box).empty());
}

TEST(GraphicEdit, TextPlacement)
{
    EXPECT_EQ(GraphicEditTextX(taLeftJustify, 121, 40), 3);
    // Right-aligned text ends 4 pixels from the right edge.
    EXPECT_EQ(GraphicEditTextX(taRightJustify, 121, 40) + 40, 121 - 4);
    // Half of the free space, (121 - 41) / 2 = 40, gives 38, so centred text sits two pixels left
    // of the plain midpoint.
    EXPECT_EQ(GraphicEditTextX(taCenter, 121, 41), 38);
}

// Handlers are stored with the box name, so one log shows the order of events across several
// boxes.
struct Recorder {
    std::vector<std::string> events;
    void Watch(TrsGraphicCheckBox& box, const std::string& name)
    {
        box.OnChange = [this, name] { events.push_back(name + ".change"); };
        box.OnClick = [this, name] { events.push_back(name + ".click"); };
    }
};

TEST(GraphicCheckBox, GroupsExcludeEachOtherOnOneParent)
{
    QWidget panel, otherPanel;
    TrsGraphicCheckBox a(&panel), b(&panel), c(&panel), d(&otherPanel), free1(&panel), free2(&panel);
    for (TrsGraphicCheckBox* box : {&a, &b, &c, &d})
        box->SetGroupID(2);
    Recorder r;
    r.Watch(a, "a");
    r.Watch(b, "b");
    d.SetChecked(true);
    a.SetChecked(true);
    r.events.clear();
    // Checking b unchecks a first, so a's change comes before b's. A programmatic SetChecked gives
    // no click events.
    b.SetChecked(true);
    EXPECT_EQ(r.events, (std::vector<std::string>{"a.change", "b.change"}));
    EXPECT_FALSE(a.Checked());
    // Exclusion acts only among boxes with the same parent: d is on another panel and stays
    // checked.
    EXPECT_TRUE(d.Checked()) << "another panel keeps its state";
    free1.SetChecked(true);
    free2.SetChecked(true);
    EXPECT_TRUE(free1.Checked()) << "GroupID 0 never unchecks";

    r.events.clear();
    b.SetChecked(true);
    // b is already checked, so setting it again fires nothing.
    EXPECT_TRUE(r.events.empty()) << "no event for an unchanged value";
}

TEST(GraphicCheckBox, ClickOnCheckedRadioLikeBox)
{
    QWidget panel;
    TrsGraphicCheckBox box(&panel);
    box.SetCaption(QStringLiteral("ZM 200000"));
    box.SetChecked(true);
    // With GroupCanUnChk false, a click on a checked box reports the click but keeps the box
    // checked and sends no change.
    box.SetGroupCanUnChk(false);
    Recorder r;
    r.Watch(box, "box");
    panel.show();
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(r.events, (std::vector<std::string>{"box.click"}));
    // Once unchecking is allowed, the same click clears the box.
    box.SetGroupCanUnChk(true);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(box.Checked());
}

TEST(GraphicCheckBox, DrawsTheMarkOnlyWhenChecked)
{
    TrsGraphicCheckBox box;
    box.SetColorCheck(clRed);
    // Counts the exactly red pixels in a grab, since red is the mark colour set above.
    auto redPixels = [&] {
        const QImage image = box.grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += QColor(image.pixel(x, y)) == QColor(Qt::red);
        return count;
    };
    EXPECT_EQ(redPixels(), 0);
    box.SetChecked(true);
    // More than 10 red pixels shows that a mark was drawn; 0 before proves none was drawn while
    // unchecked.
    EXPECT_GT(redPixels(), 10);
}

} // namespace
} // namespace zx
