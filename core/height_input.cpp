/*
 * Assembles the height input from settings; during a batch run the two EVRS flags come from
 * batchFlags, while Normal always comes from settings.
 */
#include "core/height_input.h"

#include "core/batch_flags.h"
#include "core/settings.h"

namespace zx {

HeightInput CurrentHeightInput()
{
    HeightInput h;
    h.Normal = settings.NormalHeightInput;
    h.Evrs = flags.BatchRunning ? batchFlags.BatchEvrsHeightInput : settings.EvrsHeightInput;
    h.EvrsNr = flags.BatchRunning ? batchFlags.BatchEvrsNrHeightInput : settings.EvrsNrHeightInput;
    return h;
}

} // namespace zx
