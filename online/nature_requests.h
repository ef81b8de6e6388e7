#pragma once

// The thirteen requests of the natural-conditions query, in the order they run.

#include <string>

namespace zx {

enum class NatureRequest {
    Geomorphology = 1,
    Phytogeography,
    LandscapeTypology,
    ClimateRegions,
    PotentialVegetation,
    Corine,
    ZabagedLandCover,
    GeologyIdentify,
    GeologyLegend,
    SoilTypes,
    Hydrogeology,
    ProtectedAreas,
    ForestTypology,
};

// The address of a request for the point X, Y; the legend takes the key the
// identify gave.
std::string NatureRequestUrl(NatureRequest request, long double X, long double Y, const std::string& mslink = {});

} // namespace zx
