#pragma once

// Character filters of the edit boxes, applied to every typed character
// before the edit control sees it.  0 stands for a discarded key.

#include <string_view>

namespace zx {

// Numeric edit: backspace, tab and digits pass; the decimal separator passes
// only while the whole current text holds none (also when the separator lies
// in the selection the key would replace); everything else, the minus sign
// and control characters included, is discarded.
char16_t FloatEditFilterKey(char16_t key, std::u16string_view currentText, char16_t decimalSeparator = u'.');

// Validating edit: with validation on, a character other than backspace
// passes only when it occurs in validChars.
bool ValidEditAccepts(char16_t key, std::u16string_view validChars, bool validateChars);

} // namespace zx
