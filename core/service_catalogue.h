#pragma once

// Every web host the program talks to, as a base address without a trailing
// slash.  One instance; a test points the members at the loopback stand-in.

#include <string>

namespace zx {

struct ServiceCatalogue {
    // The national cadastre's public viewer.
    std::string CadastralViewer = "https://nahlizenidokn.cuzk.cz";
    // The national geoportal's point-field WMS (GetFeatureInfo of a point), asked unencrypted.
    std::string PointFieldWms = "http://geoportal.cuzk.cz";
};

extern ServiceCatalogue serviceCatalogue;

} // namespace zx
