/*
 * Finds rows, numbered from 1, whose upper-cased identifier contains the upper-cased search text.
 * A first search resets the state and scans from row 1. A further search resumes after the last
 * hit; if it finds nothing before the end, it scans again from row 1, so a single matching row is
 * found again each time.
 */
#include "localparams/ident_search.h"

#include "core/text_conversion.h"

namespace zx {

namespace {

// First row from..last whose identifier holds the (upper-cased) text; 0 none.
int Scan(const std::vector<IdentBinRecord>& rows, const std::string& upperText, int from)
{
    for (int row = from; row <= static_cast<int>(rows.size()); ++row)
        if (UpperCaseCp1250(rows[static_cast<std::size_t>(row - 1)].Id).find(upperText) != std::string::npos)
            return row;
    return 0;
}

int Search(const std::vector<IdentBinRecord>& rows, IdentSearchState& state, bool first)
{
    const std::string text = UpperCaseCp1250(state.Text);
    int hit = Scan(rows, text, first ? 1 : state.NextStart);
    if (hit == 0 && !first)
        hit = Scan(rows, text, 1);
    if (hit == 0)
        return 0;
    state.LastHit = hit;
    // After a hit on the last row the next search starts again at row 1; for example, with 10 rows
    // a hit on row 10 sets NextStart to 1.
    state.NextStart = hit < static_cast<int>(rows.size()) ? hit + 1 : 1;
    return hit;
}

} // namespace

int FindFirstIdentRow(const std::vector<IdentBinRecord>& rows, const std::string& text, IdentSearchState& state)
{
    state = {};
    state.Text = text.rfind("000", 0) == 0 ? text.substr(1) : text;
    return Search(rows, state, true);
}

int FindNextIdentRow(const std::vector<IdentBinRecord>& rows, IdentSearchState& state)
{
    return Search(rows, state, false);
}

} // namespace zx
