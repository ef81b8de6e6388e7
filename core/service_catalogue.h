#pragma once

// Every web host the program talks to, as a base address without a trailing
// slash.  One instance; a test points the members at the loopback stand-in.

#include <string>

namespace zx {

struct ServiceCatalogue {
    // The national cadastre's public viewer.
    std::string CadastralViewer = "https://nahlizenidokn.cuzk.cz";
    // The national map archive (old maps at a point).
    std::string MapArchive = "https://archivnimapy.cuzk.cz";
    // The national geoportal's point-field WMS (GetFeatureInfo of a point), asked unencrypted.
    std::string PointFieldWms = "http://geoportal.cuzk.cz";

    // Information at a point.
    std::string AdminUnitsMaps = "https://geoportal.cuzk.cz";       // administrative units, ZABAGED land cover
    std::string CadastralServices = "https://services.cuzk.cz";     // cadastral map WMS, parcel WFS
    std::string CadastralDataPages = "https://vdp.cuzk.cz";         // parcel, building and owner pages
    std::string EnvironmentMaps = "https://geoportal.gov.cz";       // geomorphology ... CORINE
    std::string GeologyMaps = "https://mapy.geology.cz";            // geology identify, soils, hydrogeology
    std::string GeologyWeb = "https://www.geology.cz";              // geological legend pages
    std::string NatureConservationMaps = "https://gis.nature.cz";   // protected areas
    std::string ForestMaps = "https://geoportal.uhul.cz";           // forest typology

    // Terrain heights.
    std::string CuzkArcGisRest = "https://ags.cuzk.cz";     // terrain model DMR 4G (ArcGIS REST identify)
    std::string ZabagedWms = "https://geoportal.cuzk.cz";   // contour layer of the topographic database
    std::string IzgardHeights = "http://geoportal.gov.cz";  // the environment agency's point heights (IZGARD)
};

extern ServiceCatalogue serviceCatalogue;

} // namespace zx
