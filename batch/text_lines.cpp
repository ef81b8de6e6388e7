/*
 * Splits text into line views that point into the caller's buffer, so that buffer must outlive
 * them, and cuts fixed columns from a line.
 */
#include "batch/text_lines.h"

namespace zx {

// CR, LF or CRLF each end a line. Empty lines are kept, but a final terminator adds no line:
// "a\r\nb\n" gives "a", "b", and "a\n\nb" gives "a", "", "b".
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// Only LF ends a line. A CR just before it is dropped, while a lone CR stays inside the line.
std::vector<std::string_view> SplitLineFeedLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

std::string_view Columns(std::string_view line, std::size_t first, std::size_t last)
{
    if (first < 1 || first > line.size() || last < first)
        return {};
    return line.substr(first - 1, last - first + 1);
}

} // namespace zx
