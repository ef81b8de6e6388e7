#pragma once

// Program-wide settings, environment and shared flags.  Every run starts from
// the compiled-in values below; only the options window, its settings file,
// the height-type switch and start-up change them.  Tests reset an instance by
// assigning a default-constructed value.

#include <array>
#include <string>

namespace zx {

struct Settings {
    // User settings of the options window.
    bool AllowSheetNameEdit = false;
    bool ClearOutputOnFailure = true;
    bool ShowMethodPicture = false;
    bool AnimateOrientationPoint = false;
    bool MarkZm10SheetsInVvp = false;
    bool AskPointName = false;
    std::string UniformPointName;
    bool PrintProtocolHeader = true;
    std::string ProtocolTitle = "PROTOKOL PŘEVODU";
    bool PrintInputValues = true;
    long double FerroLongitude = 17.6666666667L;
    int KfmeDatum = 2;
    int MapCoordMethod = 2;
    bool CheckMapLimits = true;
    long double MapLimitMinZ = -500.0L;
    long double MapLimitMaxZ = 1000.0L;
    long double MapLimitMinJ = -500.0L;
    long double MapLimitMaxJ = 800.0L;
    int GeoDecimals = 7;
    int PlaneDecimals = 3;
    int SheetInfoMillis = 2000;
    int TopoInterpolationSegments = 8;
    int Zoom3DNonMap = 12;
    int PostCorrRadiusKm = 3;
    long double PostCorrRadius = 3.0L;
    int PostCorrHeightRadiusKm = 3;
    int PostCorrMinPoints = 0;
    bool NoPostCorrCoords = true;
    bool NoPostCorrHeight = true;
    bool NoRepeatHeader = true;
    int GeoidInterpolation = 3;
    int S42Method = 5;
    bool FederalSmoNamesIn = false;
    bool FederalSmoNamesOut = false;
    bool DetectNonstandardSmoNames = false;
    bool KfmeCombinedLabels = true;

    // Height-input mode.
    bool NormalHeightInput = true;
    bool EvrsHeightInput = false;
    bool EvrsNrHeightInput = false;
    bool EllipsoidalPerSystem = false;

    // Heights from the local elevation grid.
    bool HeightFromSrtm = false;
    bool BatchHeightFromSrtm = false;

    // Epochs of the data (decimal years) with their dates and texts.  SetEpochDate
    // (core/epoch_date.h) stores a date with all its parts; InitEpochDates sets
    // input and output to today at start.
    long double InputEpoch = 0.0L;
    std::string InputEpochText;
    int InputEpochDay = 0, InputEpochMonth = 0, InputEpochYear = 0;
    long double OutputEpoch = 0.0L;
    std::string OutputEpochText;
    int OutputEpochDay = 0, OutputEpochMonth = 0, OutputEpochYear = 0;
    long double TopoWgsEpoch = 2006.0L;
    std::string TopoWgsEpochText = "1.1.2006";
    int TopoWgsEpochDay = 1, TopoWgsEpochMonth = 1, TopoWgsEpochYear = 2006;
    std::string StartDateText;

    // Local transformation parameters.
    int LocalParamMode = 0;
    int SavedLocalParamMode = 0;

    // Values no window of the main program changes.
    long double DefaultHeight = 450.0L;
    std::string ProgramVersion = "11.02";
    long double PostCorrLimitXY = 0.7L;
    long double PostCorrLimitH = 20.0L;
    // Mxy (cm) at or below which a listed identical point counts as good.
    long double IdentIndicationLimit = 3.0L;
    std::string UnnamedPointName = "bezejmenný";
    bool DeleteTempMapOnExit = true;
    std::array<std::string, 4> KfmeDatumNames{"Bessel/S-JTSK", "Krasovskij/S-42", "WGS84/UTM", "GRS80/ETRS-89"};

    bool operator==(const Settings&) const = default;
};

// Facts probed once at start-up.  Paths are native (UTF-8) file names.
struct Environment {
    std::string ProgramDir;
    bool OnlineAvailable = false;
    bool SrtmPresent = false;
    std::string SrtmFilePath;
    bool IdentBinPresent = false;
    std::string IdentBinPath;
    bool VideoGuidesPresent = false;
    bool PrinterPresent = false;
    std::string G7ToWinPath;
    std::string ShapeOutputFolder;
    int MainFormOffsetX = 0;
    int MainFormOffsetY = 0;
    bool operator==(const Environment&) const = default;
};

// Flags and values several parts of the program exchange.
struct SharedFlags {
    bool BatchRunning = false;
    bool TopoWgsInput = false;
    bool ResultAvailable = false;
    long double MainPointJtskX = 0.0L;
    long double MainPointJtskY = 0.0L;
    bool OutputMapSet = false;
    bool RepublicTestOnline = true;
    bool DownloadAbort = false;
    // The identical points of the local-parameter window were listed around
    // another point than the last one converted (a new result, a batch run).
    bool IdentListOutdated = false;
    bool operator==(const SharedFlags&) const = default;
};

extern Settings settings;
extern Environment environment;
extern SharedFlags flags;

} // namespace zx
