#pragma once

// What "OK" of the options window does with its controls, and the switch of
// the height type that the options window, the main window's popup menu and
// the map windows share.  Plain values in, settings and captions out; the
// windows only copy them to and from their widgets.  Texts are Windows-1250.

#include "app/logic/options_controls.h"

#include <string>

namespace zx {

// Values behind the item indexes of the options window's lists.
int GeoDecimalsOfIndex(int index);              // "2" .. "9"
int PlaneDecimalsOfIndex(int index);            // "0" .. "5"
int SheetInfoMillisOfIndex(int index);          // "0", "1", "1.5", "2", "2.5", "3" seconds
int TopoSegmentsOfIndex(int index);             // "2" .. "20", "40"
int PostCorrCoordKmOfIndex(int index);          // "1" .. "5", "10" .. "50"
int PostCorrHeightKmOfIndex(int index);         // "1" .. "10", "15", "20", "50"
int Zoom3DOfIndex(int index);                   // "8" .. "18"
int S42MethodOfIndex(int index);                // 5, 0, 1
long double FerroLongitudeOfIndex(int index);   // 17° 40', 17° 39' 59.7354"

// What the main window must follow after "OK".
struct OptionsApplyResult {
    bool FederalSmoNamesInChanged = false;  // swap the SMO town table and refill the town list
    bool HeightPopupEnabled = true;         // the height-type popup only without terrain heights
};

// "OK": every control is checked first, and only when all are valid are the
// settings written (a Max limit that is not a number refuses with message and
// changes nothing, window state included).  A Min limit that is not a number
// becomes "-500" in its edit and -500 in the setting.  The height captions
// are the caller's: it runs ApplyHeightMode(0) after a true answer.
bool ApplyOptionsControls(OptionsControls& controls, OptionsApplyResult& result, std::string& message);

// The pages and choices of the main window that decide a height caption.
enum class MapPositionPage { Zm, SmoKm, Cadastral2880, Tl, TopoS42, TopoWgs, Other };
enum class PlanePage { Jtsk, S42, UtmWgs84, Mgrs, Etrs, Kfme, Other };
// The geographic panel's datum radio buttons: 1 WGS84, 2 S-JTSK/Bessel,
// 3 S-42/Krasovskij, 4 ETRS-89/GRS80.
struct MainHeightContext {
    MapPositionPage mapPage = MapPositionPage::Zm;
    PlanePage planePage = PlanePage::Jtsk;
    int geoDatum = 1;
};

// Items of the main window's height-type popup menu.
enum class HeightPopupItem { None, Normal, Ellipsoidal, EllipsoidalWgs84, EvrsNr, Evrs2007 };

// Captions and hints of the three height edits of the main window; an empty
// caption keeps the one shown.
struct HeightModeLabels {
    std::string mapCaption, planeCaption, geoCaption;
    std::string hint;
    HeightPopupItem checked = HeightPopupItem::None;
};

// Height type t: 0 relabel only, 1 Bpv, 2 ellipsoidal on the ellipsoid of
// each system, 3 ellipsoidal WGS84 for all, 4 EVRS-NR, 5 EVRS 2007.  Sets the
// height radio buttons and "Hel [WGS84] pro všechny systémy" of the options
// window in controls and the height-input flags of zx::settings.  A type
// outside 0..5 is taken as 0.
HeightModeLabels ApplyHeightMode(int t, OptionsControls& controls, const MainHeightContext& context);

// The height radio buttons of the options window, at once when clicked:
// radio 1 "Nadmořská BpV", 2 "Elipsoidická", 3 "EVRS 2007", 4 "EVRS-NR".
void ClickHeightRadio(OptionsControls& controls, int radio);

// "určit ze SRTM", at once when clicked.
void ClickHeightFromSrtm(OptionsControls& controls);

} // namespace zx
