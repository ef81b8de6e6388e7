#pragma once

// The conversion hub: one S-JTSK point to every output system, height and
// designation of the program, written into zx::conversion in one fixed order.
// It reads conversion.CurrentInput (kind and typed values), the heights the
// entry left (PointHeight, InputHeight, Wgs84EllipsoidalHeight,
// Etrs89EllipsoidalHeight), how that height is to be taken (the settings' by
// default) and the settings of this moment; it keeps nothing between calls
// and writes no setting.

#include "core/height_input.h"
#include "core/s42_plane.h"

#include <optional>
#include <string>

namespace zx {

// X southward, Y westward, metres.
// conversion.Heights receives the height input the point was converted
// with: a batch terrain height makes it a normal Bpv height.  Returns the
// point's S-42 position by the method 5 when the S-42 results went through
// it, for the sheet search of the same point.
std::optional<S42AtDefaultHeight> ComputeAllOutputs(long double X, long double Y,
                                                    const HeightInput& heights = CurrentHeightInput());

// Program start: no input kind yet, input and output epochs today.  The sheet
// code's town tables start in their own state.
void TransfInitialization();

// The leading whole number of a zone text ("33U" -> 33); 0 when there is none.
int LeadingZoneNumber(const std::string& zoneText);

} // namespace zx
