/*
 * Computes the height steps for animating a collapsible panel and the rectangle in which a bitmap
 * panel draws its picture.
 */
#include "widgets/panel_logic.h"

namespace zx {

namespace {
// Under 300 pixels of full height every height is a step; from 300 up, only multiples of 4 are.
bool Shown(int height, int fullHeight) { return fullHeight < 300 || height % 4 == 0; }
} // namespace

std::vector<int> CollapseHeights(int fullHeight, int headerHeight)
{
    std::vector<int> heights;
    for (int h = fullHeight; h >= headerHeight + 1; --h)
        if (Shown(h, fullHeight))
            heights.push_back(h);
    // The last step is forced to headerHeight + 1: a full height of 302 with a header of 20 gives
    // 300, 296, ... 24, then 21. With fullHeight at or below headerHeight the list holds only
    // headerHeight + 1.
    if (heights.empty() || heights.back() != headerHeight + 1)
        heights.push_back(headerHeight + 1);
    return heights;
}

std::vector<int> ExpandHeights(int fullHeight, int headerHeight)
{
    std::vector<int> heights;
    for (int h = headerHeight + 1; h <= fullHeight; ++h)
        if (Shown(h, fullHeight))
            heights.push_back(h);
    // Expanding ends on fullHeight even when it is not a multiple of 4, so 302 follows 300.
    if (heights.empty() || heights.back() != fullHeight)
        heights.push_back(fullHeight);
    return heights;
}

IntRect BitmapPlacement(TDisplay display, int panelWidth, int panelHeight, int bitmapWidth, int bitmapHeight)
{
    auto centred = [&](int w, int h) {
        // A picture larger than the panel in one direction starts at 0 there; otherwise it is
        // centred, with the half rounded toward zero.
        const int x = w > panelWidth ? 0 : static_cast<int>((panelWidth - w) * 0.5);
        const int y = h > panelHeight ? 0 : static_cast<int>((panelHeight - h) * 0.5);
        return IntRect{x, y, x + w, y + h};
    };
    switch (display) {
    case diScretch: return {0, 0, panelWidth, panelHeight};
    case diCenter: return centred(bitmapWidth, bitmapHeight);
    case diKeepAscpect: {
        if (bitmapWidth <= 0 || bitmapHeight <= 0)
            return {};
        // The picture is fitted to the width first, then to the height: a 200 x 100 bitmap in a
        // 300 x 300 panel gives a ratio of 0.5, a size of 300 x 150, and a top of 75.
        const double ratio = static_cast<double>(bitmapHeight) / bitmapWidth;
        int w = panelWidth;
        int h = static_cast<int>(panelWidth * ratio);
        if (h > panelHeight) {
            h = panelHeight;
            w = static_cast<int>(panelHeight / ratio);
        }
        return centred(w, h);
    }
    case diSimple:
    case diAutosize:
    case diTile: break;
    }
    // Simple, autosize and tile draw at the origin in the bitmap's own size.
    return {0, 0, bitmapWidth, bitmapHeight};
}

} // namespace zx
