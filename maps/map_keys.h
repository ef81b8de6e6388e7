#pragma once

// The keyboard shortcuts of the two map windows.  Keys are the platform's
// virtual-key codes (a letter by its upper-case code); a row with modifiers
// compares the whole set of Shift, Alt and Ctrl, F5, F6 and Esc ignore it.

#include "maps/click_actions.h"

namespace zx {

enum VirtualKey : int {
    kVkAlt = 18,
    kVkEscape = 27,
    kVkLeft = 37,
    kVkUp = 38,
    kVkRight = 39,
    kVkDown = 40,
    kVkA = 65,
    kVkF = 70,
    kVkL = 76,
    kVkM = 77,
    kVkP = 80,
    kVkQ = 81,
    kVkR = 82,
    kVkU = 85,
    kVkV = 86,
    kVkW = 87,
    kVkX = 88,
    kVkZ = 90,
    kVkAdd = 107,       // keypad +
    kVkSubtract = 109,  // keypad −
    kVkF5 = 116,
    kVkF6 = 117,
    kVkOemPlus = 187,   // + and − of the main keyboard
    kVkOemMinus = 189,
};

enum class KeyAction {
    None,
    FlipRouteMode,
    LowerComparativeOpacity,   // keypad +: the comparative layer shows more
    RaiseComparativeOpacity,   // keypad −
    FlipSearchMark,
    SwallowKey,                // the Alt key itself goes no further
    ReloadBaseMap,
    RedrawForeground,
    FlipWmsData,
    SetHomeView,
    // User map.
    StartLensPolygon,
    RefuseLensPolygon,         // "Funkci nelze použít v režimu měření"
    AbortLensPolygon,
    FlipLensBlend,
    FlipDataLegend,
    FlipBlendSource,
    FlipBaseLayer,
    FlipHighlight,
    // Transformation map.
    FlipComputedPoints,
    ShowMainWindow,
    ShowParamWindow,
    Show3DWindow,
    FlipDrawnArea,
    DeleteDrawnArea,
};

struct KeyContext {
    bool measuringOn = false;
    bool histPictureReady = false;
    bool lensPolygonMode = false;
    bool pointSelectedInList = false;
    // The comparative layer's opacity keys apply (map type 7, its variant and zoom, WMS data shown).
    bool comparativeOpacityKeys = false;
    // Transformation map.
    bool computedViewActive = false;
    bool identSelectionFromMap = false;
    bool view3DWindowEnabled = false;
    bool drawnAreaActive = false;
};

struct KeyOutcome {
    KeyAction action = KeyAction::None;
    bool focusZoomList = false;  // the user map moves the focus to its zoom list
};

// modifiers: kShiftKey, kAltKey and kCtrlKey of the press.
KeyOutcome UserMapKey(int key, ShiftState modifiers, const KeyContext& context);
KeyOutcome TransMapKey(int key, ShiftState modifiers, const KeyContext& context);

// The opacity keys move the value by 10 within 0..100; false at the end of
// the range (nothing changes).  The track bar shows 100 − value.
bool StepOpacity(int& opacity, KeyAction action);

} // namespace zx
