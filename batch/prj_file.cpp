/*
 * Works out from a .prj's well-known text which coordinate system a shapefile uses, and builds the
 * refusal message for a system other than Křovák. The text is upper-cased once, so keyword
 * searches ignore case. Each match position is then used on the original text, which has the same
 * length, so the quoted name keeps its own letters. PrjBesideShapefile finds and reads the file,
 * DescribePrj sorts it, and ForeignSystemMessage turns the result into text.
 */
#include "batch/prj_file.h"

#include "core/text_encoding.h"
#include "core/whole_file.h"

#include <algorithm>
#include <cctype>

namespace zx {

namespace {

// A .prj is one line of a few hundred bytes; anything much larger is not one.
constexpr std::uintmax_t kLargestPrj = 64 * 1024;
constexpr std::size_t kLongestName = 80;

std::string Upper(std::string_view text)
{
    // The cast to unsigned char keeps bytes above 0x7F, such as UTF-8 or Windows-1250 letters, out
    // of toupper's undefined negative range.
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    return out;
}

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Where the "[" after keyword stands (blanks may lie between), keyword a word
// of its own in the upper-cased text; npos when absent.
std::size_t FindKeyword(const std::string& upper, std::string_view keyword)
{
    // A match counts only as a whole word followed by "[". "XMETHOD[" is skipped because of the X
    // before it, and "PROJCSX[" is skipped because no "[" follows the keyword. The search goes on
    // from the next position.
    for (std::size_t at = upper.find(keyword); at != std::string::npos; at = upper.find(keyword, at + 1)) {
        if (at > 0 && IsWordCharacter(upper[at - 1]))
            continue;
        std::size_t bracket = at + keyword.size();
        while (bracket < upper.size() && std::isspace(static_cast<unsigned char>(upper[bracket])))
            ++bracket;
        if (bracket < upper.size() && upper[bracket] == '[')
            return bracket;
    }
    return std::string::npos;
}

// The quoted text right after the "[" at position bracket (of the original text).
std::string QuotedAfter(std::string_view text, std::size_t bracket)
{
    std::size_t start = bracket + 1;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    // Without a quote right after the bracket, or without a closing quote, the name is empty
    // rather than a guess.
    if (start >= text.size() || text[start] != '"')
        return {};
    const std::size_t end = text.find('"', start + 1);
    if (end == std::string_view::npos)
        return {};
    // The name is converted before it is cut, so the 80-character limit counts Windows-1250 bytes.
    // Control characters become blanks so that the name cannot break the message line.
    std::string name = TextInputToCp1250(text.substr(start + 1, end - start - 1));
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    return name.substr(0, kLongestName);
}

std::string FirstQuoted(std::string_view text, const std::string& upper, std::initializer_list<std::string_view> keywords)
{
    for (std::string_view keyword : keywords) {
        const std::size_t at = FindKeyword(upper, keyword);
        if (at != std::string::npos)
            return QuotedAfter(text, at);
    }
    return {};
}

bool HasKeyword(const std::string& upper, std::initializer_list<std::string_view> keywords)
{
    return std::any_of(keywords.begin(), keywords.end(),
                       [&upper](std::string_view k) { return FindKeyword(upper, k) != std::string::npos; });
}

} // namespace

PrjDescription DescribePrj(std::string_view wkt)
{
    const std::string upper = Upper(wkt);
    PrjDescription d;
    // Projected systems are tested first because a PROJCS also holds a GEOGCS inside it. In the
    // other order every projected file would be read as Geographic.
    if (HasKeyword(upper, {"PROJCS", "PROJCRS", "PROJECTEDCRS"})) {
        d.Name = FirstQuoted(wkt, upper, {"PROJCS", "PROJCRS", "PROJECTEDCRS"});
        const std::string method = Upper(FirstQuoted(wkt, upper, {"PROJECTION", "METHOD"}));
        // Křovák is accepted when the method name says so or when the word appears anywhere in the
        // text, for instance in the system's own name.
        d.System = method.find("KROVAK") != std::string::npos || upper.find("KROVAK") != std::string::npos
                       ? PrjSystem::Krovak
                       : PrjSystem::OtherProjection;
        return d;
    }
    if (HasKeyword(upper, {"GEOGCS", "GEOGCRS", "GEOGRAPHICCRS", "GEOCCS", "GEODCRS", "GEODETICCRS"})) {
        d.Name = FirstQuoted(wkt, upper, {"GEOGCS", "GEOGCRS", "GEOGRAPHICCRS", "GEOCCS", "GEODCRS", "GEODETICCRS"});
        d.System = PrjSystem::Geographic;
    }
    // A file that names neither kind of system stays Unknown with an empty name, and no refusal is
    // made for it.
    return d;
}

PrjDescription PrjBesideShapefile(const std::filesystem::path& shapefile)
{
    std::filesystem::path candidate = shapefile;
    for (const char* extension : {".prj", ".PRJ", ".Prj"}) {
        candidate.replace_extension(extension);
        // With an error_code, file_size reports a missing or unreadable file as the largest value.
        // The size test then skips it just like an oversized one, and the next spelling is tried.
        std::error_code error;
        if (!std::filesystem::is_regular_file(candidate, error) || std::filesystem::file_size(candidate, error) > kLargestPrj)
            continue;
        std::string text;
        if (ReadWholeFile(candidate, text))
            return DescribePrj(text);
    }
    return {};
}

std::string ForeignSystemMessage(const PrjDescription& prj, std::string_view outcome)
{
    // The name, when known, is quoted after a leading blank; without one, the sentence reads
    // without it.
    const std::string name = prj.Name.empty() ? std::string() : " \"" + prj.Name + "\"";
    switch (prj.System) {
    case PrjSystem::Geographic:
        return "Vstupní soubor SHP je podle souboru PRJ v zeměpisných souřadnicích" + name +
               ", ne v S-JTSK (Křovák); " + std::string(outcome);
    case PrjSystem::OtherProjection:
        return "Vstupní soubor SHP je podle souboru PRJ v systému" + name + ", ne v S-JTSK (Křovák); " +
               std::string(outcome);
    case PrjSystem::Unknown:
    case PrjSystem::Krovak:
        break;
    }
    return {};
}

} // namespace zx
