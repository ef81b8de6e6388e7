/*
 * Cuts text out of web answers: splitting into lines ended by carriage returns, slicing around
 * markers, trimming, splitting "name [code]" and walking ";"-separated fields. A missing marker
 * yields an empty or whole text instead of an error, so callers can chain cuts without checks.
 */
#include "online/answer_text.h"

namespace zx {

std::vector<std::string> AnswerLines(std::string_view answer)
{
    std::vector<std::string> lines;
    std::string line;
    bool lineOpen = false;
    for (std::size_t k = 0; k < answer.size(); ++k) {
        const char c = answer[k];
        // Text after a Ctrl-Z is ignored, but a line already begun before it is still kept below.
        if (c == '\x1a')
            break;
        // A carriage return closes the line even when empty, so "a\r\r" gives "a" and "".
        if (c == '\r') {
            lines.push_back(std::move(line));
            line.clear();
            lineOpen = false;
            // Skips a line feed right after the carriage return so CRLF is one end.
            if (k + 1 < answer.size() && answer[k + 1] == '\n')
                ++k;
            continue;
        }
        line += c;
        lineOpen = true;
    }
    // lineOpen is only set when a character was added, so "a\r" gives one line, not a second empty
    // one.
    if (lineOpen)
        lines.push_back(std::move(line));
    return lines;
}

std::string FirstAnswerLine(std::string_view answer)
{
    std::vector<std::string> lines = AnswerLines(answer);
    // An empty answer gives an empty string.
    return lines.empty() ? std::string() : std::move(lines.front());
}

std::string TextAfter(std::string_view text, std::string_view marker, std::string_view end)
{
    const std::size_t at = text.find(marker);
    if (at == std::string_view::npos)
        return {};
    const std::string_view rest = text.substr(at + marker.size());
    // When end is missing, find gives npos and the cut runs to the text's end.
    return std::string(rest.substr(0, rest.find(end)));
}

std::string_view FromMarker(std::string_view text, std::string_view marker)
{
    const std::size_t at = text.find(marker);
    return at == std::string_view::npos ? std::string_view() : text.substr(at);
}

std::string_view AfterMarker(std::string_view text, std::string_view marker)
{
    const std::size_t at = text.find(marker);
    return at == std::string_view::npos ? std::string_view() : text.substr(at + marker.size());
}

std::string_view BeforeMarker(std::string_view text, std::string_view marker)
{
    // A missing marker makes the length npos, which keeps the whole text.
    return text.substr(0, text.find(marker));
}

bool Contains(std::string_view text, std::string_view marker) { return text.find(marker) != std::string_view::npos; }

std::string Trimmed(std::string_view text)
{
    // Only space, tab, CR and LF count as blanks.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

void SplitNameAndCode(std::string_view text, std::string& name, std::string& code)
{
    const std::size_t open = text.find('[');
    if (open == std::string_view::npos) {
        name.clear();
        code.clear();
        return;
    }
    // The one character before "[" is dropped as the blank; "Abc [12]" gives name "Abc", code
    // "12", and a leading "[" gives an empty name.
    name = std::string(text.substr(0, open > 0 ? open - 1 : 0));
    // Without a closing "]" the code runs to the text's end.
    code = TextAfter(text.substr(open), "[", "]");
}

void SemicolonFields::Skip(int count)
{
    for (int k = 0; k < count; ++k) {
        const std::size_t at = rest_.find(';');
        // Fewer separators than count empties the rest, so later fields read empty.
        if (at == std::string_view::npos) {
            rest_ = {};
            return;
        }
        rest_.remove_prefix(at + 1);
    }
}

std::string SemicolonFields::Field(int k) const
{
    // Works on a copy so Field leaves the cursor alone; e.g. on "a; b ;c" Field(2) skips one ";"
    // and gives "b", while Field(1) skips nothing.
    SemicolonFields copy = *this;
    copy.Skip(k - 1);
    return Trimmed(BeforeMarker(copy.rest_, ";"));
}

void SemicolonFields::CutThrough(std::string_view marker)
{
    const std::size_t at = rest_.find(marker);
    // A missing marker leaves the rest unchanged.
    if (at != std::string_view::npos)
        rest_.remove_prefix(at + marker.size());
}

} // namespace zx
