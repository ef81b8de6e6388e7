/*
 * Finds the code page of an XML point file and converts its texts to Windows-1250. XmlTextCodePage
 * returns UTF-8 after a byte-order mark. Otherwise it looks for "<?xml" before the third line and
 * reads the encoding value from at most 512 bytes after it. It maps that name through
 * CodePageOfCpg, falling back to UTF-8 on Unknown. XmlTextToCp1250 then converts each raw text
 * according to the page found.
 */
#include "batch/xml_encoding.h"

#include "batch/gpx_writer.h"
#include "core/text_conversion.h"

namespace zx {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A declaration is short; one longer than this is no declaration.
constexpr std::size_t kLongestDeclaration = 512;

// These are the four white-space characters of XML.
bool XmlBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Where the third line of the text starts (its size when it has fewer).
std::size_t EndOfSecondLine(std::string_view text)
{
    std::size_t at = 0;
    for (int line = 0; line < 2 && at < text.size(); ++line) {
        const std::size_t end = text.find_first_of("\r\n", at);
        // With fewer than two line ends the whole text is searched.
        if (end == std::string_view::npos)
            return text.size();
        // A "\r\n" pair counts as one line end, as does a lone "\r" or "\n": for "a\r\nb\nc", at
        // becomes 3 and then 5, the start of "c".
        at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return at;
}

// The value of the declaration's encoding; empty when it names none.
std::string_view DeclaredEncoding(std::string_view text)
{
    const std::size_t start = text.substr(0, EndOfSecondLine(text)).find("<?xml");
    if (start == std::string_view::npos)
        return {};
    // The search starts past "<?xml" and substr clamps the 512 bytes at the text's end.
    const std::string_view rest = text.substr(start + 5, kLongestDeclaration);
    // Without a "?>", npos keeps the whole rest.
    const std::string_view declaration = rest.substr(0, rest.find("?>"));
    for (std::size_t at = declaration.find("encoding"); at != std::string_view::npos;
         at = declaration.find("encoding", at + 1)) {
        // The name must follow a blank, so text such as "xencoding" is skipped.
        if (at == 0 || !XmlBlank(declaration[at - 1]))
            continue;
        std::size_t i = at + 8;
        while (i < declaration.size() && XmlBlank(declaration[i]))
            ++i;
        if (i >= declaration.size() || declaration[i] != '=')
            continue;
        ++i;
        while (i < declaration.size() && XmlBlank(declaration[i]))
            ++i;
        // The value must be quoted with ' or "; otherwise the search goes on to the next
        // "encoding".
        if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
            continue;
        // The closing quote must match the opening one.
        const std::size_t end = declaration.find(declaration[i], i + 1);
        // An unterminated value gives an empty name, which reads as UTF-8.
        if (end == std::string_view::npos)
            return {};
        return declaration.substr(i + 1, end - i - 1);
    }
    return {};
}

} // namespace

DbfCodePage XmlTextCodePage(std::string_view text)
{
    // The byte-order mark wins over any declaration.
    if (text.starts_with(kByteOrderMark))
        return DbfCodePage::Utf8;
    const DbfCodePage page = CodePageOfCpg(DeclaredEncoding(text));
    // Unknown, including an empty name, gives UTF-8.
    return page == DbfCodePage::Unknown ? DbfCodePage::Utf8 : page;
}

std::string XmlTextToCp1250(std::string_view raw, DbfCodePage page)
{
    // For UTF-8 the references are resolved before conversion; for other pages the bytes are
    // converted to Windows-1250 first and resolved afterwards.
    if (page == DbfCodePage::Utf8)
        return Utf8ToCp1250(XmlUnescape(std::string(raw), true));
    return XmlUnescape(DbfTextToCp1250(page, raw), false);
}

} // namespace zx
