#pragma once

// What the search window lists of a store: the two cell texts of each row,
// and the moving of store entries when the window sorts its rows.

#include "online/search_stores.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zx {

// The column titles and widths of a kind's grid, and the text shown when
// nothing was found.
struct ResultColumns {
    const char* FirstTitle;
    int FirstWidth;
    const char* SecondTitle;
    int SecondWidth;
    const char* NothingFound;
};
ResultColumns ResultColumnsOf(int kind);

// The two cell texts of grid row (1 = first row) of the kind.
std::pair<std::string, std::string> ResultRowTexts(const SearchState& state, int kind, int row);

// The address text of an address point: street (or, without one, the
// municipality) and house number, "/" and the orientation number when given.
std::string AddressPointText(const AddressPointRow& row);

// The texts' places in the window's collation: ranks[i] for texts[i], equal
// for texts the collation holds equal.  Each text is prepared once, which
// is what keeps 2,000 rows quick.
using TextRanks = std::function<std::vector<int>(const std::vector<std::string>& texts)>;

// The order in which the rows of a kind stand after sorting by a column
// (0 or 1): former row numbers (from 1).  Rows equal in that column keep the
// order the window has always given them: by the first column, then by the
// former row number written as text (so row 10 before row 9).
std::vector<int> SortedRowOrder(const SearchState& state, int kind, int column, const TextRanks& ranks);

// Moves the store entries of the kind (2, 3 or 4) into the order.
void ApplyRowOrder(SearchState& state, int kind, const std::vector<int>& order);

} // namespace zx
