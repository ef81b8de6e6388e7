/*
 * Applies per-keystroke rules for the numeric and validating edits, returning the character to
 * insert or 0 for a discarded key.
 */
#include "widgets/edit_filters.h"

namespace zx {
namespace {

bool HoldsSeparator(std::u16string_view text, char16_t decimalSeparator)
{
    // Either the given separator or a comma counts, so the text "3,5" already holds one.
    return text.find(decimalSeparator) != std::u16string_view::npos || text.find(u',') != std::u16string_view::npos;
}

} // namespace

char16_t FloatEditFilterKey(char16_t key, std::u16string_view currentText, char16_t decimalSeparator)
{
    // 8 is backspace and 9 is tab.
    if (key == 8 || key == 9 || (key >= u'0' && key <= u'9'))
        return key;
    if (key == decimalSeparator || key == u',')
        return HoldsSeparator(currentText, decimalSeparator) ? 0 : decimalSeparator;
    return 0;
}

bool ValidEditAccepts(char16_t key, std::u16string_view validChars, bool validateChars)
{
    if (!validateChars || key == 8)
        return true;
    return validChars.find(key) != std::u16string_view::npos;
}

char16_t ValidEditKey(char16_t key, std::u16string_view currentText, std::u16string_view validChars, bool validateChars)
{
    // The edit counts as decimal when '.' is valid and ',' is not, as with validChars
    // "0123456789.".
    const bool decimalEdit = validChars.find(u'.') != std::u16string_view::npos &&
                             validChars.find(u',') == std::u16string_view::npos;
    if (validateChars && decimalEdit && key == u',')
        return HoldsSeparator(currentText, u'.') ? 0 : u'.';
    return ValidEditAccepts(key, validChars, validateChars) ? key : 0;
}

} // namespace zx
