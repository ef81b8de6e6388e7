/*
 * Geometry helpers for TProLabel: unit steps for the directions, the shadow style presets, angle
 * normalising, the box and start point of rotated text, and the pixel offsets of the shadow and
 * highlight copies. Nothing here draws; the label passes these results to QPainter.
 */
#include "widgets/pro_label_logic.h"

#include "core/ellipsoid.h"
#include <algorithm>
#include <cmath>

namespace zx {

DirectionStep StepOf(TDirection direction)
{
    // Screen y grows downward, so "up" steps by -1.
    switch (direction) {
    case drNone: return {0, 0};
    case drUp: return {0, -1};
    case drDown: return {0, 1};
    case drLeft: return {-1, 0};
    case drRight: return {1, 0};
    case drUpLeft: return {-1, -1};
    case drUpRight: return {1, -1};
    case drDownLeft: return {-1, 1};
    case drDownRight: return {1, 1};
    }
    // A value outside the enum gives a zero step.
    return {};
}

// Returns true only for the two coloured presets, which tell the label to paint the caption in
// clBtnFace. Every preset except ssCustom resets the colours to clBtnHighlight and clBtnShadow;
// ssCustom leaves the settings untouched.
bool ApplyShadowPreset(TShadowStyle style, ShadowSettings& settings)
{
    struct Preset {
        TDirection highlightDirection;
        int highlightDepth;
        TDirection shadowDirection;
        int shadowDepth, shadowSize;
        bool faceColouredFont;
    };
    Preset preset{};
    switch (style) {
    case ssCustom: return false;
    case ssNone: preset = {drNone, 0, drNone, 0, 0, false}; break;
    case ssRaised: preset = {drUpLeft, 1, drNone, 0, 0, false}; break;
    case ssRaisedColor: preset = {drUpLeft, 1, drDownRight, 1, 1, true}; break;
    case ssRaisedShadow: preset = {drUpLeft, 1, drDownRight, 1, 1, false}; break;
    case ssRaisedThickShadow: preset = {drUpLeft, 1, drDownRight, 1, 4, false}; break;
    case ssRecessed: preset = {drDownRight, 1, drNone, 0, 0, false}; break;
    case ssRecessedColor: preset = {drDownRight, 1, drUpLeft, 1, 1, true}; break;
    case ssRecessedShadow: preset = {drDownRight, 1, drUpLeft, 1, 1, false}; break;
    case ssShadow: preset = {drNone, 0, drDownRight, 2, 1, false}; break;
    case ssThickShadow: preset = {drNone, 0, drDownRight, 1, 4, false}; break;
    }
    settings = {preset.highlightDirection, preset.highlightDepth, clBtnHighlight, preset.shadowDirection,
                preset.shadowDepth,        preset.shadowSize,     clBtnShadow};
    return preset.faceColouredFont;
}

int NormalizeAngle(int angle)
{
    // % keeps the sign of the dividend, so -90 gives -90, which then becomes 270; 725 gives 5.
    const int a = angle % 360;
    return a < 0 ? a + 360 : a;
}

// Expects an angle in 0..359. Each branch builds the axis-aligned box of the rotated w by h text
// from products truncated toward zero. At 90 degrees, wc and hc are 0, so the box is h wide and w
// high, and the start point is (0, w): the text runs upward from the bottom-left corner. The box
// is then clipped to the client area and placed by the alignments.
RotatedText LayoutRotatedText(int angle, int w, int h, int clientWidth, int clientHeight, TAlignment alignment,
                              TVerticalAlignment verticalAlignment)
{
    const double radians = static_cast<double>(angle * kDegToRad);
    const double c = std::cos(radians), s = std::sin(radians);
    const int wc = static_cast<int>(w * c), ws = static_cast<int>(w * s);
    const int hc = static_cast<int>(h * c), hs = static_cast<int>(h * s);
    int boxW = 0, boxH = 0;
    if (angle < 90) {
        boxH = ws + hc, boxW = hs + wc;
    } else if (angle < 180) {
        boxH = ws - hc, boxW = hs - wc;
    } else if (angle < 270) {
        boxH = -ws - hc, boxW = -wc - hs;
    } else {
        boxH = hc - ws, boxW = wc - hs;
    }
    boxW = std::min(boxW, clientWidth);
    boxH = std::min(boxH, clientHeight);
    RotatedText layout;
    layout.boxWidth = boxW;
    layout.boxHeight = boxH;
    // Other alignments keep RotatedText's own boxLeft; the same holds for boxTop below.
    if (alignment == taCenter)
        layout.boxLeft = (clientWidth - boxW) / 2;
    else if (alignment == taRightJustify)
        layout.boxLeft = clientWidth - boxW;
    if (verticalAlignment == vaCenter)
        layout.boxTop = (clientHeight - boxH) / 2;
    else if (verticalAlignment == vaBottom)
        layout.boxTop = clientHeight - boxH;
    // The offset from the box's corner to the corner where the rotated text begins, chosen per
    // quadrant.
    int dx = 0, dy = 0;
    if (angle < 90)
        dy = ws;
    else if (angle < 180)
        dx = -wc, dy = boxH;
    else if (angle < 270)
        dx = boxW, dy = -hc;
    else
        dx = -hs;
    layout.x = layout.boxLeft + dx;
    layout.y = layout.boxTop + dy;
    return layout;
}

} // namespace zx

namespace zx {

// Yields shadowSize copies at distances depth, depth + 1, and so on. ssThickShadow (depth 1, size
// 4, down-right) gives (1,1), (2,2), (3,3), (4,4). With drNone, every copy lands at (0,0).
std::vector<CopyOffset> ShadowCopyOffsets(const ShadowSettings& settings)
{
    const DirectionStep step = StepOf(settings.shadowDirection);
    std::vector<CopyOffset> copies;
    for (int i = 0; i < settings.shadowSize; ++i)
        copies.push_back({step.dx * (settings.shadowDepth + i), step.dy * (settings.shadowDepth + i)});
    return copies;
}

// A single copy, placed depth steps away in the highlight direction.
CopyOffset HighlightCopyOffset(const ShadowSettings& settings)
{
    const DirectionStep step = StepOf(settings.highlightDirection);
    return {step.dx * settings.highlightDepth, step.dy * settings.highlightDepth};
}

} // namespace zx
