#pragma once

// The windows and tools of other subsystems that the main window opens.
// Each is installed by the subsystem that builds it; while a member is empty
// its button stays disabled, so nothing on the main window is silently dead.
// Coordinates are the S-JTSK X and Y of the current point.

#include "app/logic/options_apply.h"
#include "core/computed_points.h"
#include "core/reclist.h"

#include <functional>
#include <string>

namespace zx {

struct Form1Tools {
    // Main window and single-point conversion.
    std::function<void()> ShowOptions;              // Form53, modal
    std::function<void()> ShowOrientationMap;       // show mode
    std::function<void()> ShowContact;              // Form5, modal
    std::function<void()> PrintPointProtocol;
    std::function<std::string()> AskPointName;     // Form7, modal; the typed name
    std::function<void()> ShowConversionParams;     // Form6, modal
    std::function<void()> ShowUserFormatEditor;     // Form11, modal
    // The point shapefile of a batch run's points; true when written.
    std::function<bool(int count)> WriteShapeFiles;
    std::function<void()> ShowDistance;             // Form21, modal
    std::function<void()> ShowVideoGuides;          // Form50
    // Height type t (1..5) chosen in the popup menu or by its shortcut.
    std::function<HeightModeLabels(int t)> ApplyHeightMode;
    // A borderless wait window with a message on a colour; and its hiding.
    std::function<void(const std::string& message, unsigned rgb)> ShowWaitWindow;
    std::function<void()> HideWaitWindow;

    // Map sheets.
    std::function<void()> ShowRecomputedCoordinates;  // Form10, modal
    std::function<void()> ShowZabagedSegment;         // Form14, modal
    std::function<void()> ShowSheetDimensions;        // Form4, modal
    std::function<void(const SheetListArray& sheetList)> ShowSheetCorners;  // Form8 filled from the list, modal
    std::function<void()> ShowQuadrantExtent;         // Form9, modal
    std::function<void()> FillQuadrantExtent;         // Form9 takes the cells of a newly computed point
    std::function<void()> ShowSmoDesignationTable;    // Form13, modal; may choose a town of the SMO page

    // Local parameters and identical points.
    std::function<void(bool handOverPoint)> ShowLocalParamWindow;  // Form15
    std::function<void()> ShowLocalParamSettings;                 // Form17, modal
    std::function<void()> ShowIdentEditor;                        // Form32, modal
    // Form27: analyses the computed points, calls analysed, then shows the
    // figures modally.
    std::function<void(const std::function<void()>& analysed)> ShowSpatialAnalysis;

    // Map windows.
    std::function<void(const PointFileViewInfo& point)> ShowComputedPointsMap;  // Form22 with the single point
    std::function<void()> ShowBatchPointsMap;
    std::function<void()> SelectRelevantIdentPoints;
    std::function<void()> ShowUserPointsMap;   // Form29
    // Form29 closed before the program ends; false when the user keeps it
    // for its changed points.
    std::function<bool()> CloseUserMap;
    // Form43's "převzít z hlavního okna výpočtů": on while results are shown,
    // off when they are cleared.
    std::function<void(bool shown)> OfferShownResult;
    std::function<void()> ShowWmsSettings;     // Form36, modal
    // Form15 back from the map view, and Form22 restored: true when the
    // window was there to switch to.
    std::function<bool()> SwitchToParamWindow;
    std::function<bool()> SwitchToMapView;

    // Online information.
    // Form37: modal for the administrative units only, modeless for the full information.
    std::function<bool(bool administrativeOnly, long double x, long double y)> ShowCadastralInfo;
    std::function<void(long double x, long double y)> QueryNatureInfo;  // Form42

    // Terrain.
    std::function<void(long double x, long double y)> ShowElevationWindow;  // Form40
    std::function<void(long double x, long double y)> Show3DView;           // Form47
    std::function<void(long double x, long double y)> ComputeHorizon;
};

} // namespace zx
