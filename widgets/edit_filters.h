#pragma once

// Character filters of the edit boxes, applied to every typed character
// before the edit control sees it.  0 stands for a discarded key.

#include <string_view>

namespace zx {

// Numeric edit: backspace, tab and digits pass; the decimal separator passes
// only while the whole current text holds none (also when the separator lies
// in the selection the key would replace); everything else, the minus sign
// and control characters included, is discarded.  A comma, which the numeric
// keypad of a Czech keyboard types, is the decimal separator too: it becomes
// the separator under the same once-per-number rule, and a comma already in
// the text (pasted) counts as one.
char16_t FloatEditFilterKey(char16_t key, std::u16string_view currentText, char16_t decimalSeparator = u'.');

// Validating edit: with validation on, a character other than backspace
// passes only when it occurs in validChars.
bool ValidEditAccepts(char16_t key, std::u16string_view validChars, bool validateChars);

// The character a validating edit inserts for a typed key, 0 when none.  In
// an edit for decimal numbers ("." valid, "," not) a typed comma is the
// decimal point, once per number as in the numeric edit.
char16_t ValidEditKey(char16_t key, std::u16string_view currentText, std::u16string_view validChars, bool validateChars);

} // namespace zx
