/*
 * Tests the key filters behind the numeric edit boxes and the boxes themselves. FloatEditFilterKey
 * and ValidEditKey take a key and the current text and give the key to insert, or 0 to drop it,
 * while ValidEditAccepts answers whether a key passes a list of valid characters. The TFloatEdit
 * and TumValidEdit tests type real keys to see the same rules through the widgets. The TumEdit
 * test reads rendered pixels to check alignment by focus and the colour used when disabled.
 */
#include "widgets/edit_filters.h"
#include "widgets/float_edit.h"
#include "widgets/gdi_line.h"
#include "widgets/um_edit.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(FloatEditFilter, KeysByCurrentText)
{
    struct Case {
        char16_t key;
        const char16_t* text;
        char16_t expected;
    };
    // Each row holds a key, the text before it and the expected key, where 0 means refused. Codes
    // 8 and 9 pass unchanged, while 13, 22 and a blank are refused. '-' and 'e' never get in, so
    // the number stays unsigned with no exponent.
    const Case cases[] = {
        {u'.', u"12.5", 0},   {u'.', u"125", u'.'}, {u'-', u"125", 0},  {u'e', u"125", 0},
        {9, u"12.5", 9},      {8, u"12.5", 8},      {u'7', u"12.5", u'7'}, {13, u"1", 0},  {22, u"1", 0},
        {u'0', u"", u'0'},    {u'.', u"", u'.'},    {u' ', u"1", 0},
        // A comma is the decimal separator, once per number, whichever of the two came first.
        {u',', u"125", u'.'}, {u',', u"12.5", 0},   {u'.', u"12,5", 0},  {u',', u"12,5", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatEditFilterKey(c.key, c.text), c.expected) << int(c.key) << " in " << QString::fromStdU16String(c.text).toStdString();
}

TEST(ValidEditFilter, CommaIsTheDecimalPointOfDecimalEdits)
{
    struct Case {
        char16_t key;
        const char16_t* text;
        const char16_t* validChars;
        char16_t expected;
    };
    // With validation on, a comma becomes a point only when the list holds a point and no comma,
    // and only if the text has no separator yet.
    const Case cases[] = {
        {u',', u"742", u"0123456789.-", u'.'},  // the frame readings
        {u',', u"742.5", u"0123456789.-", 0},   // once per number
        {u',', u"742", u"-0123456789", 0},      // an edit for whole numbers keeps refusing it
        {u',', u"742", u"0123456789.,", u','},  // a list that names the comma keeps it
        {u'5', u"742", u"0123456789.-", u'5'},
        {u'a', u"742", u"0123456789.-", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValidEditKey(c.key, c.text, c.validChars, true), c.expected)
            << QString::fromStdU16String(c.validChars).toStdString() << " "
            << QString::fromStdU16String(c.text).toStdString();
    EXPECT_EQ(ValidEditKey(u',', u"742", u"0123456789.-", false), u',') << "no validation, no translation";
}

TEST(ValidEditFilter, ValidCharsAndSwitch)
{
    // With validation on, characters outside the list are refused; with it off, as two lines
    // below, '-' passes.
    EXPECT_FALSE(ValidEditAccepts(u'-', u"0123456789", true));
    EXPECT_TRUE(ValidEditAccepts(8, u"0123456789", true));
    EXPECT_TRUE(ValidEditAccepts(u'5', u"0123456789", true));
    EXPECT_TRUE(ValidEditAccepts(u'-', u"0123456789", false));
    EXPECT_TRUE(ValidEditAccepts(u'-', u"0123456789.-", true));
    // An empty list lets only backspace through.
    EXPECT_FALSE(ValidEditAccepts(u'1', u"", true));
    EXPECT_TRUE(ValidEditAccepts(8, u"", true));
}

TEST(FloatEdit, TypingKeepsAnUnsignedNumber)
{
    TFloatEdit edit;
    edit.setText(QStringLiteral("12.5"));
    edit.setCursorPosition(4);
    // The keys go in order: '.' is refused because 12.5 already has a point, '-' and 'e' are
    // refused, and ',' is refused as a second separator. Only '7' lands at the cursor, giving
    // 12.57.
    QTest::keyClicks(&edit, QStringLiteral(".-e,7"));
    EXPECT_EQ(edit.text(), QStringLiteral("12.57")) << "no second separator, typed as point or comma";
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("12.5"));

    edit.setText(QStringLiteral("125"));
    edit.setCursorPosition(2);
    QTest::keyClick(&edit, Qt::Key_Period);
    // A point typed at position 2 of 125 splits it into 12.5.
    EXPECT_EQ(edit.text(), QStringLiteral("12.5"));

    // The separator check looks at the whole text, even a selected separator.
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Period);
    // Because the selected text already holds a point, the key is refused and does not replace the
    // selection.
    EXPECT_EQ(edit.text(), QStringLiteral("12.5"));
}

