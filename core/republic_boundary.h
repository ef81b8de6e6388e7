#pragma once

// Two closed rings around the Czech Republic in S-JTSK: the inner one lies
// wholly inside the state border (about 71 262 km²), the outer one encloses
// the whole state (about 88 334 km²).  A point inside the inner ring is
// certainly in the state, a point outside the outer one certainly not; between
// them the answer is only approximate.  Vertex 54 joins vertex 1.

#include <array>

namespace zx {

inline constexpr int kRepublicBoundaryVertexCount = 54;

struct BoundaryVertex {
    long double Y;  // S-JTSK metres
    long double X;
};

using RepublicBoundary = std::array<BoundaryVertex, kRepublicBoundaryVertexCount>;

const RepublicBoundary& RepublicInnerBoundary();
const RepublicBoundary& RepublicOuterBoundary();

} // namespace zx
