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
    // The one portal whose searches run on the fixed session cookie of the
    // browser-like header set; the cookie goes nowhere else.
    std::string SessionCookieHost = "https://geoportal.cuzk.cz";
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

    // Searches of the search window.
    std::string Gazetteer = "https://geoportal.cuzk.cz";            // addresses and territorial units (KML)
    std::string Nominatim = "https://nominatim.openstreetmap.org";  // OpenStreetMap places
    std::string GeographicNames = "https://geoportal.cuzk.cz";      // geographic names
    std::string GeoportalQueryProxy = "https://geoportal.gov.cz";   // the geoportal's query service

    // Terrain heights.
    std::string CuzkArcGisRest = "https://ags.cuzk.cz";     // terrain model DMR 4G (ArcGIS REST identify)
    std::string ZabagedWms = "https://geoportal.cuzk.cz";   // contour layer of the topographic database
    std::string IzgardHeights = "http://geoportal.gov.cz";  // the environment agency's point heights (IZGARD)

    // Background maps and overlays of the map windows.  The environment
    // agency's ArcGIS services (WMS, WMTS, REST tiles) are at EnvironmentMaps,
    // the cadastral map WMS under CadastralServices, the forest types at
    // ForestMaps and the protected areas at NatureConservationMaps.
    std::string CadastralGeoportalWms = "https://geoportal.cuzk.cz";    // the mapping agency's WMS and orthophoto WMTS
    std::string RoadDataWms = "https://geoportal.rsd.cz";               // the road network
    std::string WorldStreetMap = "https://services.arcgisonline.com";  // the street map export ("OpenStreetMap")
    // Access token of the 1950s orthophoto tiles, already URL-encoded.  The
    // service may have withdrawn it; while it is empty no tile is asked for.
    std::string Ortho1950sToken =
        "Zp7QmW2c%2DrtHnBvXk4sLdGjYe%5F1Qa9TuMwb6K3FcxRj8NPdhsoLUmqzaEyVbI20TWgkeNmAZXrU7fuCwP4JhSdOyLvXb%5FqtkWc6BnrpMs%5FA%2E";

    bool operator==(const ServiceCatalogue&) const = default;
};

extern ServiceCatalogue serviceCatalogue;

} // namespace zx
