#pragma once

// The requests of the background maps: the GetMap frame that every request
// of a view shares, and the catalogue that turns a map type and a zoom into
// a WMS GetMap, a tile mosaic or the street map export; with them the side
// requests of the shaded relief, the comparative layers, the historical
// picture and the comparison pictures.  Hosts come from serviceCatalogue.

#include "maps/view_model.h"

#include <array>
#include <string>

namespace zx {

// "BBOX=" −Y_left, −X_bottom20, −Y_right, −X_top ("%10.1f", blanks trimmed)
// "&WIDTH=" width "&HEIGHT=" height "&"; height includes the strip below.
std::string GetMapFrame(const ViewBounds& bounds, int width, int height);

// WMS 1.3.0 endings of the base maps: JPEG and PNG.
inline constexpr const char* kJpegGetMapEnding = "&version=1.3.0&service=WMS&format=image/jpeg&request=GetMap&styles=";
inline constexpr const char* kPngGetMapEnding = "&version=1.3.0&service=WMS&format=image/png&request=GetMap&styles=";

// The mapping agency's WMS service and the environment agency's ArcGIS WMS service.
std::string AgencyWms(const std::string& service);
std::string ArcGisWms(const std::string& service);

// Every GetMap of the views: service + frame + "CRS=EPSG:102067&Layers=" +
// layers + ending.  The layers go as the tables print them; what a URL cannot
// carry in them (the blank after a comma of the state map) is escaped here.
std::string GetMapUrl(const std::string& service, const std::string& frame, const std::string& layers,
                      const char* ending);

// How a base picture is had.
enum class BaseMapPath {
    GetMap,          // one picture into the file
    WmtsOrthophoto,  // the national orthophoto WMTS mosaic (types 1, 2 from zoom 9)
    Rest1950s,       // the REST tile mosaic of the 1950s orthophoto (type 7)
};

// Mosaic kinds of the WMTS services: 1 the national orthophoto, 3 the II.
// and 9 the III. military survey.
inline constexpr int kOrthophotoMosaic = 1;
inline constexpr int kSurvey2Mosaic = 3;
inline constexpr int kSurvey3Mosaic = 9;

struct BaseMapRequest {
    BaseMapPath path = BaseMapPath::GetMap;
    std::string url;                 // empty on the tile paths
    std::string file;                // in TempMap: "mapa.png" for types 0-2, else "mapa.jpg"
    int tileFallback = 0;            // WMTS kind taken when the answer fails or is blank, 0 none
    bool blankRetries = false;       // a blank answer is asked for again, at most 3 tests
    bool blankIsWhite = false;       // a blank answer becomes white and counts as failed
};

// width and height of the whole picture (800 × 620).
BaseMapRequest BaseMapRequestFor(int mapType, int zoom, const std::string& frame, int width, int height);

std::string ZabagedLayerList();
std::string StateMapLayerList(int zoom);

// The shaded relief over every view.
std::string ReliefRequest(const std::string& frame);

// The comparative layers over the 1950s orthophoto: variant 1 the thematic
// groups of groupFlags (0 settlements, 1 roads, 2 waters, 3 vegetation, 4 the
// other areas of settlements), variant 2 the current orthophoto.
std::string ComparativeLayersRequest(int variant, const std::array<bool, 6>& groupFlags, const std::string& frame);

// The II. military survey as the historical picture of the blend.
std::string HistoricalPictureRequest(const std::string& frame);

// The two pictures of the map comparison: the current orthophoto and the
// topographic map of the zoom.
std::string ComparisonOrthophotoRequest(const std::string& frame);
std::string ComparisonMapRequest(int zoom, const std::string& frame);

// Map type and zoom at which "Porovnání map" may start.
bool ComparisonAvailable(int mapType, int zoom);

} // namespace zx
