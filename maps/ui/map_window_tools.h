#pragma once

// The windows and tools of other subsystems that the map windows open: the
// user points, labels and display centre; the searches and information
// queries; the terrain tools; and the main window.  Each is installed by the
// subsystem that builds it; while a member is empty its button stays
// disabled.  Coordinates are S-JTSK X and Y in metres.

#include "core/measured_route.h"

#include <functional>
#include <string>

class QImage;
class QPainter;

namespace zx {

// The splash colours: maroon while a window is set up, green while the
// comparison maps load.
inline constexpr unsigned kSetUpSplashRgb = 0x800000u;
inline constexpr unsigned kComparisonSplashRgb = 0x008000u;

struct MapWindowTools {
    // Main window.
    // The clicked point with its height, converted in the main window.
    std::function<void(long double x, long double y, long double height)> HandOverPoint;
    std::function<void()> ShowMainWindow;        // "přepnout do hlavní obrazovky"
    // The other windows' buttons back here: on while this window is active,
    // off once it has closed (the 3D view's is switched on by its own opening).
    std::function<void(bool enabled)> EnableMapViewButton;
    // The systems of the cursor read-out (TForm57), preset to plane and datum;
    // false when cancelled.
    std::function<bool(int& plane, int& datum)> SelectInfoCoordSystem;
    // The other map window refreshed (Shift+W).
    std::function<void()> RefreshOtherMap;
    // The overview map in pick mode; false when cancelled.
    std::function<bool(int mapType, int zoom, long double& x, long double& y, int& pickedZoom)> PickOnOverviewMap;

    // User points, labels and name styles.
    // Form25 in a colour given as 0xRRGGBB.
    std::function<void(const std::string& caption, unsigned rgb)> ShowSplash;
    std::function<void()> HideSplash;
    std::function<bool()> ShowDisplayCentreEntry;        // Form43; true with EnteredCentre set
    std::function<void(int labelSet)> ShowLabelList;      // Form46, modal
    // The label entry for the slot just placed; the set's accepted flag tells the result.
    std::function<void(int mapViewMode)> ShowUserTextDialog;  // Form28, sets 1 and 2
    std::function<void()> ShowUserTextUDialog;                // Form39, set 0
    std::function<bool()> ShowPointNameStyle;             // Form56; false when cancelled
    std::function<bool()> ShowDataLayers;                 // Form38; false when cancelled
    // Form38 after "Vynulovat body": the basic layer's row named anew, its
    // legend text field emptied while that row is selected.
    std::function<void()> BasicLayerCleared;
    std::function<void()> ShowPointTable;                 // Form31
    std::function<void()> PointStoreReplaced;             // Form31 refilled after "Vynulovat body"
    std::function<void()> SaveBasicLayer;                 // "Uložit body základní vrstvy do souboru"
    std::function<void()> LoadBasicLayer;                 // "Načíst body základní vrstvy ze souboru"
    std::function<void(QPainter& painter)> DrawDataLayers;  // the point files under the user points
    // Form30 "Definiční hodnoty bodu": a new point at PendingUserPoint (not
    // modal), record r edited (not modal), record r moved to PendingUserPoint
    // (modal); Form30 closed when the points are discarded; and Form30 and
    // Form31 closed with the map window.
    std::function<void()> NewUserPoint;
    std::function<void(int record)> EditUserPoint;
    std::function<void(int record)> MoveUserPoint;
    std::function<void()> ClosePointDialog;
    std::function<void()> ClosePointWindows;
    // Form23 "Souřadnice bodu" with the clicked S-JTSK point (the point
    // information click of the map view), and its closing with that window.
    std::function<void(long double x, long double y)> ShowPointCoordinates;
    std::function<void()> ClosePointCoordinates;
    std::function<void(const QImage& picture)> PrintPreviewPicture;  // Form41 with the job "Mapa"

    // Identical points and local parameters.
    std::function<void()> ApplyIdentSelection;
    std::function<void()> SelectRelevantIdentPoints;
    // The identical points inside IdentSelectionFrame into the local-parameter window.
    std::function<void()> LoadIdentPointsForUserFrame;
    std::function<void()> ShowParamWindow;  // "přepnout do obrazovky parametrů"

    // Online information.
    // Cadastral information at the point asked from the view of the caller
    // number (1 IdentView, 2 ComputedView, 3 user map); adminOnly for the
    // administrative units alone.  True when the window shows the answer.
    std::function<bool(int caller, bool adminOnly, long double x, long double y)> OpenCadastralInfo;
    std::function<void(long double x, long double y)> OpenNatureInfo;
    std::function<void(int mapType, int width, int height)> ShowSearchWindow;  // Form44
    std::function<void()> CloseSearchWindow;  // when no map window is left for it
    std::function<void()> ShowWmsSettings;                                     // Form36; true on OK
    // The opacity keys move Form36's track bar of the comparative layer
    // (2 the thematic layers, 3 the current orthophoto) to a transparency.
    std::function<void(int trackBar, int transparency)> ShowComparativeTransparency;

    // Terrain.
    std::function<bool(int zoom, int source, int mapType, long double x, long double y)> Show3DView;
    std::function<void(int source, long double x, long double y)> ComputeHorizon;
    std::function<void()> Show3DWindow;  // "přepnout do obrazovky 3D vizualizace"

    // Imagery: colour adjustment, historical blend, map comparison.
    std::function<bool(int target, const QImage& basePicture)> AdjustBaseMapColours;  // Form54
    std::function<bool(const QImage& historicalPicture)> AdjustBlend;  // Form55; true on OK
    std::function<void()> StartMapComparison;                          // Form59 over the user map
    std::function<void()> EndMapComparison;                            // its "Ukončit"
};

} // namespace zx
