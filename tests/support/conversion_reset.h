#pragma once

// The program-wide states every conversion reads, put back to their start
// values with the input and output epochs on the same day, so that no test
// sees what an earlier one left behind.

#include "core/batch_flags.h"
#include "core/conversion_entries.h"
#include "core/conversion_seams.h"
#include "core/conversion_state.h"
#include "core/epoch_date.h"
#include "core/jtsk05.h"
#include "core/neighbour_services.h"
#include "core/post_correction.h"
#include "core/program_closing.h"
#include "core/settings.h"
#include "core/work_folders.h"
#include "tests/support/state_reset.h"

namespace zx::test {

inline void ResetConversionStates()
{
    ResetStates(settings, environment, flags, batchFlags, conversion, conversionSeams, entryState, services, jtskChain,
                postCorrection, workFolders, programLife);
    InitEpochDates(1, 7, 2020);
}

} // namespace zx::test
