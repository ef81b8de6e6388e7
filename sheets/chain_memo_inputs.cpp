/*
 * Snapshots and checks the settings and local parameter sets that the S-42 <-> S-JTSK chains read.
 * Current copies them from the live globals, and IsCurrent compares each one against them
 * directly.
 */
#include "sheets/chain_memo_inputs.h"

#include "core/settings.h"

namespace zx {

S42ChainInputs S42ChainInputs::Current()
{
    S42ChainInputs inputs;
    inputs.S42Method = settings.S42Method;
    inputs.DefaultHeight = settings.DefaultHeight;
    inputs.FerroLongitude = settings.FerroLongitude;
    inputs.LocalParamMode = settings.LocalParamMode;
    inputs.GeoidInterpolation = settings.GeoidInterpolation;
    inputs.LocalParamSets = localParams.LocalParamSets;
    return inputs;
}

bool S42ChainInputs::IsCurrent() const
{
    // The local sets matter only when the mode, already equal on both sides, is not 0.
    return S42Method == settings.S42Method && DefaultHeight == settings.DefaultHeight &&
           FerroLongitude == settings.FerroLongitude && LocalParamMode == settings.LocalParamMode &&
           GeoidInterpolation == settings.GeoidInterpolation &&
           (LocalParamMode == 0 || LocalParamSets == localParams.LocalParamSets);
}

} // namespace zx
