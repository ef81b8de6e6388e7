#pragma once

// Toolkit-free rules of the transparent glyph button: how many images a glyph
// holds, which one is shown, where glyph and caption go and which frames are
// drawn.

#include "widgets/tcolor.h"

#include <vector>

namespace zx {

enum TFrameStyle { fsRegular, fsIndent, fsExplorer, fsNone, fsLight, fsDark, fsMono };
enum TTextAlign { ttaTopLeft, ttaTop, ttaTopRight, ttaRight, ttaBottomRight, ttaBottom, ttaBottomLeft, ttaLeft, ttaCenter };

// NumGlyphs after a new glyph: width / height when the width is a whole
// multiple of a positive height (1 when that exceeds 4), else unchanged.
int NumGlyphsForGlyph(int glyphWidth, int glyphHeight, int current);

// Grey of a pixel for the grey image.
int GreyValue(int r, int g, int b);

enum class GlyphImage { Cell, Grey, Disabled };
struct GlyphChoice {
    GlyphImage image = GlyphImage::Cell;
    int cell = 0;
    bool operator==(const GlyphChoice&) const = default;
};

struct ButtonState {
    bool enabled = true;
    bool pressed = false; // held down by the mouse
    bool down = false;    // the Down property
    bool inside = false;  // the pointer is over the button
    bool flat = true;
    bool autoGray = true;
    bool showPressed = true;
    bool designing = false;
    TFrameStyle frameStyle = fsExplorer;
};

GlyphChoice ChooseGlyph(int numGlyphs, const ButtonState& state);

struct Point2 {
    int x = 0, y = 0;
    bool operator==(const Point2&) const = default;
};

// Top-left corner of the glyph image (w x h) and of the caption (tw x th).
Point2 GlyphOrigin(TTextAlign align, int width, int height, int w, int h, int spacing);
Point2 CaptionOrigin(TTextAlign align, int width, int height, int tw, int th, int glyphTop, int glyphBottom, int spacing);

struct FrameColours {
    TColor topLeft, bottomRight;
    int width; // 0: BorderWidth
    bool operator==(const FrameColours&) const = default;
};

// The frames drawn, outer first; each nests inside the one before.
std::vector<FrameColours> ButtonFrames(const ButtonState& state);

} // namespace zx
