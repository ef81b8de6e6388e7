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

// Case-insensitive comparison in Czech order: Č, Ř, Š and Ž follow their base
// letters, other accents count only between otherwise equal texts.
// Negative, zero or positive as a is before, equal to or after b.
int CompareCzechText(const std::string& a, const std::string& b);

// Ascending by the column 0..3; equal keys keep no defined order.  Another
// column leaves the rows as they are.
void SortSmoTableByColumn(std::vector<SmoTableRow>& rows, int column);

} // namespace zx
