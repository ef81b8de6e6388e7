/*
 * Trims by finding the first and last characters outside blanks; TrimBlanks copies the piece the
 * view gives.
 */
#include "core/text_trim.h"

namespace zx {

std::string_view TrimBlanksView(std::string_view text, std::string_view blanks)
{
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // find_last_not_of cannot fail here, since the first kept character already lies outside
    // blanks.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string TrimBlanks(std::string_view text, std::string_view blanks)
{
    return std::string(TrimBlanksView(text, blanks));
}

} // namespace zx
