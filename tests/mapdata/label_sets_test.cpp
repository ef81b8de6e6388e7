/*
 * Tests label set bookkeeping. BeginLabel claims the next of kLabelCapacity slots (50 here),
 * resets it to an empty white label and records its pixel position. CompleteLabel anchors and
 * shows that label. ReturnLabelSlot gives a claimed slot back, and ClearLabelSet empties the set.
 * LabelSetCopy and StoreUserLabelSet move a set to and from a TextParam2, treating LabelCount as
 * the count. The file also checks cutting texts to 60 characters and the round trip between
 * FontStruct and the platform font choice.
 */
#include "mapdata/label_font.h"
#include "mapdata/label_sets.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(LabelSets, PlacingStopsAtFiftyAndStornoGivesTheSlotBack)
{
    LabelSet set;
    ClearLabelSet(set);
    for (int i = 1; i <= kLabelCapacity; ++i)
        ASSERT_TRUE(BeginLabel(set, i, -i));
    // The 51st label is refused, and the count stays at 50.
    EXPECT_FALSE(BeginLabel(set, 1, 1));
    EXPECT_EQ(set.LabelCount, kLabelCapacity);

    // Giving the slot back lowers the count by one and clears LabelAccepted.
    ReturnLabelSlot(set);
    EXPECT_EQ(set.LabelCount, kLabelCapacity - 1);
    EXPECT_FALSE(set.LabelAccepted);
}

TEST(LabelSets, ANewLabelStartsEmptyWhateverTheSlotHeld)
{
    LabelSet set;
    ClearLabelSet(set);
    set.Labels.Text[1] = "starý";
    set.Labels.Background[1] = 0x123456;
    set.Labels.Transparent[1] = true;
    set.Labels.Anchored[1] = true;
    // The claimed slot is reset whatever it held: empty text, white background, opaque and not
    // anchored.
    ASSERT_TRUE(BeginLabel(set, 40, 50));
    EXPECT_EQ(set.LabelCount, 1);
    EXPECT_EQ(set.Labels.PixelX[1], 40);
    EXPECT_EQ(set.Labels.PixelY[1], 50);
    EXPECT_EQ(set.Labels.Text[1], "");
    EXPECT_EQ(set.Labels.Background[1], 0xFFFFFFu);
    EXPECT_FALSE(set.Labels.Transparent[1]);
    EXPECT_FALSE(set.Labels.Anchored[1]);

    // Completing applies to the label at LabelCount. It stores the anchor, makes the label visible
    // and turns the set's labels on.
    CompleteLabel(set, 1043000.0L, 742000.0L);
    EXPECT_TRUE(set.Labels.Visible[1]);
    EXPECT_TRUE(set.LabelsOn);
    EXPECT_EQ(set.Labels.AnchorX[1], 1043000.0L);
    EXPECT_EQ(set.Labels.AnchorY[1], 742000.0L);
}

TEST(LabelSets, ClearingThreeLabelsPutsTheNextIntoSlotOne)
{
    LabelSet set;
    ClearLabelSet(set);
    for (int i = 1; i <= 3; ++i) {
        BeginLabel(set, i, i);
        set.Labels.Text[static_cast<std::size_t>(i)] = "text";
        set.Labels.Background[static_cast<std::size_t>(i)] = 0xFF;
        CompleteLabel(set, 1.0L, 2.0L);
    }
    set.LabelsDrawn = true;
    // Clearing resets every used slot to an empty white label and turns LabelsOn and LabelsDrawn
    // off. The next label therefore goes into slot 1.
    ClearLabelSet(set);
    EXPECT_EQ(set.LabelCount, 0);
    EXPECT_FALSE(set.LabelsOn);
    EXPECT_FALSE(set.LabelsDrawn);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(set.Labels.Text[static_cast<std::size_t>(i)], "");
        EXPECT_EQ(set.Labels.Background[static_cast<std::size_t>(i)], 0xFFFFFFu);
    }
    BeginLabel(set, 9, 9);
    EXPECT_EQ(set.LabelCount, 1);
}

TEST(LabelSets, TheProgramStartsWithEmptyWhiteSlots)
{
    const LabelSets sets;
    for (const LabelSet& set : sets.Sets) {
        EXPECT_EQ(set.LabelCount, 0);
        // Slots count from 1, so index kLabelCapacity is the last slot, and it is already white in
        // a freshly constructed set.
        EXPECT_EQ(set.Labels.Background[kLabelCapacity], 0xFFFFFFu);
    }
}

TEST(LabelSets, ListCopyAndStoreCarryTheCount)
{
    LabelSet set;
    ClearLabelSet(set);
    BeginLabel(set, 1, 1);
    BeginLabel(set, 2, 2);
    set.Labels.Count = 7;  // stale: the count variable is the authority
    TextParam2 copy = LabelSetCopy(set);
    EXPECT_EQ(copy.Count, 2);
    copy.Text[2] = "nový";
    // The count argument of 1 wins over copy.Count of 2. Even so, slot 2's text is stored, and
    // both LabelsOn and LabelsDrawn are set.
    StoreUserLabelSet(set, copy, 1);
    EXPECT_EQ(set.LabelCount, 1);
    EXPECT_EQ(set.Labels.Count, 1);
    EXPECT_EQ(set.Labels.Text[2], "nový");
    EXPECT_TRUE(set.LabelsOn);
    EXPECT_TRUE(set.LabelsDrawn);
}

TEST(LabelSets, TextsAreCutToSixtyCharacters)
{
    EXPECT_EQ(CutLabelText(std::string(75, 'a')), std::string(60, 'a'));
    EXPECT_EQ(CutLabelText(std::string(60, 'b')), std::string(60, 'b'));
    EXPECT_EQ(CutLabelText("krátký"), "krátký");
}

TEST(LabelFont, HeightAndPixelsPerInchStayAsReadUnlessTheSizeChanges)
{
    FontStruct font;
    font.Name = "Arial";
    font.Size = 10;
    font.Height = -14;  // as read from a file written at 100 pixels per inch
    font.PixelsPerInch = 100;
    font.Pitch = 2;
    font.Charset = 238;
    font.Colour = 0x0000FF;
    // Style bits: 1 is bold, 2 is italic and 4 is underline.
    font.Style = 1 | 4;

    platform::FontChoice choice = ToFontChoice(font);
    EXPECT_EQ(choice.family, "Arial");
    EXPECT_TRUE(choice.bold);
    EXPECT_FALSE(choice.italic);
    EXPECT_TRUE(choice.underline);
    EXPECT_EQ(choice.colour, 0x0000FFu);
    EXPECT_EQ(choice.charset, 238);

    choice.italic = true;
    choice.colour = 0x00FF00;
    FontStruct same = font;
    // With the point size unchanged, Height, PixelsPerInch and Pitch keep the values read from the
    // file. Only the style and colour change.
    TakeFontChoice(choice, same);
    EXPECT_EQ(same.Height, -14);
    EXPECT_EQ(same.PixelsPerInch, 100);
    EXPECT_EQ(same.Pitch, 2);
    EXPECT_EQ(same.Style, 1 | 2 | 4);
    EXPECT_EQ(same.Colour, 0x00FF00u);

    choice.pointSize = 18;
    // A new size recomputes the height at the stored pixels per inch: 18 × 100 / 72 = 25, giving
    // −25.
    TakeFontChoice(choice, same);
    EXPECT_EQ(same.Size, 18);
    EXPECT_EQ(same.Height, -25);  // 18 pt at 100 pixels per inch
}

} // namespace
} // namespace zx
