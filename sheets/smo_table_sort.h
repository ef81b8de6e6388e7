#pragma once

// The SMO designation table as its window shows it (Czech name, federal name,
// block nomenclature, abbreviation) and its sorting by one column.  Texts are
// Windows-1250.

#include <array>
#include <string>
#include <vector>

namespace zx {

using SmoTableRow = std::array<std::string, 4>;

// The 202 rows in the order of the Czech town table.
std::vector<SmoTableRow> SmoDesignationRows();

// Ascending in Czech order (core/czech_order.h) by the column 0..3; equal
// keys keep no defined order.  Another column leaves the rows as they are.
void SortSmoTableByColumn(std::vector<SmoTableRow>& rows, int column);

} // namespace zx
