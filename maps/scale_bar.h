#pragma once

// The scale bar of the map pictures: a bar of a round ground length in the
// lower left corner, with its label centred above it.

#include <string>

namespace zx {

struct ScaleBarLayout {
    long long metres = 0;     // ground length
    int pixels = 0;           // bar length L
    std::string label;        // "700 m", "6 km"
    int left = 30, right = 0;  // bar ends, x
    int barY = 0;             // the bar's row: H − 20
    int tickTop = 0, tickBottom = 0;  // ticks from H − 22 to H − 18
    int labelLeft = 0, labelTop = 0;  // top-left corner of the label
};

long long ScaleBarMetres(int zoom);
int ScaleBarPixels(int zoom);
// The label: n " m", or above 3000 m Round(n / 1000) " km".
std::string ScaleBarLabel(long long metres);
// Everything placed, for a picture of height H and a label of height t.
ScaleBarLayout LayoutScaleBar(int zoom, int pictureHeight, int labelHeight);

} // namespace zx
