#pragma once

// The point a code of the central European mapping grid stands for.  The
// grid's base squares are 10′ of longitude by 6′ of latitude, numbered by
// rows southward (rr 48 for 51.1°..51.2° … 74 for 48.5°..48.6°) and columns eastward
// (cc, 38 from 12°), the code rrcc.  Two finer forms follow a square code:
//   rrcc/q, rrcc/qp, rrcc/qpt: halving levels (quadrant 1..4 or a..d, part
//     1..4, third division 1..4 or A..D), 1 and 3 west, 1 and 2 north;
//   rrccqnn: quadrant q and field nn (1..25) of its 5 × 5 fields of 1′ of
//     longitude by 0.01° of latitude, counted by rows from the north-west.
// A bare square code stands for its centre, the finer forms for the centre
// of their last cell.

#include <string>

namespace zx {

// Latitude and longitude (degrees, in the grid's datum) of the code's point.
// False, with the outputs untouched, for a text of no form above: a square
// number outside 4851..7454, a length other than 4, 6, 7 or 8, a wrong
// character after the slash, a field number that is no number or outside 1..25.
bool KfmeSquarePoint(const std::string& text, long double& latitude, long double& longitude);

} // namespace zx
