#pragma once

// The sheets of every map series that contain one S-JTSK point.

#include "core/reclist.h"
#include "core/s42_plane.h"

#include <optional>

namespace zx {

// Rebuilds conversion.SheetListWork (entry k = series kind k) for the point,
// with sheetState.SelectedSmoSheet and sheetState.ZabagedSegmentNames.  The
// SMO-5 sheets are named in the output naming; the input naming is active
// again afterwards.  s42: the point's S-42 position as the conversion hub
// computed it (ComputeAllOutputs), taken instead of converting it again.
void FindMapSheets(long double X, long double Y, const std::optional<S42AtDefaultHeight>& s42 = std::nullopt);

// Moves the primary sheet (smallest Z2 + J2, the earliest of equal sums) to
// slot 1: a point on the edge between two sheets is listed first in the one
// on whose west or south edge it lies.
void PutPrimarySheetFirst(reclist& entry);

// ZABAGED segment names for the steps 2, 5, 10 and 50 km, or "mimo území ČR"
// when the point lies in no ZM 1:10 000 sheet.
void ComputeZabagedSegments(long double X, long double Y);

} // namespace zx
