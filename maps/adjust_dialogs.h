#pragma once

// What the dialogs of the colour adjustment (TForm54) and of the blend
// adjustment (TForm55) remember when they open and do on OK and on Storno.

#include "maps/blend_state.h"

namespace zx {

struct ColourAdjustMemo {
    int mode = 0;
    int brightness = 0;
    int contrast = 0;
    bool negative = false;
    int radio = 1;
};

// TForm54's activation.
ColourAdjustMemo RememberColourAdjust(const BlendState& state);
// OK: unchanged when all five equal the remembered ones; else the mode is
// derived once more from the choice and the track bars.
void ConfirmColourAdjust(BlendState& state, const ColourAdjustMemo& memo);
// Storno: everything back as remembered, nothing to redraw.
void CancelColourAdjust(BlendState& state, const ColourAdjustMemo& memo);

struct BlendAdjustMemo {
    int brightness = 0;
    int contrast = 0;
    int transparency = 50;
    bool constant = false;
};

// TForm55's activation, OK and Storno.
BlendAdjustMemo RememberBlendAdjust(const BlendState& state);
void ConfirmBlendAdjust(BlendState& state);
void CancelBlendAdjust(BlendState& state, const BlendAdjustMemo& memo);

// The opacity of the comparison map at a slider position 0..100: Round(p × 0.01 × 255), at least 1.
int ComparisonOpacity(int slider);
// The slider positions at which "Auto" redraws: 0, 4, ... 100.
inline constexpr int kComparisonAutoStep = 4;
inline constexpr int kComparisonAutoPauseMs = 250;

} // namespace zx
