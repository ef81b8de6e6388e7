#pragma once

// State the main window keeps for the whole run: the outcome of the last
// single-point computation, the point every tool of the toolbar works on, and
// the panel state that survives between computations.  One instance; a test
// resets it by assigning MainState{}.  Texts are Windows-1250.

#include "core/computed_points.h"
#include "core/reclist.h"

#include <array>
#include <cstdint>
#include <string>

namespace zx {

struct MainState {
    std::int32_t ResultCode = 0;  // 0..20, the message is ResultMessages[ResultCode]
    SheetListArray SheetList;     // the main window's copy of the sheets of the last point

    // S-JTSK of the last computed point; every tool of the toolbar reads them.
    long double CurrentJtskX = 0.0L;
    long double CurrentJtskY = 0.0L;
    // The same point as the map window's hint shows it: its height and its
    // geographic positions as the computation gave them.
    PointFileViewInfo CurrentPointView;

    // Plane panel, ETRS page: 1 LAEA, 2 LCC, 3 TMzn, and the upper and lower
    // texts last typed for each system (LAEA 0-1, LCC 2-3, TMzn 4-5).
    int EtrsInputSystem = 1;
    std::array<std::string, 6> EtrsSavedTexts;

    // Map-position panel.
    int ReadingOrientation = 1;  // 1 Z/J, 2 Z/S, 3 V/S, 4 V/J

    // Geographic panel: 1 degrees/minutes/seconds, 2 degrees and minutes, 3 decimal degrees.
    int GeoInputFormat = 1;

    // Major version of the spreadsheet application, 0 when none answers.
    std::int32_t ExcelVersion = 0;

    // Toolbar.
    bool ShowPointInMapWindow = true;  // the last press on the map button had no Shift
    bool CadastreLinkClicked = false;  // a Shift press opened the viewer; the click that follows does nothing
    bool MethodPictureVisible = false;
    bool G7ToWinFound = false;
    bool LocalParamButtonAlt = false;  // the second local-parameter button is the visible one
    std::string ProtocolPointName;
    bool operator==(const MainState&) const = default;
};

extern MainState mainState;

} // namespace zx
