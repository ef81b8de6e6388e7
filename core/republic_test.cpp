/*
 * Decides membership in the republic by ray casting against two boundary rings. The inner ring is
 * tried first; between the rings an online administrative query decides, with the outer ring as
 * the fallback.
 */
#include "core/republic_test.h"

#include "core/admin_units.h"
#include "core/neighbour_services.h"
#include "core/point_in_polygon.h"
#include "core/republic_boundary.h"
#include "core/settings.h"

#include <array>

namespace zx {
namespace {

// The ray's line for the boundary rings; any value off the republic's X works.
constexpr long double kRayEnd = 300000.0L;

bool InsideRing(const RepublicBoundary& ring, long double X, long double Y)
{
    std::array<PolygonEdge, kRepublicBoundaryVertexCount> edges;
    for (int k = 0; k < kRepublicBoundaryVertexCount; ++k) {
        const BoundaryVertex& from = ring[k];
        // The modulo closes the ring: the last edge runs from vertex 54 back to vertex 1.
        const BoundaryVertex& to = ring[(k + 1) % kRepublicBoundaryVertexCount];
        edges[k] = {from.X, from.Y, to.X, to.Y};
    }
    return PointInPolygon(kRepublicBoundaryVertexCount, edges, false, X, Y, kRayEnd);
}

} // namespace

bool IsPointInRepublic(long double X, long double Y)
{
    if (InsideRing(RepublicInnerBoundary(), X, Y))
        return true;
    // Only a definite answer from the query decides. Any other status falls through to the outer
    // ring.
    if (flags.RepublicTestOnline && environment.OnlineAvailable) {
        SpravClen units;
        QueryAdminUnits(units, X, Y);
        if (units.Status == kAdminUnitsFound)
            return true;
        if (units.Status == kAdminUnitsNone)
            return false;
    }
    return InsideRing(RepublicOuterBoundary(), X, Y);
}

} // namespace zx
