#include "core/czech_order.h"

#include "core/text_conversion.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>

namespace zx {

namespace {

struct Weight {
    int primary = 0;    // the character, or the letter without its accent
    int secondary = 0;  // the accent
};

// The characters in ascending order (upper case stands for both cases).
// Each string is one step of the order; its characters differ in the accent
// alone, in ascending order.  The order of the Czech collation of the Unicode
// Common Locale Data Repository, which the desktop's sorting follows.
constexpr std::string_view kContractionCh = "CH";
constexpr std::string_view kOrder[] = {
    "\t", "\n", "\v", "\f", "\r", " \xA0", "_", "-", "–", "—", ",", ";", ":", "!", "?", ".", "…", "·", "'", "‘",
    "’", "‚", "‹", "›", "\"", "“", "”", "„", "«", "»", "(", ")", "[", "]", "{", "}", "§", "¶", "@", "*", "/", "\\",
    "&", "#", "%", "‰", "†", "‡", "•", "`", "´", "^", "˘", "˙", "¨", "˝", "¸", "˛", "ˇ", "°", "©", "®", "+", "±",
    "÷", "×", "<", "=", ">", "¬", "|", "¦", "~", "¤", "$", "€",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "AÁĂÂÄĄ", "B", "CĆÇ", "Č", "DĎĐ", "EÉĚËĘ", "F", "G", "H", kContractionCh, "IÍÎ", "J", "K", "LĹĽŁ", "M", "NŃŇ",
    "OÓÔÖŐ", "P", "Q", "RŔ", "Ř", "SŚŞ", "Š", "TŤŢ", "UÚŮÜŰ", "V", "W", "X", "YÝ", "ZŹŻ", "Ž", "µ",
};

struct OrderTable {
    // Primary 0: the character does not count (control characters, the soft hyphen).
    std::array<Weight, 256> ofChar{};
    int primaryCh = 0;  // the letter CH
};

const OrderTable& Table()
{
    static const OrderTable table = [] {
        OrderTable t;
        int primary = 0;
        for (std::string_view step : kOrder) {
            ++primary;
            if (step == kContractionCh) {
                t.primaryCh = primary;
                continue;
            }
            for (std::size_t k = 0; k < step.size(); ++k)
                t.ofChar[static_cast<unsigned char>(step[k])] = {primary, static_cast<int>(k)};
        }
        return t;
    }();
    return table;
}

// The weights of a text in order: "CH" is one letter (not "ČH"), "ß" is
// "SS" and "™" is "TM".
std::vector<Weight> WeightsOf(const std::string& text)
{
    const OrderTable& t = Table();
    const std::string upper = UpperCaseCp1250(text);
    std::vector<Weight> weights;
    weights.reserve(upper.size());
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(upper[i]);
        if (c == 0xDF) {  // ß
            weights.push_back(t.ofChar['S']);
            weights.push_back({t.ofChar['S'].primary, 1});
            continue;
        }
        if (c == 0x99) {  // ™
            weights.push_back(t.ofChar['T']);
            weights.push_back(t.ofChar['M']);
            continue;
        }
        const Weight w = t.ofChar[c];
        if (w.primary == 0)
            continue;
        if (c == 'C' && i + 1 < upper.size() && upper[i + 1] == 'H') {
            weights.push_back({t.primaryCh, 0});
            ++i;
            continue;
        }
        weights.push_back(w);
    }
    return weights;
}

// The letters first; the accents decide between texts of the same letters.
int CompareWeights(const std::vector<Weight>& a, const std::vector<Weight>& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i].primary != b[i].primary)
            return a[i].primary < b[i].primary ? -1 : 1;
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < n; ++i)
        if (a[i].secondary != b[i].secondary)
            return a[i].secondary < b[i].secondary ? -1 : 1;
    return 0;
}

} // namespace

int CompareCzechText(const std::string& a, const std::string& b) { return CompareWeights(WeightsOf(a), WeightsOf(b)); }

std::vector<int> CzechOrderRanks(const std::vector<std::string>& texts)
{
    // The weights of each text once: a sort compares every text many times.
    std::vector<std::vector<Weight>> weights;
    weights.reserve(texts.size());
    for (const std::string& text : texts)
        weights.push_back(WeightsOf(text));
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return CompareWeights(weights[a], weights[b]) < 0; });
    std::vector<int> ranks(texts.size());
    int rank = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k > 0 && CompareWeights(weights[order[k - 1]], weights[order[k]]) != 0)
            ++rank;
        ranks[order[k]] = rank;
    }
    return ranks;
}

} // namespace zx
