#pragma once

// The gradient button's painting plan without a toolkit: the filled shapes of
// each gradient pattern, the frame-size rule, the design-time presets and the
// copies of a raised or inset caption.

#include "widgets/tcolor.h"

#include <string>
#include <vector>

namespace zx {

enum TGradientStyle { gsHorizontal, gsVertical, gsElliptic, gsRectangle, gsVertCenter, gsHorizCenter };
enum TTextStyle { tsNormal, tsRaised, tsInset };
enum TShadeType { stLight, stHeavy };
enum TPreset { None, GoldCoast, LimeBox, Aluminum, SunRise };

// begin + MulDiv(step, end - begin, steps) per component.
TColor GradientStepColor(TColor begin, TColor end, int step, int steps);

struct GradientShape {
    bool ellipse = false;
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom excluded
    TColor color = 0;
};

// The shapes in drawing order that paint a gradient on a w x h surface.
std::vector<GradientShape> GradientShapes(TGradientStyle style, int w, int h, TColor begin, TColor end);

// Whether a frame size fits a button of that size.
bool FrameSizeFits(int frameSize, int width, int height);

struct GradPresetValues {
    TColor beginColor, endColor;
    std::string fontName;
    int fontSize;
    TColor fontColor;
    bool bold;
    TGradientStyle gradientStyle;
    TShadeType textShadeType;
    TTextStyle textStyle;
    TColor txtHiliteClr, txtShadowClr, btnHiliteClr, btnShadowClr;
};
const GradPresetValues& PresetValues(TPreset preset);

enum class CaptionInk { Highlight, Shadow, Font };
struct CaptionCopy {
    int dx, dy;
    CaptionInk ink;
    bool operator==(const CaptionCopy&) const = default;
};
std::vector<CaptionCopy> CaptionCopies(TTextStyle style, TShadeType shade);

} // namespace zx
