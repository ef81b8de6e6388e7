#pragma once

// Shadow presets and the geometry of rotated text of the effect label.

#include "widgets/alignment.h"
#include "widgets/tcolor.h"

#include <vector>

namespace zx {

enum TDirection { drNone, drUp, drDown, drLeft, drRight, drUpLeft, drUpRight, drDownLeft, drDownRight };
enum TShadowStyle {
    ssNone, ssCustom, ssRaised, ssRaisedColor, ssRaisedShadow, ssRaisedThickShadow, ssRecessed, ssRecessedColor,
    ssRecessedShadow, ssShadow, ssThickShadow
};
enum TVerticalAlignment { vaTop, vaCenter, vaBottom };

struct DirectionStep {
    int dx = 0, dy = 0;
};
DirectionStep StepOf(TDirection direction);

// The seven shadow and highlight values a preset writes.
struct ShadowSettings {
    TDirection highlightDirection = drNone;
    int highlightDepth = 0;
    TColor highlightColor = clBtnHighlight;
    TDirection shadowDirection = drNone;
    int shadowDepth = 0;
    int shadowSize = 0;
    TColor shadowColor = clBtnShadow;
    bool operator==(const ShadowSettings&) const = default;
};

// Writes the preset of a style into the settings; ssCustom leaves them.
// Returns true when the preset also turns the font colour into clBtnFace.
bool ApplyShadowPreset(TShadowStyle style, ShadowSettings& settings);

// An angle in degrees taken into 0..359.
int NormalizeAngle(int angle);

struct RotatedText {
    int boxLeft = 0, boxTop = 0, boxWidth = 0, boxHeight = 0;
    int x = 0, y = 0; // starting point of the rotated text
};

// Where rotated text of width w and height h goes in the client area.
RotatedText LayoutRotatedText(int angle, int w, int h, int clientWidth, int clientHeight, TAlignment alignment,
                              TVerticalAlignment verticalAlignment);

} // namespace zx

namespace zx {

struct CopyOffset {
    int dx = 0, dy = 0;
    bool operator==(const CopyOffset&) const = default;
};

// Displacements of the shadow copies in drawing order (ShadowSize copies,
// the first ShadowDepth steps away, each further one step more) and of the
// one highlight copy.
std::vector<CopyOffset> ShadowCopyOffsets(const ShadowSettings& settings);
CopyOffset HighlightCopyOffset(const ShadowSettings& settings);

} // namespace zx
