#pragma once

// The conversion hub: one S-JTSK point to every output system, height and
// designation of the program, written into zx::conversion in one fixed order.
// It reads conversion.CurrentInput (kind and typed values), the heights the
// entry left (PointHeight, InputHeight, Wgs84EllipsoidalHeight,
// Etrs89EllipsoidalHeight) and the settings of this moment; it keeps nothing
// between calls.

#include <string>

namespace zx {

// X southward, Y westward, metres.
void ComputeAllOutputs(long double X, long double Y);

// Program start: no input kind yet, input and output epochs today.  The sheet
// code's town tables start in their own state.
void TransfInitialization();

// The leading whole number of a zone text ("33U" -> 33); 0 when there is none.
int LeadingZoneNumber(const std::string& zoneText);

} // namespace zx
