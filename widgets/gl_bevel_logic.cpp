/*
 * Computes gradients and bevel frames as plain lists, with no painter. The TTwainColors and
 * TGradient setters call Changed when StoreChanged reports a change. GradientPlan turns a gradient
 * and a rectangle with exclusive right and bottom into GradientOp bands or diagonal lines in
 * drawing order. BevelFramePlan turns an outer and an inner bevel kind into BevelLine segments
 * tagged with an ink role, and shrinks the rectangle by each level it plans.
 */
#include "widgets/gl_bevel_logic.h"

#include "widgets/store_changed.h"

#include <algorithm>
#include <utility>

namespace zx {

void TTwainColors::SetFromColor(TColor value)
{
    if (StoreChanged(from_, value))
        Changed();
}

void TTwainColors::SetToColor(TColor value)
{
    if (StoreChanged(to_, value))
        Changed();
}

void TGradient::SetActive(bool value)
{
    if (StoreChanged(active_, value))
        Changed();
}

void TGradient::SetOrientation(TglGradientDir value)
{
    // A new orientation notifies only while the gradient is active.
    if (StoreChanged(orientation_, value) && active_)
        Changed();
}

void TGradient::SetSteps(int value)
{
    // Steps are kept in 1 to 255: 0 or less becomes 1, and 256 or more becomes 255.
    if (StoreChanged(steps_, value >= 256 ? 255 : value <= 0 ? 1 : value))
        Changed();
}

void TGradient::SetPercentFilling(int value)
{
    if (StoreChanged(percent_, std::clamp(value, 0, 100)))
        Changed();
}

void TGradient::SetBrushStyle(TglBrushStyle value)
{
    // The brush style notifies on every call, changed or not.
    brushStyle_ = value;
    Changed();
}

namespace {

TColor StepColor(TColor from, TColor to, int n, int N)
{
    const Rgb a = SplitColor(from), b = SplitColor(to);
    // A single step is the from colour. Otherwise step 0 is from and step N - 1 is to: black to
    // red with N 4 gives red 85 at step 1.
    if (N <= 1)
        return RGBColor(a.r, a.g, a.b);
    return RGBColor(a.r + MulDiv(n, b.r - a.r, N - 1), a.g + MulDiv(n, b.g - a.g, N - 1), a.b + MulDiv(n, b.b - a.b, N - 1));
}

void LinearPlan(std::vector<GradientOp>& ops, TglGradientDir dir, TColor from, TColor to, int steps, int percent,
                const IntRect& r, int penWidth)
{
    const int w = r.Width(), h = r.Height();
    int extent = 0;
    // fgdHorizontal splits the height into bands stacked top to bottom, and fgdVertical splits the
    // width. The bias kinds walk w + h diagonals, and fgdRectangle shrinks towards the centre by
    // half the smaller side at most.
    switch (dir) {
    case fgdHorizontal: extent = h; break;
    case fgdVertical: extent = w; break;
    case fgdLeftBias:
    case fgdRightBias: extent = w + h; break;
    case fgdRectangle: extent = std::min(w / 2, h / 2); break;
    default: break;
    }
    // N never exceeds the extent, so each band is at least one pixel wide. An empty extent or an
    // unlisted direction gives N 0 and no ops.
    const int N = std::min(steps, extent);
    const int pen = std::max(penWidth, 1);
    for (int n = 0; n < N; ++n) {
        const TColor color = StepColor(from, to, n, N);
        switch (dir) {
        case fgdHorizontal:
            // Band n spans n·h/N to (n+1)·h/N, so with h 100 and N 4 the bands start at 0, 25, 50
            // and 75.
            ops.push_back({false, {r.left, r.top + MulDiv(n, h, N), r.right, r.top + MulDiv(n + 1, h, N)}, 0, 0, 0, 0, color});
            break;
        case fgdVertical:
            ops.push_back({false, {r.left + MulDiv(n, w, N), r.top, r.left + MulDiv(n + 1, w, N), r.bottom}, 0, 0, 0, 0, color});
            break;
        case fgdRectangle: {
            const int dy = MulDiv(n, h / 2, N), dx = MulDiv(n, w / 2, N);
            ops.push_back({false, {r.left + dx, r.top + dy, r.right - dx, r.bottom - dy}, 0, 0, 0, 0, color});
            break;
        }
        case fgdLeftBias:
        case fgdRightBias: {
            const int first = MulDiv(n, w + h, N), last = MulDiv(n + 1, w + h, N);
            for (int k = first; k < last; ++k) {
                // Diagonals are pen pixels apart. For left bias a line runs from the top edge, or
                // from the right edge once d passes w, to the left edge, or to the bottom edge
                // once d passes h.
                const int d = k * pen;
                GradientOp op{true, {}, 0, 0, 0, 0, color};
                if (dir == fgdLeftBias) {
                    op.x1 = d <= w ? r.left + d : r.right, op.y1 = d <= w ? r.top : r.top + (d - w);
                    op.x2 = d <= h ? r.left : r.left + (d - h), op.y2 = d <= h ? r.top + d : r.bottom;
                } else {
                    op.x1 = d <= w ? r.right - d : r.left, op.y1 = d <= w ? r.top : r.top + (d - w);
                    op.x2 = d <= h ? r.right : r.right - (d - h), op.y2 = d <= h ? r.top + d : r.bottom;
                }
                ops.push_back(op);
            }
            break;
        }
        default: break;
        }
        // The step is emitted before this check, so percent 50 with N 10 still yields steps 0 to
        // 6.
        if (static_cast<double>(n) / N * 100.0 > percent)
            break;
    }
}

} // namespace

std::vector<GradientOp> GradientPlan(const TGradient& g, const IntRect& r, int penWidth, int bitsPerPixel)
{
    std::vector<GradientOp> ops;
    // An inactive gradient, a single step, or fewer than 16 bits per pixel produces no ops.
    if (!g.Active() || g.Steps() == 1 || bitsPerPixel < 16)
        return ops;
    const TglGradientDir dir = g.Orientation();
    if (dir == fgdHorzConvergent) {
        const int half = r.Height() / 2;
        // Convergent kinds split the rectangle in two and run the second half backwards, so both
        // outer edges show the from colour and the middle shows the to colour.
        LinearPlan(ops, fgdHorizontal, g.FromColor(), g.ToColor(), g.Steps(), g.PercentFilling(), {r.left, r.top, r.right, r.bottom - half}, penWidth);
        LinearPlan(ops, fgdHorizontal, g.ToColor(), g.FromColor(), g.Steps(), g.PercentFilling(), {r.left, r.top + half, r.right, r.bottom}, penWidth);
    } else if (dir == fgdVertConvergent) {
        const int half = r.Width() / 2;
        LinearPlan(ops, fgdVertical, g.FromColor(), g.ToColor(), g.Steps(), g.PercentFilling(), {r.left, r.top, r.right - half, r.bottom}, penWidth);
        LinearPlan(ops, fgdVertical, g.ToColor(), g.FromColor(), g.Steps(), g.PercentFilling(), {r.left + half, r.top, r.right, r.bottom}, penWidth);
    } else {
        LinearPlan(ops, dir, g.FromColor(), g.ToColor(), g.Steps(), g.PercentFilling(), r, penWidth);
    }
    return ops;
}

std::vector<BevelLine> BevelFramePlan(const IntRect& rect, int sides, bool bold, TglBevelKind outer, TglBevelKind inner,
                                      IntRect& innerRect)
{
    std::vector<BevelLine> lines;
    IntRect r = rect;
    auto edge = [&](TglBevelKind kind) {
        if (kind != gbvLowered && kind != gbvRaised)
            return;
        // The corners are read once per level, so every line of a level starts from the rectangle
        // as it stood before that level.
        const int L = r.left, T = r.top, R = r.right, B = r.bottom;
        const bool left = sides & fsdLeft, top = sides & fsdTop, right = sides & fsdRight, bottom = sides & fsdBottom;
        if (kind == gbvLowered) {
            if (left) {
                if (bold) {
                    lines.push_back({L, T, L, B, BevelInk::DarkShadow});
                    // Without a bottom edge the inner shadow runs one row further so that row B is
                    // drawn despite the excluded end point.
                    lines.push_back({L + 1, T + 1, L + 1, B + (bottom ? 0 : 1), BevelInk::Shadow});
                    r.left += 2;
                } else {
                    lines.push_back({L, T, L, B, BevelInk::Shadow});
                    r.left += 1;
                }
            }
            if (top) {
                if (bold) {
                    lines.push_back({L, T, R, T, BevelInk::DarkShadow});
                    lines.push_back({L + 1, T + 1, R, T + 1, BevelInk::Shadow});
                    r.top += 2;
                } else {
                    lines.push_back({L, T, R, T, BevelInk::Shadow});
                    r.top += 1;
                }
            }
            if (right) {
                lines.push_back({R, T, R, B, BevelInk::Highlight});
                r.right -= 1;
            }
            if (bottom) {
                // The line ends at R + 1 so that pixel R, which would be left out as an end point,
                // is still drawn.
                lines.push_back({L, B, R + 1, B, BevelInk::Highlight});
                r.bottom -= 1;
            }
            return;
        }
        if (left) {
            lines.push_back({L, T, L, B + 1, BevelInk::Highlight});
            r.left += 1;
        }
        if (top) {
            lines.push_back({L, T, R, T, BevelInk::Highlight});
            r.top += 1;
        }
        if (right) {
            if (bold) {
                lines.push_back({R, T, R, B + 1, BevelInk::DarkShadow});
                lines.push_back({R - 1, T + 1, R - 1, B + 1, BevelInk::Shadow});
                r.right -= 2;
            } else {
                lines.push_back({R, T, R, B + 1, BevelInk::Shadow});
                r.right -= 1;
            }
        }
        if (bottom) {
            if (bold) {
                lines.push_back({L, B, R, B, BevelInk::DarkShadow});
                lines.push_back({L + (left ? 1 : 0), B - 1, R, B - 1, BevelInk::Shadow});
                r.bottom -= 2;
            } else {
                lines.push_back({L, B, R, B, BevelInk::Shadow});
                r.bottom -= 1;
            }
        }
    };
    // The outer level is planned first and the inner one inside what it leaves; kinds other than
    // lowered and raised add nothing. A lowered, non-bold inner level on {0, 0, 49, 49} with all
    // sides leaves {1, 1, 48, 48}.
    edge(outer);
    edge(inner);
    innerRect = r;
    return lines;
}

} // namespace zx
