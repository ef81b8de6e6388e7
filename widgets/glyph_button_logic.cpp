/*
 * Turns a glyph button's state into what it shows: how many image cells a glyph strip holds, which
 * cell or derived image to paint, where the glyph and caption sit for each of the nine alignments,
 * and which nested frames to draw. The functions share no state, so each result depends only on
 * its arguments.
 */
#include "widgets/glyph_button_logic.h"

namespace zx {

int NumGlyphsForGlyph(int glyphWidth, int glyphHeight, int current)
{
    // A height of zero or less, or a width that is not a whole multiple of it, keeps the current
    // count. For example, 64x16 gives 4, 80x16 gives 5 and so becomes 1, and 50x16 keeps current.
    if (glyphHeight <= 0 || glyphWidth % glyphHeight != 0)
        return current;
    const int count = glyphWidth / glyphHeight;
    return count > 4 || count < 1 ? 1 : count;
}

// Weights of 30, 59 and 11 percent, with the integer division truncating: (255, 0, 0) gives 7650 /
// 100 = 76.
int GreyValue(int r, int g, int b) { return (30 * r + 59 * g + 11 * b) / 100; }

GlyphChoice ChooseGlyph(int numGlyphs, const ButtonState& state)
{
    // With one glyph the cell is always 0. With two, cell 1 is the disabled image. With three or
    // more, a disabled button shows cell 1, a held or Down button shows cell 2, and any other
    // button shows cell 0.
    int cell = 0;
    if (numGlyphs == 2)
        cell = state.enabled ? 0 : 1;
    else if (numGlyphs >= 3)
        cell = !state.enabled ? 1 : (state.pressed || state.down) ? 2 : 0;
    // The grey image is checked before the disabled case, so an idle flat or explorer button with
    // autoGray shows grey even when it is disabled. The pressed flag is not tested here.
    if ((state.flat || state.frameStyle == fsExplorer) && state.autoGray && !state.inside && !state.down)
        return {GlyphImage::Grey, 0};
    // Only a single-cell strip needs a generated disabled image. Longer strips use their own cell
    // 1.
    if (!state.enabled && numGlyphs == 1)
        return {GlyphImage::Disabled, 0};
    return {GlyphImage::Cell, cell};
}

Point2 GlyphOrigin(TTextAlign align, int width, int height, int w, int h, int spacing)
{
    Point2 p;
    // The glyph goes on the side opposite the caption. With height 25, h 16 and spacing 2, bottom
    // alignments give y = 2, top alignments give 25 - 16 - 2 = 7, and the middle row gives (25 -
    // 16) / 2 = 4.
    switch (align) {
    case ttaBottomRight:
    case ttaBottom:
    case ttaBottomLeft: p.y = spacing; break;
    case ttaRight:
    case ttaLeft:
    case ttaCenter: p.y = (height - h) / 2; break;
    case ttaTopLeft:
    case ttaTop:
    case ttaTopRight: p.y = height - h - spacing; break;
    }
    // Only ttaLeft and ttaRight move the glyph sideways, again away from the caption. For example,
    // width 75, w 16 and spacing 4 put it at x = 55 for ttaLeft.
    if (align == ttaLeft)
        p.x = width - w - spacing;
    else if (align == ttaRight)
        p.x = spacing;
    else
        p.x = (width - w) / 2;
    return p;
}

Point2 CaptionOrigin(TTextAlign align, int width, int height, int tw, int th, int glyphTop, int glyphBottom, int spacing)
{
    // The centre is width/2 - tw/2, not (width - tw)/2, and the two can differ by one. Width 74
    // and tw 31 give 22 here, where the other form gives 21. "above" and "below" keep spacing
    // pixels between the caption and the glyph's edges.
    const int left = spacing, centre = width / 2 - tw / 2, right = width - tw - spacing;
    const int above = glyphTop - th - spacing, middle = height / 2 - th / 2, below = glyphBottom + spacing;
    switch (align) {
    case ttaTopLeft: return {left, above};
    case ttaTop: return {centre, above};
    case ttaTopRight: return {right, above};
    case ttaRight: return {right, middle};
    case ttaBottomRight: return {right, below};
    case ttaBottom: return {centre, below};
    case ttaBottomLeft: return {left, below};
    case ttaLeft: return {left, middle};
    // ttaCenter, and any value outside the enumeration, falls through to the centre of both axes.
    case ttaCenter: break;
    }
    return {centre, middle};
}

std::vector<FrameColours> ButtonFrames(const ButtonState& s)
{
    // Held by the mouse or set Down, the button takes the pressed frames, which mostly depend on
    // showPressed.
    const bool pressedLook = s.pressed || s.down;
    if (pressedLook) {
        switch (s.frameStyle) {
        case fsRegular:
        case fsIndent:
            if (s.showPressed)
                return {{clBlack, clBtnHighlight, 0}, {clBtnShadow, clBtnFace, 0}};
            return {};
        case fsExplorer:
            // The explorer style shows a frame only while the pointer is over the button or it is
            // Down. With showPressed off it keeps the raised colours instead of the sunken ones.
            if (s.inside || s.down)
                return {s.showPressed ? FrameColours{clBtnShadow, clBtnHighlight, 0} : FrameColours{clBtnHighlight, clBtnShadow, 0}};
            return {};
        case fsNone: return {};
        case fsLight: return s.showPressed ? std::vector<FrameColours>{{clBtnShadow, clBtnHighlight, 0}} : std::vector<FrameColours>{};
        case fsDark: return s.showPressed ? std::vector<FrameColours>{{cl3DDkShadow, clBtnFace, 0}} : std::vector<FrameColours>{};
        case fsMono: return s.showPressed ? std::vector<FrameColours>{{cl3DDkShadow, clBtnHighlight, 0}} : std::vector<FrameColours>{};
        }
        return {};
    }
    // Non-flat buttons are always lit, flat ones only under the pointer, and every button while
    // designing. fsExplorer and fsNone test their own conditions instead of this flag.
    const bool lit = (s.inside && s.flat) || !s.flat || s.designing;
    switch (s.frameStyle) {
    case fsRegular:
        if (lit)
            return {{clBtnHighlight, clBlack, 0}, {RGBColor(223, 223, 223), clBtnShadow, 0}};
        return {};
    case fsIndent:
        if (lit)
            return {{clBtnShadow, clBtnHighlight, 0}, {clBtnHighlight, clBtnShadow, 0}};
        return {};
    case fsExplorer:
        if (s.inside || s.designing)
            return {{clBtnHighlight, clBtnShadow, 0}};
        return {};
    case fsNone:
        if (s.designing)
            return {{clBlack, clBlack, 1}};
        return {};
    case fsLight: return lit ? std::vector<FrameColours>{{clBtnHighlight, clBtnShadow, 0}} : std::vector<FrameColours>{};
    case fsDark: return lit ? std::vector<FrameColours>{{clBtnFace, cl3DDkShadow, 0}} : std::vector<FrameColours>{};
    case fsMono: return lit ? std::vector<FrameColours>{{clBtnHighlight, cl3DDkShadow, 0}} : std::vector<FrameColours>{};
    }
    return {};
}

} // namespace zx
