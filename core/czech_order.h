#pragma once

// Czech alphabetical order of Windows-1250 texts, letter case aside, as a
// Czech desktop sorts names: CH is a letter of its own after H; Č, Ř, Š and
// Ž follow their base letters; the other accents (Á, Ď, É, Ě, Í, Ň, Ó, Ť, Ú,
// Ů, Ý, ...) count only between texts otherwise equal; blanks and
// punctuation come before digits, digits (one by one) before letters.  The
// SMO designation table and the search window's results sort by this one rule.

#include <string>
#include <vector>

namespace zx {

// Negative, zero or positive as a is before, equal to or after b.
int CompareCzechText(const std::string& a, const std::string& b);

// ranks[i] is the place of texts[i] in that order; texts the order holds
// equal share a rank.
std::vector<int> CzechOrderRanks(const std::vector<std::string>& texts);

} // namespace zx
