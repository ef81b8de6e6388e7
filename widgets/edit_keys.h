#pragma once

// The standard editing keys of the program's edit boxes (select all, copy,
// cut, paste, undo, redo) and the clipboard text of a field: the edits that
// filter typed characters let these keys through, paste through the same
// filter (the whole text or nothing), and copy a padded value without its
// blanks.

#include <QString>

#include <functional>
#include <string>

class QContextMenuEvent;
class QKeyEvent;
class QLineEdit;

namespace zx {

enum class EditCommand { None, Copy, Cut, Paste, Edit };

// What a key press asks of an edit box: Copy, Cut or Paste by any of their
// platform shortcuts (Ctrl+C / Ctrl+Insert, Ctrl+X / Shift+Delete,
// Ctrl+V / Shift+Insert), Edit for select all, undo and redo, None for every
// other key (typed characters, movement and selection keys).
EditCommand EditCommandOf(const QKeyEvent& event);

// The character an edit inserts for a typed one given its current text,
// 0 when the edit's filter discards it.
using TypedCharFilter = std::function<char16_t(char16_t typed, const QString& currentText)>;

// Pastes `text` as if its characters were typed one by one through `filter`
// in place of the selection, when every character passes: blanks (a
// thousands separator, the line end of a copied cell) are left out, but any
// other character the filter would discard refuses the whole text, so that
// "-12", "7,43e5" or a second decimal point never become another number.
// False, the edit untouched, when refused.
bool PasteWhole(QLineEdit& edit, const QString& text, const TypedCharFilter& filter);

// A text of nothing but digits, signs, decimal points or commas and blanks:
// what a field that cleans its signs and separators itself takes.
bool IsSignedNumberText(const QString& text);

// The paste of such a field: the text, trimmed, goes in unchanged when it is
// a signed number text; false, the edit untouched, otherwise.
bool PasteSignedNumber(QLineEdit& edit, const QString& text);

// What a field of PasteSignedNumber takes, for the message of a refusal.
inline constexpr const char* kPastedNumberTakes = "číslo: číslice, znaménko, desetinnou čárku nebo tečku a mezery";

// The message of a refused paste, naming what the field takes.
void ShowPasteRefused(const std::string& fieldTakes);

// What copying a field puts on the clipboard: the selection, or the whole
// value of a read-only field with nothing selected, without the blanks that
// pad a result to its column.
QString CopiedText(const QLineEdit& edit);

// Copies (and for Cut in an editable field removes) the selection through the
// program's clipboard.
void CopyFromEdit(QLineEdit& edit, bool cut);

// The edit's context menu with its copy, cut and paste going through
// CopyFromEdit and `paste` instead of Qt's unfiltered ones.
void ExecEditMenu(QLineEdit& edit, const QContextMenuEvent& event, const std::function<void()>& paste);

// A read-only result field copies its value without padding, by key and by
// its context menu.
void CopyResultWithoutPadding(QLineEdit& field);

} // namespace zx
