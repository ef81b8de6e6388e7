#pragma once

// The sub-parsers of ParseMapSheetName, one per family of series; each works
// on designationState and sheetState and is called only by the classifier.

#include <string>

namespace zx {

// An SMO town designation (steps: batch normalising, town match, grammar).
// Sets ParseCode 4 when no town matches, 5 when the rest is wrong.
bool ParseSmoTownDesignation();

} // namespace zx
