/*
 * Copies the designation table into rows of four strings and sorts those rows in place by one
 * column, using Czech text order.
 */
#include "sheets/smo_table_sort.h"

#include "core/czech_order.h"
#include "sheets/smo_towns.h"

#include <utility>

namespace zx {

std::vector<SmoTableRow> SmoDesignationRows()
{
    std::vector<SmoTableRow> rows;
    rows.reserve(kSmoTownCount);
    for (const SmoDesignationRow& r : kSmoDesignationTable)
        rows.push_back({r.CzechName, r.FederalName, r.Nomenclature, r.Abbreviation});
    return rows;
}

void SortSmoTableByColumn(std::vector<SmoTableRow>& rows, int column)
{
    if (column < 0 || column > 3)
        return;
    const std::size_t c = static_cast<std::size_t>(column);
    // Exchange sort: each later row whose key compares lower than the row at position a is swapped
    // into place, so position a ends with the least key among the remaining rows.
    for (std::size_t a = 0; a + 1 < rows.size(); ++a)
        for (std::size_t d = a + 1; d < rows.size(); ++d)
            if (CompareCzechText(rows[a][c], rows[d][c]) > 0)
                std::swap(rows[a], rows[d]);
}

} // namespace zx
