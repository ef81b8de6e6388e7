#pragma once

// Plausibility of typed input for the territory, checked by the conversion
// entries before they compute anything.

#include <string>

namespace zx {

// S-JTSK pair (metres, X first): Y 400000..950000 and X 900000..1300000; when
// either value exceeds 5000000 both must lie in the S-JTSK/05 ranges
// (Y 5400000..5950000, X 5900000..6300000).  Bounds included.
bool CheckJtskRange(long double X, long double Y);

// An MGRS reference of the territory: after trimming, "33U" or "34U", one of
// that zone's 100 km squares over the republic, and nothing or an even number
// of at most ten digits.
bool CheckMgrsSquare(const std::string& text);

} // namespace zx
