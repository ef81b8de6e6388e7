#pragma once

// The lines of an input text: a line ends at CR LF, LF or a lone CR; a last
// line without an end counts when it is not empty.

#include "core/text_trim.h"

#include <string>
#include <string_view>
#include <vector>

namespace zx {

std::vector<std::string_view> SplitLines(std::string_view text);

// The lines of a user-format text: only a line feed ends a line, a CR before it
// is dropped, and a lone CR stays inside its line.
std::vector<std::string_view> SplitLineFeedLines(std::string_view text);

// Columns first..last (1-based, inclusive) of a line; what lies beyond its end is left out.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t last);

} // namespace zx
