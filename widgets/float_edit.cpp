/*
 * Implements the numeric edit's keyboard, paste and context menu. Key presses are sorted by
 * EditCommandOf. Pastes go through PasteClipboard, which first offers Ctrl+V to OnKeyDown and
 * otherwise pastes through PasteWhole with the numeric filter. Typed characters are filtered,
 * passed through OnKeyPress, and then delivered by DeliverTypedKey. OnChange follows every change
 * of the text.
 */
#include "widgets/float_edit.h"

#include "platform/clipboard.h"
#include "platform/text_qt.h"
#include "widgets/edit_filters.h"
#include "widgets/edit_keys.h"
#include "widgets/typed_key.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

namespace zx {

TFloatEdit::TFloatEdit(QWidget* parent) : QLineEdit(parent)
{
    // Drops are turned off, so dragged text cannot bypass the filter.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
}

namespace {

// Runs a typed character through the window's key-press handler and into the
// edit, as the key the handler leaves.
void DeliverTypedKey(QLineEdit& edit, char16_t original, char16_t filtered,
                     const std::function<void(char16_t&)>& onKeyPress, const std::function<void()>& inherited)
{
    char16_t key = filtered;
    if (onKeyPress)
        onKeyPress(key);
    if (key == 0)
        return;
    // An unchanged key takes the ordinary QLineEdit path. A changed key is inserted directly; for
    // example, a comma filtered to '.' inserts '.'.
    if (key == original) {
        inherited();
    } else if (key == 8) {
        edit.backspace();
    } else if (key >= 0x20) {
        edit.insert(QString(QChar(key)));
    }
}

} // namespace

void TFloatEdit::PasteClipboard()
{
    // A window that pastes in its own way (keeping signs it cleans later)
    // gets every paste as its Ctrl+V.
    if (OnKeyDown) {
        int key = Qt::Key_V;
        OnKeyDown(key, Qt::ControlModifier);
        // A handler that clears the key has done the paste itself, so the filtered paste is
        // skipped.
        if (key == 0)
            return;
    }
    const bool pasted =
        PasteWhole(*this, Cp1250ToQString(platform::ClipboardText()), [this](char16_t typed, const QString& current) {
            return FloatEditFilterKey(typed, current.toStdU16String(), DecimalSeparator);
        });
    if (!pasted)
        ShowPasteRefused("číslo bez znaménka s nejvýše jednou desetinnou čárkou nebo tečkou");
}

void TFloatEdit::keyPressEvent(QKeyEvent* event)
{
    const EditCommand command = EditCommandOf(*event);
    // Pastes are handled before OnKeyDown because PasteClipboard offers them to it, so each paste
    // is offered exactly once. In a read-only edit the paste key does nothing.
    if (command == EditCommand::Paste) {
        if (!isReadOnly())
            PasteClipboard();
        return;
    }
    int key = event->key();
    if (OnKeyDown) {
        OnKeyDown(key, event->modifiers());
        if (key == 0)
            return;
    }
    if (command == EditCommand::Copy || command == EditCommand::Cut) {
        CopyFromEdit(*this, command == EditCommand::Cut);
        return;
    }
    if (command == EditCommand::Edit) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (const auto typed = TypedCharacter(*event)) {
        // The filter sees the whole current text, selection included.
        const char16_t filtered = FloatEditFilterKey(*typed, text().toStdU16String(), DecimalSeparator);
        DeliverTypedKey(*this, *typed, filtered, OnKeyPress, [&] { QLineEdit::keyPressEvent(event); });
        // A discarded Enter or Esc still reaches the dialog's default buttons.
        if (filtered == 0 && (*typed == 13 || *typed == 27))
            event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TFloatEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu's paste takes the same route as Ctrl+V, including the offer to OnKeyDown.
    ExecEditMenu(*this, *event, [this] { PasteClipboard(); });
}

} // namespace zx
