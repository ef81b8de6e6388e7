#pragma once

// The controls of the options window that its settings file stores, as plain
// values: the window copies its widgets into this model before a save and
// back out of it after a load.  Defaults are the window's state after it is
// created.  Texts are Windows-1250.

#include "app/logic/options_file.h"
#include "core/settings.h"

#include <string>

namespace zx {

struct OptionsControls {
    bool AllowSheetNameEdit = false;       // "Povolit přímou editaci názvu  ZM a TOPO"
    bool ClearOutputOnFailure = true;      // "Nulovat výstup po neúspěšném výpočtu"
    bool ShowMethodPicture = false;        // "Zobrazovat grafickou nápovědu metody"
    bool AnimateOrientationPoint = false;  // "Animovat bod v orientační mapě"
    bool MarkZm10SheetsInVvp = false;      // "Indikace mapových listů ZM10 ve VVP"

    // The height radio group: 1 "Nadmořská BpV", 2 "Elipsoidická", 3 "EVRS 2007",
    // 4 "EVRS-NR", 0 none selected.
    int HeightRadio = 1;
    bool OtherHeightRadiosEnabled = true;  // all but "Nadmořská BpV"
    bool WgsHeightsForAll = true;          // "Hel [WGS84] pro všechny systémy"
    bool WgsHeightsForAllEnabled = false;
    bool HeightFromSrtm = false;           // "určit ze SRTM"
    bool HeightFromSrtmEnabled = false;    // only with the elevation grid present

    bool NoPostCorrCoords = true;   // "bez dotransformace souřadnic"
    bool NoPostCorrHeight = true;   // "bez dotransformace výšky"
    int PostCorrCoordIndex = 2;     // "JTSK/ETRS-89" [km]: "3"
    int PostCorrHeightIndex = 2;    // "Bpv/H" [km]: "3"
    int PostCorrMinPoints = 0;      // "min. bodů"

    bool FederalSmoNamesIn = false;
    bool FederalSmoNamesOut = false;
    bool DetectNonstandardSmoNames = false;
    bool KfmeCombinedLabels = true;  // "kombinovaný", else "číselný"

    int GeoDecimalsIndex = 5;         // "7"
    int PlaneDecimalsIndex = 3;       // "3"
    int FerroIndex = 0;               // "17° 40'"
    int KfmeDatumIndex = 1;           // "Krasovskij/S-42"
    int MapCoordMethod = 2;           // "2 kolmice"
    int SheetInfoIndex = 3;           // "2" seconds
    int TopoSegmentsIndex = 3;        // "8"
    int GeoidInterpolationIndex = 3;  // "Bikvadratická"
    int S42MethodIndex = 0;           // "transformační parametry"
    int Zoom3DIndex = 4;              // "12"

    bool CheckMapLimits = true;  // "kontrolovat limity"
    bool LimitEditsEnabled = true;
    std::string MinZText = "-500";
    std::string MaxZText = "1000";
    std::string MinJText = "-500";
    std::string MaxJText = "800";

    bool PrintProtocolHeader = true;  // "tisknout záhlaví"
    std::string ProtocolTitle = "PROTOKOL PŘEVODU";
    bool ProtocolTitleEnabled = true;
    bool PrintInputValues = true;     // "tisk vstupních hodnot"
    bool AskPointName = false;        // "zadávat název"
    std::string UniformPointName;     // "jednotný název"
    bool UniformPointNameEnabled = true;
    bool NoRepeatHeader = true;       // "Neopakovat záhlaví při přidání dat do souborů"

    bool operator==(const OptionsControls&) const = default;
};

// Fills buffer from the controls for a save.  A Max limit that is not a number
// stops the save (false, message for the user, buffer untouched); a Min limit
// that is not a number is stored as -500.  With no height radio selected the
// buffer keeps its height type.
bool OptionsControlsToBuffer(OptionsFileBuffer& buffer, const OptionsControls& controls,
                             const std::string& programVersion, std::string& message);

// Sets the controls from a loaded record, and the height-input flags of
// zx::settings at once as the height radio buttons and "určit ze SRTM" do when
// clicked.  A record asking for terrain heights where the elevation grid is
// missing gets the normal height instead, in the record and in buffer as well.
void ApplyLoadedOptions(OptionsControls& controls, OptionsFileRecord& record, OptionsFileBuffer& buffer,
                        bool srtmPresent);

// "Načíst volby" after the file dialog: LoadOptionsFile, then
// ApplyLoadedOptions.  A refused file changes neither the buffer, the
// controls nor the settings.
bool LoadOptionsIntoControls(const std::filesystem::path& path, OptionsFileBuffer& buffer,
                             OptionsControls& controls, bool srtmPresent, std::string& message);

// A limit as the limit edits show it: general format, up to 15 significant digits.
std::string FormatLimitText(long double value);

} // namespace zx
