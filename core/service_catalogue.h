#pragma once

// Every web host the program talks to, as a base address without a trailing
// slash.  One instance; a test points the members at the loopback stand-in.

#include <string>

namespace zx {

struct ServiceCatalogue {
    // The national cadastre's public viewer.
    std::string CadastralViewer = "https://nahlizenidokn.cuzk.cz";
    // The national mapping agency's ArcGIS REST services (terrain model DMR 4G).
    std::string CuzkArcGisRest = "https://ags.cuzk.cz";
    // The national mapping agency's WMS of the topographic database (contours).
    std::string ZabagedWms = "https://geoportal.cuzk.cz";
    // The environment agency's point-height service (IZGARD).
    std::string IzgardHeights = "http://geoportal.gov.cz";
};

extern ServiceCatalogue serviceCatalogue;

} // namespace zx
