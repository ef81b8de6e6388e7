#pragma once

// Colours are integers R + 256·G + 65536·B, the highest byte 0.

namespace zx {

void SplitRGB(int colour, int& r, int& g, int& b);
int ComposeRGB(int r, int g, int b);

// Percent of Colour1 mixed with the rest of Colour2, channel by channel,
// rounded half to even; 100 gives Colour1 and 0 gives Colour2 exactly.  A
// percentage outside 0..100 is clamped per channel to 0..255 so that no
// channel spills into its neighbour.
int BlendColors(int colour1, int colour2, long double percent);

} // namespace zx
