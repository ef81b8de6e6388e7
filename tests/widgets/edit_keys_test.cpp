// The standard editing keys in the edits that filter typed characters: they
// select, copy, cut, paste and undo as in any edit, a paste goes through the
// typing filter, and result fields copy their value without padding.
#include "tests/support/fake_platform.h"
#include "widgets/edit_keys.h"
#include "widgets/float_edit.h"
#include "widgets/um_edit.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace zx {
namespace {

using test::FakePlatform;

// Each shortcut becomes a key press event for EditCommandOf: both copy keys, both cut keys and
// both paste keys map to their command, Ctrl+A and Ctrl+Z map to Edit, and a plain digit, a plain
// letter, Shift+Left and Home map to None.
TEST(EditKeys, CommandOfEachShortcut)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        EditCommand expected;
    };
    const Case cases[] = {
        {Qt::Key_C, Qt::ControlModifier, EditCommand::Copy},
        {Qt::Key_Insert, Qt::ControlModifier, EditCommand::Copy},
        {Qt::Key_X, Qt::ControlModifier, EditCommand::Cut},
        {Qt::Key_Delete, Qt::ShiftModifier, EditCommand::Cut},
        {Qt::Key_V, Qt::ControlModifier, EditCommand::Paste},
        {Qt::Key_Insert, Qt::ShiftModifier, EditCommand::Paste},
        {Qt::Key_A, Qt::ControlModifier, EditCommand::Edit},
        {Qt::Key_Z, Qt::ControlModifier, EditCommand::Edit},
        {Qt::Key_5, Qt::NoModifier, EditCommand::None},
        {Qt::Key_A, Qt::NoModifier, EditCommand::None},
        {Qt::Key_Left, Qt::ShiftModifier, EditCommand::None},
        {Qt::Key_Home, Qt::NoModifier, EditCommand::None},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        // On a failure the streamed key sequence, such as Ctrl+Insert, names the case that broke.
        EXPECT_EQ(EditCommandOf(event), c.expected) << QKeySequence(c.key | c.modifiers).toString().toStdString();
    }
}

// Ctrl+A must select the whole 450 so that the typed text replaces it; the typed comma comes out
// as a point, so 250,5 reads 250.5.
TEST(EditKeys, CtrlAThenTypingReplacesTheHeight)
{
    // The typed 250,5 was appended to the old 450 when Ctrl+A did not select.
    FakePlatform platform;
    TFloatEdit edit;
    edit.setText(QStringLiteral("450"));
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit.selectedText(), QStringLiteral("450"));
    QTest::keyClicks(&edit, QStringLiteral("250,5"));
    EXPECT_EQ(edit.text(), QStringLiteral("250.5"));

    // Only a change away from 250.5 is checked, not which earlier text the undo brings back.
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(edit.text(), QStringLiteral("250.5")) << "Ctrl+Z undoes the typing";
}

// The same select, copy, cut and undo sequence runs on both edit kinds; ValidChars is set so the
// filtered edit accepts the 742.15 start text.
TEST(EditKeys, SelectionKeysCopyAndCutInBothEdits)
{
    FakePlatform platform;
    TFloatEdit number;
    TumValidEdit reading;
    reading.ValidChars = QStringLiteral("0123456789.-");
    // The casts give the braced list a single element type, a QLineEdit pointer, which both edits
    // convert to.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(&number), static_cast<QLineEdit*>(&reading)}) {
        SCOPED_TRACE(edit->metaObject()->className());
        edit->setText(QStringLiteral("742.15"));
        // From End, two Shift+Left presses select the last two characters, 15.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
        EXPECT_EQ(edit->selectedText(), QStringLiteral("15"));
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(platform.clipboard.text, "15");

        // From Home, four Shift+Right presses select 742. and Ctrl+X leaves 15 in the edit; Ctrl+Z
        // must then restore the whole 742.15.
        QTest::keyClick(edit, Qt::Key_Home);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(platform.clipboard.text, "742.");
        EXPECT_EQ(edit->text(), QStringLiteral("15"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QStringLiteral("742.15"));
    }
}

