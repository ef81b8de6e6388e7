#pragma once

// The gradient and bevel-line family without a toolkit: the persistent
// descriptions with their change rules, and the plans of the gradient fill
// and the 3D frame as lists of rectangles and lines.

#include "widgets/change_notifier.h"
#include "widgets/graphic_controls_logic.h"
#include "widgets/tcolor.h"

#include <vector>

namespace zx {

enum TglGradientDir { fgdHorizontal, fgdVertical, fgdLeftBias, fgdRightBias, fgdRectangle, fgdHorzConvergent, fgdVertConvergent };
enum TglBevelKind { gbvNone, gbvLowered, gbvRaised, gbvSpace };
enum TglSide { fsdLeft = 1, fsdTop = 2, fsdRight = 4, fsdBottom = 8 };
enum TglOrigin { forLeftTop, forRightBottom };
// Brush styles: solid, clear, then the six hatch kinds.
enum TglBrushStyle { gbsSolid, gbsClear, gbsHorizontal, gbsVertical, gbsFDiagonal, gbsBDiagonal, gbsCross, gbsDiagCross };

// A pair of colours; a change of either notifies.
class TTwainColors : public ChangeNotifier {
public:
    TColor FromColor() const { return from_; }
    void SetFromColor(TColor value);
    TColor ToColor() const { return to_; }
    void SetToColor(TColor value);

private:
    TColor from_ = clGray;
    TColor to_ = clBlack;
};

class TGradient : public TTwainColors {
public:
    bool Active() const { return active_; }
    void SetActive(bool value);
    bool BufferedDraw() const { return buffered_; }
    void SetBufferedDraw(bool value) { buffered_ = value; }
    TglGradientDir Orientation() const { return orientation_; }
    void SetOrientation(TglGradientDir value);
    int Steps() const { return steps_; }
    void SetSteps(int value);
    int PercentFilling() const { return percent_; }
    void SetPercentFilling(int value);
    TglBrushStyle BrushStyle() const { return brushStyle_; }
    void SetBrushStyle(TglBrushStyle value);

private:
    bool active_ = false;
    bool buffered_ = false;
    TglGradientDir orientation_ = fgdHorizontal;
    int steps_ = 255;
    int percent_ = 100;
    TglBrushStyle brushStyle_ = gbsSolid;
};

class TglBevelLines : public ChangeNotifier {
public:
    unsigned Count() const { return count_; }
    void SetCount(unsigned value) { count_ = value, Changed(); }
    unsigned Step() const { return step_; }
    void SetStep(unsigned value) { step_ = value, Changed(); }
    TglOrigin Origin() const { return origin_; }
    void SetOrigin(TglOrigin value) { origin_ = value, Changed(); }
    TglBevelKind Style() const { return style_; }
    void SetStyle(TglBevelKind value) { style_ = value, Changed(); }
    bool Bold() const { return bold_; }
    void SetBold(bool value) { bold_ = value, Changed(); }
    int Thickness() const { return thickness_; }
    void SetThickness(int value) { thickness_ = value & 0xFF, Changed(); }
    bool IgnoreBorder() const { return ignoreBorder_; }
    void SetIgnoreBorder(bool value) { ignoreBorder_ = value, Changed(); }

private:
    unsigned count_ = 0, step_ = 0;
    TglOrigin origin_ = forLeftTop;
    TglBevelKind style_ = gbvLowered;
    bool bold_ = false;
    int thickness_ = 1;
    bool ignoreBorder_ = false;
};

struct GradientOp {
    bool line = false;
    IntRect rect;               // a filled rectangle, right and bottom excluded
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a line, end point excluded
    TColor color = 0;
};

// The fills of a gradient over a rectangle on a device of bitsPerPixel.
std::vector<GradientOp> GradientPlan(const TGradient& gradient, const IntRect& rect, int penWidth, int bitsPerPixel);

enum class BevelInk { DarkShadow, Highlight, Shadow };
struct BevelLine {
    int x1, y1, x2, y2;
    BevelInk ink;
    bool operator==(const BevelLine&) const = default;
};

// The lines of a 3D frame on a rectangle whose right and bottom edges are the
// last column and row; inner receives the rectangle left inside them.
std::vector<BevelLine> BevelFramePlan(const IntRect& rect, int sides, bool bold, TglBevelKind outer, TglBevelKind inner,
                                      IntRect& innerRect);

} // namespace zx
