#pragma once

// What a batch conversion of a point file tells the conversion core.  The batch
// subsystem sets these when it applies an input format and around a run; the
// conversion hub and the map-sheet entry read them.

namespace zx {

struct BatchFlags {
    // The file's heights are EVRS (either kind) / EVRS-NR rather than EVRS 2007.
    // The hub clears BatchEvrsHeightInput when batch terrain heights replace the file's heights.
    bool BatchEvrsHeightInput = false;
    bool BatchEvrsNrHeightInput = false;
    // An EVRS height is among the chosen output values: only then does a batch run compute EVRS heights.
    bool BatchEvrsOutput = false;

    bool operator==(const BatchFlags&) const = default;
};

extern BatchFlags batchFlags;

} // namespace zx
