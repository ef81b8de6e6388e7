#pragma once

// Whether an S-JTSK point lies in the Czech Republic: certainly inside the
// inner boundary ring; between the rings the online administrative-units
// query decides when the program is online and flags.RepublicTestOnline
// allows it; otherwise, or when the query gives no answer, the outer ring.

namespace zx {

bool IsPointInRepublic(long double X, long double Y);

} // namespace zx
