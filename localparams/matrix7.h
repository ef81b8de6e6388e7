#pragma once

// The 7 × 7 normal matrix of the seven-parameter estimation and its inverse
// by plain Gauss–Jordan elimination on [N | I] without row exchanges: a zero
// pivot is repaired by adding the first later row that has a non-zero entry
// in that column.

#include <array>

namespace zx {

using Matrix7 = std::array<std::array<long double, 7>, 7>;

// False when N is singular: a pivot that no later row repairs, or one so small
// against its row's own diagonal entry that the inverse would be rounding
// noise.  `inverse` is then left unspecified.
bool InvertMatrix7(const Matrix7& n, Matrix7& inverse);

} // namespace zx