// A paste goes through the typing filter whole or not at all: blanks (a
// thousands separator, a copied cell's line end) are left out, but a sign, a
// letter, an exponent or a second separator refuses the whole text with a
// message instead of leaving another number.
TEST(EditKeys, PasteGoesThroughTheTypingFilterWholeOrNotAtAll)
{
    // clipboard is what the fake platform hands to the paste, text and selectAll set up the edit,
    // expected is the edit's text afterwards and refused says whether exactly one message must
    // appear.
    struct Case {
        const char* clipboard;
        const char16_t* text;
        bool selectAll;
        const char16_t* expected;
        bool refused;
    };
    // 745 123,45 loses its blank and gets a point, giving 745123.45; with 3. already typed,
    // pasting 12.5 would add a second separator, so the edit stays 3. and the message appears.
    const Case floatCases[] = {
        {"745 123,45", u"", false, u"745123.45", false},
        {"450\r\n", u"", false, u"450", false},
        {"1,5", u"450", true, u"1.5", false},      // replaces the selection
        {"12.5", u"3.5", true, u"12.5", false},     // the selected separator goes with the selection
        {"-745 123,45", u"", false, u"", true},     // a sign is no part of this field's number
        {"12.5", u"3.", false, u"3.", true},        // no second separator
        {"abc", u"450", true, u"450", true},
        {"1e3\r\n", u"", false, u"", true},
        {"7,43e5", u"", false, u"", true},
    };
    FakePlatform platform;
    // A fresh edit per case keeps text and undo state from carrying over, while the one platform's
    // message list is cleared before each paste.
    for (const Case& c : floatCases) {
        TFloatEdit edit;
        edit.setText(QString::fromStdU16String(c.text));
        if (c.selectAll)
            edit.selectAll();
        platform.messageBox.shown.clear();
        platform.clipboard.text = c.clipboard;
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.text(), QString::fromStdU16String(c.expected)) << c.clipboard;
        // ASSERT stops the case when the count is off, so shown[0] below is read only when exactly
        // one message exists.
        ASSERT_EQ(platform.messageBox.shown.size(), c.refused ? 1u : 0u) << c.clipboard;
        if (c.refused) {
            EXPECT_EQ(platform.messageBox.shown[0].text, "Text ze schránky nebyl vložen: pole přijímá jen číslo bez "
                                                         "znaménka s nejvýše jednou desetinnou čárkou nebo tečkou.");
        }
    }

    // An edit that admits only digits refuses -12a3 whole through Shift+Insert and stays empty,
    // and its message lists the allowed characters; back() is read because earlier messages were
    // not cleared.
    TumValidEdit whole;
    whole.ValidChars = QStringLiteral("0123456789");
    platform.clipboard.text = "-12a3";
    QTest::keyClick(&whole, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(whole.text(), QString());
    EXPECT_EQ(platform.messageBox.shown.back().text, "Text ze schránky nebyl vložen: pole přijímá jen znaky 0123456789.");
    TumValidEdit reading;
    reading.ValidChars = QStringLiteral("0123456789.-");
    // With minus and point allowed, -120,5 keeps its sign and its comma becomes a point.
    platform.clipboard.text = "-120,5";
    QTest::keyClick(&reading, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(reading.text(), QStringLiteral("-120.5"));
}

// Shift+Insert and PasteClipboard both reach OnKeyDown as Ctrl+V, so a window's handler can paste
// the signed text that the filter would refuse; pastes reaching 2 shows both routes went through
// it.
TEST(EditKeys, EveryPasteReachesTheWindowsOwnPaste)
{
    // A coordinate field whose window keeps the pasted sign gets Shift+Insert
    // and the context menu's paste as its Ctrl+V.
    FakePlatform platform;
    platform.clipboard.text = "-745123.45";
    TFloatEdit edit;
    int pastes = 0;
    edit.OnKeyDown = [&](int& key, Qt::KeyboardModifiers shift) {
        if (key == Qt::Key_V && shift == Qt::ControlModifier) {
            edit.insert(QString::fromLatin1(platform.clipboard.text.c_str()));
            ++pastes;
            key = 0;
        }
    };
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("-745123.45"));
    edit.clear();
    edit.PasteClipboard();
    EXPECT_EQ(edit.text(), QStringLiteral("-745123.45"));
    EXPECT_EQ(pastes, 2);
}

// Opens the edit's context menu, reads its captions and triggers `choice`.
QStringList ContextMenuTriggering(QLineEdit& edit, const QString& choice)
{
    QStringList captions;
    // Sending the context menu event runs the menu in its own event loop until the menu closes, so
    // this zero timer is what fires inside it to read and trigger the actions.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) {
                // The shortcut text after a tab and the & mnemonic marks are dropped, so the
                // compared caption is just the visible word.
                const QString caption = action->text().section(u'\t', 0, 0).remove(u'&');
                captions << caption;
                if (caption == choice)
                    action->trigger();
            }
        // Closing ends the menu's loop, which lets the sendEvent below return with the captions
        // filled.
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&edit, &event);
    return captions;
}

// The context menu lists its seven entries in Czech in this order, separators left out, and its
// paste turns 12,5 into 12.5 just as typing does.
TEST(EditKeys, ContextMenuIsCzechAndPastesThroughTheFilter)
{
    FakePlatform platform;
    platform.clipboard.text = "12,5";
    TFloatEdit edit;
    edit.show();
    const QStringList captions = ContextMenuTriggering(edit, QStringLiteral("Vložit"));
    EXPECT_EQ(captions, QStringList({u"Zpět"_qs, u"Znovu"_qs, u"Vyjmout"_qs, u"Kopírovat"_qs, u"Vložit"_qs,
                                     u"Odstranit"_qs, u"Vybrat vše"_qs}));
    EXPECT_EQ(edit.text(), QStringLiteral("12.5"));
}

// CopyResultWithoutPadding makes a read-only field copy its value without the leading blanks,
// whether by Ctrl+C with nothing selected, by Ctrl+A then Ctrl+Insert, or by the context menu,
// which offers only copy and select all.
TEST(EditKeys, ResultFieldCopiesItsValueWithoutPadding)
{
    FakePlatform platform;
    QLineEdit field;
    field.setReadOnly(true);
    field.setText(QStringLiteral("   745123.45"));
    CopyResultWithoutPadding(field);
    field.show();

    QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform.clipboard.text, "745123.45") << "nothing selected: the whole value";
    // The clipboard is emptied before each route so each check sees a fresh copy.
    platform.clipboard.text.clear();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(platform.clipboard.text, "745123.45");

    platform.clipboard.text.clear();
    field.deselect();
    const QStringList captions = ContextMenuTriggering(field, QStringLiteral("Kopírovat"));
    EXPECT_EQ(captions, QStringList({u"Kopírovat"_qs, u"Vybrat vše"_qs})) << "a result field offers no editing";
    EXPECT_EQ(platform.clipboard.text, "745123.45");
}

} // namespace
} // namespace zx
