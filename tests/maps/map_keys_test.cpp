// The keyboard shortcuts of both map windows: exact modifier sets, the keys
// that ignore them, the conditions and the order that moves the focus.
#include "maps/map_keys.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

using enum KeyAction;

// Each row calls UserMapKey with a key, an exact modifier set and a context, and checks the action
// and whether the zoom list takes the focus. The rows with an extra modifier (Ctrl+Shift+M,
// Ctrl+Alt+Q, Shift+Ctrl+R) expect None, so a shortcut matches only its own modifier set. F5 and
// Esc are expected to match whatever modifiers are held.
TEST(MapKeys, UserMapTable)
{
    // The historical picture is ready, which the Ctrl+U row needs before it expects
    // StartLensPolygon.
    KeyContext c;
    c.histPictureReady = true;
    // The polygon input is already running, so Ctrl+U expects None rather than a second start, and
    // Esc with or without Shift expects the abort.
    KeyContext lens;
    lens.lensPolygonMode = true;
    lens.histPictureReady = true;
    // The copy of c differs from it only in measuring, so the Ctrl+U row isolates the refusal,
    // which also expects the focus to stay put.
    KeyContext measuring = c;
    measuring.measuringOn = true;
    // Ctrl+Z is expected to flip the highlight only with a point selected in the list, and to do
    // nothing otherwise.
    KeyContext selected;
    selected.pointSelectedInList = true;
    const struct {
        const char* what;
        int key;
        ShiftState modifiers;
        KeyContext context;
        KeyAction action;
        // The focus is false only in the refusal and Esc-abort rows; rows whose action is None
        // still expect true, so the focus does not depend on an action being taken.
        bool focus;
    } cases[] = {
        {"Ctrl+M", kVkM, kCtrlKey, {}, FlipRouteMode, true},
        {"Ctrl+Shift+M", kVkM, kCtrlKey | kShiftKey, {}, None, true},
        {"Ctrl+U", kVkU, kCtrlKey, c, StartLensPolygon, true},
        {"Ctrl+U without the historical picture", kVkU, kCtrlKey, {}, None, true},
        {"Ctrl+U during the input", kVkU, kCtrlKey, lens, None, true},
        {"Ctrl+U while measuring", kVkU, kCtrlKey, measuring, RefuseLensPolygon, false},
        {"Esc during the input", kVkEscape, 0, lens, AbortLensPolygon, false},
        {"Esc with Shift during the input", kVkEscape, kShiftKey, lens, AbortLensPolygon, false},
        {"Esc otherwise", kVkEscape, 0, {}, None, true},
        {"Ctrl+X", kVkX, kCtrlKey, {}, FlipSearchMark, true},
        {"the Alt key", kVkAlt, kAltKey, {}, SwallowKey, true},
        {"Alt+Q", kVkQ, kAltKey, {}, FlipLensBlend, true},
        {"Ctrl+Alt+Q", kVkQ, kCtrlKey | kAltKey, {}, None, true},
        {"Ctrl+L", kVkL, kCtrlKey, {}, FlipDataLegend, true},
        {"Shift+Q", kVkQ, kShiftKey, {}, FlipBlendSource, true},
        {"Ctrl+A", kVkA, kCtrlKey, {}, FlipBaseLayer, true},
        {"Ctrl+Z without a selected point", kVkZ, kCtrlKey, {}, None, true},
        {"Ctrl+Z", kVkZ, kCtrlKey, selected, FlipHighlight, true},
        {"Ctrl+R", kVkR, kCtrlKey, {}, ReloadBaseMap, true},
        {"Shift+Ctrl+R", kVkR, kCtrlKey | kShiftKey, {}, None, true},
        {"F5 alone", kVkF5, 0, {}, ReloadBaseMap, true},
        {"F5 with modifiers", kVkF5, kCtrlKey | kAltKey, {}, ReloadBaseMap, true},
        {"F6", kVkF6, kShiftKey, {}, RedrawForeground, true},
        {"Shift+W", kVkW, kShiftKey, {}, FlipWmsData, true},
        {"Ctrl+Q", kVkQ, kCtrlKey, {}, SetHomeView, true},
        {"Shift+F belongs to the other window", kVkF, kShiftKey, {}, None, true},
        {"keypad + without the comparative layer", kVkAdd, kCtrlKey, {}, None, true},
    };
    for (const auto& k : cases) {
        const KeyOutcome o = UserMapKey(k.key, k.modifiers, k.context);
        EXPECT_EQ(o.action, k.action) << k.what;
        EXPECT_EQ(o.focusZoomList, k.focus) << k.what;
    }
}

