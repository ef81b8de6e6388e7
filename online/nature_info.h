#pragma once

// The natural conditions at an S-JTSK point as thirteen public map services
// report them, with the coded answers translated.  Texts are Windows-1250;
// a service that did not answer leaves its texts empty.

#include <string>

namespace zx {

struct NatureInfo {
    struct Geomorphology {
        std::string System, Province, Subprovince, Area, Unit, Subunit, District;  // systém ... okrsek
    } geomorphology;
    struct Phytogeography {
        std::string Region, District, Subdistrict;  // oblast, obvod, okrsek
    } phytogeography;
    struct Geology {
        std::string System, Area, Region, Unit, Formation, Stage, Bedrock;  // soustava ... podloží
    } geology;
    struct ProtectedAreas {
        std::string LargeAreaLabel;  // the caption of the large-area field
        std::string LargeArea;
        std::string Zone;
        bool ZoneShown = false;
        std::string SmallArea;
    } protectedAreas;
    struct Landscape {
        std::string Relief, Climate, Corine, Zabaged, SoilType, SoilTexture, VegetationCode, Vegetation;
    } landscape;
    struct Forest {
        std::string NaturalForestArea, ForestTypeSet, ForestTypeSet2, VegetationZone;
    } forest;
    struct Hydrogeology {
        std::string District, MainBasin, Basin, Description;  // rajón, hlavní povodí, povodí, popis
    } hydrogeology;
    // Whether the last request (the forest typology) arrived: the download
    // state the map windows show.
    bool LastRequestOk = false;
    // Whether any request arrived: none is no connection to the services.
    bool AnyRequestOk = false;
};

// The terrain grid height of the natural-conditions window's last call.
struct NatureHeights {
    long double NatureGridHeight = 0.0L;
    bool operator==(const NatureHeights&) const = default;
};

extern NatureHeights natureHeights;

// Asks the thirteen services one after another about the point X, Y
// (positive S-JTSK metres).  Blocks until the last has answered.
NatureInfo QueryNatureAnswers(long double X, long double Y);

// The altitude stages of a height (metres); all empty for 0.
struct AltitudeStages {
    std::string HeightText;  // "%8.3f"
    std::string Geographic;
    std::string Vegetation;
};
AltitudeStages ForestVegetationZone(long double h);

// Which height the stages follow and how the window shows that choice.
struct NatureHeightChoice {
    long double Height = 0.0L;
    bool CheckEnabled = false;      // "určit stupeň podle hodnoty ze SRTM"
    bool CheckTicked = false;
    bool AverageHeightShown = false;  // "použita průměrná NV"
};
// fromMap 0: the main window (its tick decides between the grid and the
// point height); 1: a map window (the grid height, or the default height
// without the grid file).
NatureHeightChoice ChooseNatureHeight(int fromMap, bool srtmPresent, bool ticked, long double gridHeight,
                                      long double pointHeight, long double defaultHeight);

} // namespace zx
