/*
 * Holds the global blend state and the snapshot and restore steps of the two adjustment dialogs.
 * The Remember functions copy the fields a dialog can change when it opens. Confirm decides what
 * changed on OK, and Cancel writes the snapshot back.
 */
#include "maps/adjust_dialogs.h"

#include "core/rounding.h"
#include "maps/colour_adjust.h"

#include <algorithm>

namespace zx {

BlendState blendState;

ColourAdjustMemo RememberColourAdjust(const BlendState& state)
{
    return {state.ColourAdjustMode, state.Brightness, state.Contrast, state.NegativeRelief, state.AdjustRadioChoice};
}

void ConfirmColourAdjust(BlendState& state, const ColourAdjustMemo& memo)
{
    // The mode is derived again only when something differs, so an untouched dialog keeps the mode
    // it had.
    state.ColourAdjustUnchanged = state.ColourAdjustMode == memo.mode && state.Brightness == memo.brightness &&
                                  state.Contrast == memo.contrast && state.NegativeRelief == memo.negative &&
                                  state.AdjustRadioChoice == memo.radio;
    if (!state.ColourAdjustUnchanged)
        state.ColourAdjustMode = DeriveColourAdjustMode(state.AdjustRadioChoice, state.Brightness, state.Contrast);
}

void CancelColourAdjust(BlendState& state, const ColourAdjustMemo& memo)
{
    state.ColourAdjustUnchanged = true;
    state.ColourAdjustMode = memo.mode;
    state.Brightness = memo.brightness;
    state.Contrast = memo.contrast;
    state.NegativeRelief = memo.negative;
    state.AdjustRadioChoice = memo.radio;
}

BlendAdjustMemo RememberBlendAdjust(const BlendState& state)
{
    return {state.BlendBrightness, state.BlendContrast, state.LocalBlendTransparency, state.LocalBlendConstant};
}

void ConfirmBlendAdjust(BlendState& state)
{
    // OK always marks the blend settings as changed. The adjustment counts as on only when
    // brightness or contrast is nonzero.
    state.BlendSettingsUnchanged = false;
    state.BlendAdjustOn = state.BlendBrightness != 0 || state.BlendContrast != 0;
}

void CancelBlendAdjust(BlendState& state, const BlendAdjustMemo& memo)
{
    state.BlendBrightness = memo.brightness;
    state.BlendContrast = memo.contrast;
    state.LocalBlendTransparency = memo.transparency;
    state.LocalBlendConstant = memo.constant;
    state.BlendSettingsUnchanged = true;
}

int ComparisonOpacity(int slider)
{
    // For example, 40 gives 102 and 100 gives 255. 0 would give 0 but is raised to 1, so the
    // comparison map is never fully transparent.
    return std::max<int>(1, static_cast<int>(RoundToInt(slider * 0.01L * 255)));
}

} // namespace zx