// The table has no focus column because every row expects the focus to stay.
TEST(MapKeys, TransMapTable)
{
    KeyContext computed;
    computed.computedViewActive = true;
    // The area context is copied from computed. Shift+F is expected to act only with both
    // ComputedView and a drawn area; identArea has the area alone and expects None.
    KeyContext area = computed;
    area.drawnAreaActive = true;
    KeyContext identArea;
    identArea.drawnAreaActive = true;
    // Shift+P is expected to open the parameter window only when the identical-point selection was
    // made on the map.
    KeyContext params;
    params.identSelectionFromMap = true;
    KeyContext view3d;
    view3d.view3DWindowEnabled = true;
    // With the comparative keys on, keypad + lowers the opacity and keypad - raises it. On the
    // user map, keypad + without this context expects None.
    KeyContext comparative;
    comparative.comparativeOpacityKeys = true;
    const struct {
        const char* what;
        int key;
        ShiftState modifiers;
        KeyContext context;
        KeyAction action;
    } cases[] = {
        {"Ctrl+A in IdentView", kVkA, kCtrlKey, {}, None},
        {"Ctrl+A in ComputedView", kVkA, kCtrlKey, computed, FlipComputedPoints},
        {"Shift+U", kVkU, kShiftKey, {}, ShowMainWindow},
        {"Shift+P without the map's selection", kVkP, kShiftKey, {}, None},
        {"Shift+P", kVkP, kShiftKey, params, ShowParamWindow},
        {"Shift+V", kVkV, kShiftKey, view3d, Show3DWindow},
        {"Shift+V disabled", kVkV, kShiftKey, {}, None},
        {"Shift+F without a drawn area", kVkF, kShiftKey, computed, None},
        {"Shift+F", kVkF, kShiftKey, area, FlipDrawnArea},
        {"Shift+F in IdentView", kVkF, kShiftKey, identArea, None},
        {"Ctrl+F", kVkF, kCtrlKey, computed, DeleteDrawnArea},
        {"Ctrl+R", kVkR, kCtrlKey, {}, ReloadBaseMap},
        {"F6", kVkF6, 0, {}, RedrawForeground},
        {"Ctrl+Q", kVkQ, kCtrlKey, {}, SetHomeView},
        {"Ctrl+M", kVkM, kCtrlKey, {}, FlipRouteMode},
        {"Ctrl+U is the user map's", kVkU, kCtrlKey, {}, None},
        {"Alt+Q is the user map's", kVkQ, kAltKey, {}, None},
        {"the Alt key", kVkAlt, 0, {}, SwallowKey},
        {"Ctrl+keypad +", kVkAdd, kCtrlKey, comparative, LowerComparativeOpacity},
        {"Ctrl+keypad -", kVkSubtract, kCtrlKey, comparative, RaiseComparativeOpacity},
    };
    for (const auto& k : cases) {
        const KeyOutcome o = TransMapKey(k.key, k.modifiers, k.context);
        EXPECT_EQ(o.action, k.action) << k.what;
        EXPECT_FALSE(o.focusZoomList);
    }
}

// StepOpacity moves the value by 10 and clamps it to 0..100. It returns true when the value
// changed, and false with the value untouched when it is already at the end.
TEST(MapKeys, OpacityStepsStopAtTheEnds)
{
    int v = 100;
    EXPECT_TRUE(StepOpacity(v, LowerComparativeOpacity));
    EXPECT_EQ(v, 90);
    EXPECT_EQ(100 - v, 10);  // the track bar
    // Raising 95 stops at 100 rather than 105, and still returns true because the value moved.
    v = 95;
    EXPECT_TRUE(StepOpacity(v, RaiseComparativeOpacity));
    EXPECT_EQ(v, 100);
    EXPECT_FALSE(StepOpacity(v, RaiseComparativeOpacity));
    EXPECT_EQ(v, 100);
    // Lowering 4 stops at 0; a further step from 0 then reports false.
    v = 4;
    EXPECT_TRUE(StepOpacity(v, LowerComparativeOpacity));
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(StepOpacity(v, LowerComparativeOpacity));
}

} // namespace
} // namespace zx
