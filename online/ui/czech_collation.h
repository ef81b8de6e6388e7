#pragma once

// The order in which the search window lists names: Czech collation, letter
// case aside ("ch" after "h", "Ž" last).

#include <string>
#include <vector>

namespace zx {

// ranks[i] is the place of texts[i] (Windows-1250) in that order; texts the
// collation holds equal share a rank.
std::vector<int> CzechCollationRanks(const std::vector<std::string>& texts);

} // namespace zx
