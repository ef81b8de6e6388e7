/*
 * Turns a key press on either map window into a KeyAction. Each window checks its own special keys
 * first, then the comparative-opacity keys, then its row tables through Match. Allowed then drops
 * any action the context does not permit. StepOpacity applies the two opacity actions to a value
 * the caller holds.
 */
#include "maps/map_keys.h"

#include <algorithm>

namespace zx {

namespace {

// Only these three bits are compared; both window functions mask the press with them first, so no
// other bit of ShiftState can stop a row from matching.
constexpr ShiftState kModifierKeys = kShiftKey | kAltKey | kCtrlKey;

struct KeyRow {
    int key;
    ShiftState modifiers;
    // A row with anyModifiers matches its key whatever the modifiers. Otherwise the masked set
    // must equal modifiers exactly, so Ctrl+Shift+X does not match the Ctrl+X row.
    bool anyModifiers;
    KeyAction action;
};

// The rows both windows share; no two rows of a window match the same press.
constexpr KeyRow kCommonRows[] = {
    {kVkX, kCtrlKey, false, KeyAction::FlipSearchMark},
    {kVkAlt, 0, true, KeyAction::SwallowKey},
    {kVkR, kCtrlKey, false, KeyAction::ReloadBaseMap},
    {kVkF5, 0, true, KeyAction::ReloadBaseMap},
    {kVkF6, 0, true, KeyAction::RedrawForeground},
    {kVkW, kShiftKey, false, KeyAction::FlipWmsData},
    {kVkQ, kCtrlKey, false, KeyAction::SetHomeView},
};

constexpr KeyRow kUserMapRows[] = {
    {kVkQ, kAltKey, false, KeyAction::FlipLensBlend},
    {kVkL, kCtrlKey, false, KeyAction::FlipDataLegend},
    {kVkQ, kShiftKey, false, KeyAction::FlipBlendSource},
    {kVkA, kCtrlKey, false, KeyAction::FlipBaseLayer},
    {kVkZ, kCtrlKey, false, KeyAction::FlipHighlight},
};

constexpr KeyRow kTransMapRows[] = {
    {kVkA, kCtrlKey, false, KeyAction::FlipComputedPoints},
    {kVkU, kShiftKey, false, KeyAction::ShowMainWindow},
    {kVkP, kShiftKey, false, KeyAction::ShowParamWindow},
    {kVkV, kShiftKey, false, KeyAction::Show3DWindow},
    {kVkF, kShiftKey, false, KeyAction::FlipDrawnArea},
    {kVkF, kCtrlKey, false, KeyAction::DeleteDrawnArea},
};

// The first row in table order wins; None when no row matches.
template <std::size_t N>
KeyAction Match(const KeyRow (&rows)[N], int key, ShiftState modifiers)
{
    for (const KeyRow& row : rows)
        if (row.key == key && (row.anyModifiers || row.modifiers == modifiers))
            return row.action;
    return KeyAction::None;
}

// Only Ctrl alone with keypad + or − counts, and only while the context enables the comparative
// layer's keys; Ctrl+Shift+keypad + gives None.
KeyAction OpacityKey(int key, ShiftState modifiers, const KeyContext& c)
{
    if (modifiers != kCtrlKey || !c.comparativeOpacityKeys)
        return KeyAction::None;
    if (key == kVkAdd)
        return KeyAction::LowerComparativeOpacity;
    if (key == kVkSubtract)
        return KeyAction::RaiseComparativeOpacity;
    return KeyAction::None;
}

// None and every action not listed pass. The listed ones need their context flags, and
// FlipDrawnArea needs both an active computed view and a drawn area.
bool Allowed(KeyAction action, const KeyContext& c)
{
    switch (action) {
    case KeyAction::FlipHighlight:
        return c.pointSelectedInList;
    case KeyAction::FlipComputedPoints:
    case KeyAction::DeleteDrawnArea:
        return c.computedViewActive;
    case KeyAction::ShowParamWindow:
        return c.identSelectionFromMap;
    case KeyAction::Show3DWindow:
        return c.view3DWindowEnabled;
    case KeyAction::FlipDrawnArea:
        return c.computedViewActive && c.drawnAreaActive;
    default:
        return true;
    }
}

} // namespace

KeyOutcome UserMapKey(int key, ShiftState modifiers, const KeyContext& c)
{
    modifiers &= kModifierKeys;
    if (key == kVkM && modifiers == kCtrlKey)
        return {KeyAction::FlipRouteMode, true};
    // Ctrl+U starts the polygon only when a historical picture is ready and no polygon input is
    // running; while measuring it is refused without moving the focus.
    if (key == kVkU && modifiers == kCtrlKey && c.histPictureReady && !c.lensPolygonMode)
        return c.measuringOn ? KeyOutcome{KeyAction::RefuseLensPolygon, false}
                             : KeyOutcome{KeyAction::StartLensPolygon, true};
    if (key == kVkEscape && c.lensPolygonMode)
        return {KeyAction::AbortLensPolygon, false};
    // The opacity keys come next, then the shared rows, then the user map's rows. The focus moves
    // to the zoom list even when the result is None.
    KeyAction action = OpacityKey(key, modifiers, c);
    if (action == KeyAction::None)
        action = Match(kCommonRows, key, modifiers);
    if (action == KeyAction::None)
        action = Match(kUserMapRows, key, modifiers);
    if (!Allowed(action, c))
        action = KeyAction::None;
    return {action, true};
}

KeyOutcome TransMapKey(int key, ShiftState modifiers, const KeyContext& c)
{
    modifiers &= kModifierKeys;
    KeyAction action = KeyAction::None;
    // The Alt key itself is swallowed whatever modifiers accompany it; the transformation map
    // never moves the focus.
    if (key == kVkAlt)
        action = KeyAction::SwallowKey;
    else if (key == kVkM && modifiers == kCtrlKey)
        action = KeyAction::FlipRouteMode;
    if (action == KeyAction::None)
        action = OpacityKey(key, modifiers, c);
    if (action == KeyAction::None)
        action = Match(kTransMapRows, key, modifiers);
    if (action == KeyAction::None)
        action = Match(kCommonRows, key, modifiers);
    if (!Allowed(action, c))
        action = KeyAction::None;
    return {action, false};
}

bool StepOpacity(int& opacity, KeyAction action)
{
    // At the end of the range nothing changes and false is returned. Otherwise it steps by 10,
    // clamped to 0..100: 95 raised gives 100 and 5 lowered gives 0, both returning true.
    if (action == KeyAction::LowerComparativeOpacity) {
        if (opacity == 0)
            return false;
        opacity = std::max(0, opacity - 10);
        return true;
    }
    if (action == KeyAction::RaiseComparativeOpacity) {
        if (opacity == 100)
            return false;
        opacity = std::min(100, opacity + 10);
        return true;
    }
    return false;
}

} // namespace zx