TEST(FloatEdit, WindowsKeyDownHandlerSeesKeysFirst)
{
    TFloatEdit edit;
    int seenKey = 0;
    // The handler receives the key by reference before the filter. Here it only records the key,
    // so 5 is still inserted.
    edit.OnKeyDown = [&](int& key, Qt::KeyboardModifiers) { seenKey = key; };
    edit.setText(QStringLiteral("1"));
    edit.setCursorPosition(1);
    QTest::keyClick(&edit, Qt::Key_5);
    EXPECT_EQ(seenKey, int(Qt::Key_5));
    EXPECT_EQ(edit.text(), QStringLiteral("15"));

    // A handler may consume a key before the filter.
    edit.OnKeyDown = [](int& key, Qt::KeyboardModifiers) { key = 0; };
    // The handler sets the key to 0, so nothing is inserted and the text stays 15.
    QTest::keyClick(&edit, Qt::Key_5);
    EXPECT_EQ(edit.text(), QStringLiteral("15"));
}

TEST(UmValidEdit, FiltersTypedCharacters)
{
    TumValidEdit edit;
    edit.ValidChars = QStringLiteral("0123456789");
    // ValidChars drops '-' and 'a', leaving 123. Backspace works afterwards although it is not in
    // the list.
    QTest::keyClicks(&edit, QStringLiteral("-12a3"));
    EXPECT_EQ(edit.text(), QStringLiteral("123"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
    // With ValidateChars off, "-x" is appended exactly as typed.
    edit.ValidateChars = false;
    QTest::keyClicks(&edit, QStringLiteral("-x"));
    EXPECT_EQ(edit.text(), QStringLiteral("12-x"));

    TumValidEdit reading;
    reading.ValidChars = QStringLiteral("0123456789.-");
    // The list has a point and no comma, so the first comma becomes a point and the second is
    // refused as a second separator: "120,5,3" gives 120.53.
    QTest::keyClicks(&reading, QStringLiteral("120,5,3"));
    EXPECT_EQ(reading.text(), QStringLiteral("120.53"));
}

// Columns holding dark text pixels, left and right.
std::pair<int, int> InkColumns(const QImage& image)
{
    // Both values stay -1 when no pixel is dark.
    int first = -1, last = -1;
    // A 3-pixel band at every edge is skipped so edge pixels are not counted, and a grey level
    // below 100 counts as ink.
    for (int x = 3; x < image.width() - 3; ++x)
        for (int y = 3; y < image.height() - 3; ++y)
            if (qGray(image.pixel(x, y)) < 100) {
                if (first < 0)
                    first = x;
                last = x;
            }
    return {first, last};
}

TEST(UmEdit, RightAlignedUnlessFocusedAndGreyWhenDisabled)
{
    QWidget window;
    TumEdit edit(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    edit.setGeometry(0, 0, 200, 22);
    edit.setText(QStringLiteral("123"));
    edit.SetAlignment(taRightJustify);
    window.show();
    window.activateWindow();
    // setFocus has effect only in an active window, so without this wait the focus checks could
    // read the wrong state.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    const auto unfocused = InkColumns(edit.grab().toImage());
    // In the 200-pixel box, ink starting past 150 shows right alignment while unfocused. Ink
    // ending before 50 once focused shows left alignment.
    EXPECT_GT(unfocused.first, 150);
    edit.setFocus();
    const auto focused = InkColumns(edit.grab().toImage());
    EXPECT_LT(focused.second, 50);
    EXPECT_TRUE(edit.FocusedState());
    other->setFocus();
    EXPECT_FALSE(edit.FocusedState());

    edit.SetColorDisabled(clYellow);
    edit.setEnabled(false);
    const QImage disabled = edit.grab().toImage();
    // Pixel (100, 11) is the centre of the 200×22 box, which the unfocused right-aligned "123"
    // does not reach, so it shows the disabled colour.
    EXPECT_EQ(QColor(disabled.pixel(100, 11)), ToQColor(clYellow));
}

} // namespace
} // namespace zx
