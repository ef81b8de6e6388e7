/*
 * Recognises the code page named in a ".cpg" file beside a dBase table and converts table text
 * from that page into Windows-1250. CodePageBesideTable finds and reads the file, CodePageOfCpg
 * normalises its spelling and maps it to a DbfCodePage, and DbfTextToCp1250 then applies the
 * matching conversion to each stored text.
 */
#include "batch/dbf_code_page.h"

#include "core/dos_text.h"
#include "core/text_conversion.h"
#include "core/whole_file.h"

#include <cctype>
#include <string>

namespace zx {

namespace {

// Upper case without blanks, dashes and underscores: "iso-8859-2" gives "ISO88592".
std::string Normalised(std::string_view text)
{
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // The slash is kept so that "LDID/31" still splits into the prefix and the driver number.
        if (std::isalnum(u) || c == '/')
            out += static_cast<char>(std::toupper(u));
    }
    return out;
}

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// The dBase language drivers a "LDID/n" names, as the table header's byte does.
DbfCodePage CodePageOfDriver(const std::string& number)
{
    // Maps only these three driver numbers; any other gives Unknown.
    if (number == "31" || number == "100")
        return DbfCodePage::Dos852;
    if (number == "200")
        return DbfCodePage::Cp1250;
    return DbfCodePage::Unknown;
}

} // namespace

DbfCodePage CodePageOfCpg(std::string_view text)
{
    // Anything longer than 64 characters is taken as no code-page name.
    if (text.size() > 64)
        return DbfCodePage::Unknown;
    std::string page = Normalised(text);
    if (StartsWith(page, "LDID/"))
        return CodePageOfDriver(page.substr(5));
    // At most one prefix is stripped, the first that matches in this order: "ANSI 1250" becomes
    // "1250", "OEM 852" becomes "852" and "ISO-8859-2" becomes "88592".
    for (std::string_view prefix : {"WINDOWS", "ANSI", "OEM", "IBM", "DOS", "CP", "ISO"})
        if (StartsWith(page, prefix)) {
            page.erase(0, prefix.size());
            break;
        }
    if (page == "UTF8")
        return DbfCodePage::Utf8;
    if (page == "1250")
        return DbfCodePage::Cp1250;
    if (page == "852")
        return DbfCodePage::Dos852;
    if (page == "88592" || page == "LATIN2")
        return DbfCodePage::Latin2;
    return DbfCodePage::Unknown;
}

std::string DbfTextToCp1250(DbfCodePage page, std::string_view stored)
{
    switch (page) {
    case DbfCodePage::Utf8: return Utf8ToCp1250(stored);
    case DbfCodePage::Latin2: return Latin2ToCp1250(stored);
    case DbfCodePage::Dos852: return Cp852ToCp1250(stored);
    case DbfCodePage::Cp1250:
    // Text already in Windows-1250, or in a page not recognised, is returned unchanged.
    case DbfCodePage::Unknown: break;
    }
    return std::string(stored);
}

DbfCodePage CodePageBesideTable(const std::filesystem::path& dbfFile)
{
    std::filesystem::path candidate = dbfFile;
    // Three spellings are tried because the folder may be case-sensitive; a file over 64 bytes or
    // one that cannot be read moves on to the next spelling.
    for (const char* extension : {".cpg", ".CPG", ".Cpg"}) {
        candidate.replace_extension(extension);
        std::error_code error;
        if (!std::filesystem::is_regular_file(candidate, error) || std::filesystem::file_size(candidate, error) > 64)
            continue;
        std::string text;
        if (ReadWholeFile(candidate, text))
            return CodePageOfCpg(text);
    }
    return DbfCodePage::Unknown;
}

} // namespace zx
