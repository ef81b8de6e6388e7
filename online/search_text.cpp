/*
 * Prepares typed search texts and picks the words sent to the geographic-names service. Blanks are
 * trimmed and their runs reduced before a text is split into words. Every comparison goes through
 * UpperCaseCp1250, so letter case never matters.
 */
#include "online/search_text.h"

#include "core/text_conversion.h"
#include "core/text_trim.h"

#include <array>
#include <vector>

namespace zx {

std::string ReduceBlankRuns(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // A blank is kept only when the output does not already end in one, so "a   b" becomes "a b".
    // One leading blank survives.
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ')
            out += c;
    return out;
}

bool IsSearchTextLongEnough(std::string_view text)
{
    if (text.empty())
        return false;
    const std::string upper = UpperCaseCp1250(text);
    // Only the length test trims the text; the "Aš"/"Eš" test compares the untrimmed text, so "
    // Aš" is refused.
    return TrimBlanks(text, " ").size() > 2 || upper == "AŠ" || upper == "EŠ";
}

bool NameMatches(std::string_view name, std::string_view text, int mode)
{
    const std::string n = UpperCaseCp1250(name);
    const std::string t = UpperCaseCp1250(text);
    switch (mode) {
    case kMatchEqual:
        return n == t;
    case kMatchBegins:
        // An empty text matches every name in the begins, ends and contains modes. An unknown mode
        // matches nothing.
        return n.starts_with(t);
    case kMatchEnds:
        return n.ends_with(t);
    case kMatchContains:
        return n.find(t) != std::string::npos;
    default:
        return false;
    }
}

std::string PickSearchKeyword(std::string_view text)
{
    // A text with no blank is returned as it is, untrimmed.
    if (text.find(' ') == std::string_view::npos)
        return std::string(text);
    const std::string reduced = ReduceBlankRuns(TrimBlanks(text, " "));
    std::vector<std::string> words;
    // At most 10 words are taken and later ones are ignored. A text of blanks only yields one
    // empty word.
    for (std::size_t start = 0; start <= reduced.size() && words.size() < 10;) {
        std::size_t end = reduced.find(' ', start);
        if (end == std::string::npos)
            end = reduced.size();
        words.push_back(reduced.substr(start, end - start));
        start = end + 1;
    }
    std::string keyword;
    for (const std::string& word : words)
        if (word.size() > keyword.size())
            keyword = word;
    const std::size_t longest = keyword.size();

    static constexpr std::array<std::string_view, 14> kAdjectives = {
        "Nová", "Nové", "Nový", "Stará", "Starý", "Staré", "Horní", "Dolní", "Malý", "Malé", "Malá", "Velký", "Velké", "Velká"};
    // Example "Velká Bíteš": both words have 5 letters, so "Velká" wins, matches an adjective and
    // gives way to "Bíteš". If no other word is longer than 3, the adjective stays.
    for (std::string_view adjective : kAdjectives) {
        if (UpperCaseCp1250(keyword) != UpperCaseCp1250(adjective))
            continue;
        const std::string current = keyword;
        for (const std::string& word : words)
            if (word != current && word.size() > 3)
                keyword = word;
    }
    // For "a b" the longest word has 1 letter, so "qqqqq" is returned.
    return longest < 2 ? std::string("qqqqq") : keyword;
}

std::string PickMainNameWord(std::string_view street)
{
    const std::string text = ReduceBlankRuns(TrimBlanks(street, " "));
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos)
        return text;
    // "Václavské náměstí" gives "Václavské"; "Na Příkopě" gives "Příkopě", which is the whole rest
    // of the text, so it may hold several words.
    if (blank > 4)
        return text.substr(0, blank);
    return text.substr(blank + 1, 100);
}

} // namespace zx
