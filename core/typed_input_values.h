#pragma once

// The typed values of the input system put back over the computed ones in
// zx::conversion, so that the input system shows (and a batch output
// repeats) exactly what was typed.  WGS84, UTM and WGS84 geocentric input
// only while the input and output epochs are the same.

namespace zx {

void RestoreInputValues();

} // namespace zx
