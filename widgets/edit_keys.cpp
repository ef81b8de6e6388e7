/*
 * Gives the edit boxes their clipboard and editing commands. Key presses map to commands, pastes
 * are checked as a whole before anything is inserted, and copies take trimmed text. Copies go
 * through the platform clipboard in Cp1250. The context menu routes copy and cut through
 * CopyFromEdit and paste through a caller-supplied action. A filter object attaches the copy
 * behaviour to read-only result fields.
 */
#include "widgets/edit_keys.h"

#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

namespace zx {

EditCommand EditCommandOf(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Copy))
        return EditCommand::Copy;
    if (event.matches(QKeySequence::Cut))
        return EditCommand::Cut;
    if (event.matches(QKeySequence::Paste))
        return EditCommand::Paste;
    if (event.matches(QKeySequence::SelectAll) || event.matches(QKeySequence::Undo) ||
        event.matches(QKeySequence::Redo))
        return EditCommand::Edit;
    return EditCommand::None;
}

bool PasteWhole(QLineEdit& edit, const QString& text, const TypedCharFilter& filter)
{
    // The text the paste types into: the selection it replaces is gone.
    QString around = edit.text();
    // Without a selection, the paste lands at the cursor.
    int at = edit.cursorPosition();
    if (edit.hasSelectedText()) {
        at = edit.selectionStart();
        // The selection is removed from the reference text, so a separator inside the replaced
        // selection does not block one in the paste.
        around.remove(at, edit.selectedText().size());
    }
    QString typed;
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        // Each character is judged against the text as it would stand with everything accepted so
        // far inserted. Pasting "1 234,5" into an empty float edit goes like this: the blank is
        // skipped, the comma meets "1234" and becomes '.', and "1234.5" is inserted.
        QString current = around;
        current.insert(at, typed);
        const char16_t key = filter(c.unicode(), current);
        // Anything below 0x20 refuses the paste. This covers a discarded key (0) as well as a
        // backspace the filter would pass.
        if (key < 0x20)
            return false;
        typed += QChar(key);
    }
    if (!typed.isEmpty())
        edit.insert(typed);
    return true;
}

bool IsSignedNumberText(const QString& text)
{
    // An empty or all-blank text passes.
    for (const QChar c : text)
        if (!c.isSpace() && !(c >= u'0' && c <= u'9') && c != u'.' && c != u',' && c != u'-' && c != u'+')
            return false;
    return true;
}

bool PasteSignedNumber(QLineEdit& edit, const QString& text)
{
    if (!IsSignedNumberText(text))
        return false;
    // Only the surrounding blanks are removed. Inner blanks and signs stay for the field to clean.
    edit.insert(text.trimmed());
    return true;
}

void ShowPasteRefused(const std::string& fieldTakes)
{
    platform::ShowErrorMessage("Text ze schránky nebyl vložen: pole přijímá jen " + fieldTakes + ".");
}

QString CopiedText(const QLineEdit& edit)
{
    // Falls back to the whole text only for a read-only field. An editable field with nothing
    // selected copies nothing.
    const QString chosen = edit.hasSelectedText() ? edit.selectedText() : edit.isReadOnly() ? edit.text() : QString();
    return chosen.trimmed();
}

void CopyFromEdit(QLineEdit& edit, bool cut)
{
    // Fields that mask their text, such as password fields, never reach the clipboard.
    if (edit.echoMode() != QLineEdit::Normal)
        return;
    const QString copied = CopiedText(edit);
    if (copied.isEmpty())
        return;
    platform::SetClipboardText(QStringToCp1250(copied));
    // A cut removes text only after the copy succeeded, and only from an editable field with a
    // selection.
    if (cut && !edit.isReadOnly() && edit.hasSelectedText())
        edit.del();
}

void ExecEditMenu(QLineEdit& edit, const QContextMenuEvent& event, const std::function<void()>& paste)
{
    QMenu menu(&edit);
    const bool editable = !edit.isReadOnly();
    const bool selected = edit.hasSelectedText();
    // Each caption carries its shortcut's native text after a tab. The action is connected with
    // the menu as context, so the connection ends with the menu.
    const auto add = [&menu](const char16_t* caption, const QKeySequence& keys, bool enabled, auto action) {
        QAction* item = menu.addAction(QString::fromUtf16(caption) + u'\t' + keys.toString(QKeySequence::NativeText));
        item->setEnabled(enabled);
        QObject::connect(item, &QAction::triggered, &menu, action);
    };
    if (editable) {
        add(u"&Zpět", QKeySequence::Undo, edit.isUndoAvailable(), [&edit] { edit.undo(); });
        add(u"&Znovu", QKeySequence::Redo, edit.isRedoAvailable(), [&edit] { edit.redo(); });
        menu.addSeparator();
        add(u"Vyj&mout", QKeySequence::Cut, selected, [&edit] { CopyFromEdit(edit, true); });
    }
    add(u"&Kopírovat", QKeySequence::Copy, !CopiedText(edit).isEmpty(), [&edit] { CopyFromEdit(edit, false); });
    if (editable) {
        // Paste stays enabled even with an empty clipboard. The paste action itself decides
        // whether anything goes in.
        add(u"&Vložit", QKeySequence::Paste, true, paste);
        add(u"&Odstranit", QKeySequence(), selected, [&edit] { edit.del(); });
    }
    menu.addSeparator();
    add(u"Vybrat &vše", QKeySequence::SelectAll, !edit.text().isEmpty(), [&edit] { edit.selectAll(); });
    // Runs modally at the pointer's position, and the items act on the edit before exec returns.
    menu.exec(event.globalPos());
}

namespace {

// Copies a result field's value without its padding.
class ResultCopyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Also reached while the field is being destroyed, no longer a line edit.
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (!field)
            return false;
        if (event->type() == QEvent::KeyPress) {
            const EditCommand command = EditCommandOf(*static_cast<QKeyEvent*>(event));
            // In a read-only field a cut only copies. In an editable field the cut key falls
            // through to the field's own handling.
            if (command == EditCommand::Copy || (command == EditCommand::Cut && field->isReadOnly())) {
                CopyFromEdit(*field, false);
                return true;
            }
        } else if (event->type() == QEvent::ContextMenu) {
            // This menu's paste is the field's own unfiltered paste.
            ExecEditMenu(*field, *static_cast<QContextMenuEvent*>(event), [field] { field->paste(); });
            return true;
        }
        return false;
    }
};

} // namespace

void CopyResultWithoutPadding(QLineEdit& field)
{
    // The filter is parented to the field and is destroyed with it.
    field.installEventFilter(new ResultCopyFilter(&field));
}

} // namespace zx
