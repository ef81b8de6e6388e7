#include "widgets/edit_filters.h"

namespace zx {

char16_t FloatEditFilterKey(char16_t key, std::u16string_view currentText, char16_t decimalSeparator)
{
    if (key == 8 || key == 9 || (key >= u'0' && key <= u'9'))
        return key;
    if (key == decimalSeparator)
        return currentText.find(decimalSeparator) == std::u16string_view::npos ? key : 0;
    return 0;
}

bool ValidEditAccepts(char16_t key, std::u16string_view validChars, bool validateChars)
{
    if (!validateChars || key == 8)
        return true;
    return validChars.find(key) != std::u16string_view::npos;
}

} // namespace zx
