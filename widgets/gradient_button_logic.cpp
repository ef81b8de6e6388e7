/*
 * Plans the gradient button's painting without a toolkit. It produces the shapes of each gradient
 * style in drawing order, each coloured by linear interpolation from begin to end, along with the
 * frame-size limit, the preset table and the layered caption copies. Later shapes are drawn over
 * earlier ones, so the last step's colour ends up at the centre or the far edge.
 */
#include "widgets/gradient_button_logic.h"

#include "core/rounding.h"

namespace zx {

TColor GradientStepColor(TColor begin, TColor end, int step, int steps)
{
    const Rgb b = SplitColor(begin), e = SplitColor(end);
    // Interpolates each channel separately. The & 0xFF keeps each result in a byte, and step ==
    // steps yields the end colour exactly.
    auto channel = [&](int from, int to) { return (from + MulDiv(step, to - from, steps)) & 0xFF; };
    return RGBColor(channel(b.r, e.r), channel(b.g, e.g), channel(b.b, e.b));
}

std::vector<GradientShape> GradientShapes(TGradientStyle style, int w, int h, TColor begin, TColor end)
{
    std::vector<GradientShape> shapes;
    auto round = [](double v) { return static_cast<int>(RoundToInt(static_cast<long double>(v))); };
    switch (style) {
    case gsHorizontal:
        // Band i spans MulDiv(i, w, 256) to MulDiv(i+1, w, 256), so neighbouring bands share an
        // edge and leave no gap. Colours run over steps 0 to 255 of 255, so the last band has the
        // end colour.
        for (int i = 0; i < 256; ++i)
            shapes.push_back({false, MulDiv(i, w, 256), 0, MulDiv(i + 1, w, 256), h, GradientStepColor(begin, end, i, 255)});
        break;
    case gsVertical:
        for (int i = 0; i < 256; ++i)
            shapes.push_back({false, 0, MulDiv(i, h, 256), w, MulDiv(i + 1, h, 256), GradientStepColor(begin, end, i, 255)});
        break;
    case gsVertCenter: {
        // A button under two pixels high has no middle: it shows the begin colour.
        const int half = h / 2 > 0 ? h / 2 : 1;
        // Row i and its mirror h-1-i share a colour, and the middle reaches the end colour. With h
        // = 25, half is 12, and i = 12 paints row 12 with step 12 of 12. With h = 24, rows 11 and
        // 12 are repainted with the end colour.
        for (int i = 0; i <= h / 2; ++i) {
            const TColor color = GradientStepColor(begin, end, i, half);
            shapes.push_back({false, 0, i, w, i + 1, color});
            shapes.push_back({false, 0, h - 1 - i, w, h - i, color});
        }
        break;
    }
    case gsHorizCenter: {
        const int half = w / 2 > 0 ? w / 2 : 1;
        for (int i = 0; i <= w / 2; ++i) {
            const TColor color = GradientStepColor(begin, end, i, half);
            shapes.push_back({false, i, 0, i + 1, h, color});
            shapes.push_back({false, w - 1 - i, 0, w - i, h, color});
        }
        break;
    }
    case gsRectangle: {
        // The first rectangle starts beyond the surface. Each side then moves in by w/510 or h/510
        // per step, so 256 steps reach close to the centre. For w = 75, dx is about 0.147, and the
        // first rectangle spans 0 to 77 after rounding.
        double l = 0, t = 0, r = w + 2, b = h + 2;
        const double dx = w / 2.0 / 255.0, dy = h / 2.0 / 255.0;
        for (int i = 0; i < 256; ++i) {
            l += dx, r -= dx, t += dy, b -= dy;
            shapes.push_back({false, round(l), round(t), round(r), round(b), GradientStepColor(begin, end, i, 255)});
        }
        break;
    }
    case gsElliptic: {
        // The ellipses start a quarter of the size outside each side, so the first one covers the
        // corners. After 156 steps of 0.75w/155, the left edge is near half the width.
        double l = -w / 4.0, t = -h / 4.0, r = 1.25 * w + 4, b = 1.25 * h + 4;
        const double dx = 0.75 * w / 155.0, dy = 0.75 * h / 155.0;
        for (int i = 0; i < 156; ++i) {
            l += dx, r -= dx, t += dy, b -= dy;
            shapes.push_back({true, round(l), round(t), round(r), round(b), GradientStepColor(begin, end, i, 155)});
        }
        break;
    }
    }
    return shapes;
}

// The frame may be at most half the smaller side minus 5. A 75x25 button allows 7.
bool FrameSizeFits(int frameSize, int width, int height) { return frameSize <= width / 2 - 5 && frameSize <= height / 2 - 5; }

const GradPresetValues& PresetValues(TPreset preset)
{
    // Indexed in TPreset order from None to SunRise, with no bounds check, so callers must stay in
    // that range. The first entry repeats the button's default colours and styles.
    static const GradPresetValues presets[] = {
        {0x800000, 0xFFFF00, "MS Sans Serif", 8, 0x000000, false, gsVertCenter, stLight, tsRaised, clBtnHighlight, clBtnShadow,
         clBtnHighlight, clBtnShadow},
        {0x00FFFF, 0x008080, "Arial", 10, 0x00BBBB, true, gsVertical, stHeavy, tsRaised, 0xBFFFFF, 0x007171, 0xB3FFFF, 0x616161},
        {0x000000, 0x00FF00, "Courier", 8, 0x008000, false, gsRectangle, stLight, tsRaised, 0xACFFAC, 0x004000, clBtnHighlight,
         clBtnShadow},
        {0xCECECE, 0x5F5F5F, "Times New Roman", 10, 0x000000, true, gsVertical, stHeavy, tsInset, clBtnHighlight, clBtnShadow,
         0xFFFFFF, 0x000000},
        {0x00FFFF, 0x0000FF, "MS Sans Serif", 8, 0x000040, true, gsHorizontal, stHeavy, tsRaised, 0xCFE7E6, 0x0058B0,
         clBtnHighlight, clBtnShadow},
    };
    return presets[preset];
}

std::vector<CaptionCopy> CaptionCopies(TTextStyle style, TShadeType shade)
{
    std::vector<CaptionCopy> copies;
    // Raised text puts the highlight up-left and, when heavy, the shadow down-right. Inset text
    // reverses this. Normal text gets only the font copy, which always comes last.
    if (style == tsRaised) {
        copies.push_back({-1, -1, CaptionInk::Highlight});
        if (shade == stHeavy)
            copies.push_back({1, 1, CaptionInk::Shadow});
    } else if (style == tsInset) {
        if (shade == stHeavy)
            copies.push_back({-1, -1, CaptionInk::Shadow});
        copies.push_back({1, 1, CaptionInk::Highlight});
    }
    copies.push_back({0, 0, CaptionInk::Font});
    return copies;
}

} // namespace zx
