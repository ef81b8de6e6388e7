/*
 * Turns the window-free plans of gl_bevel_logic into QPainter calls and hosts them in a widget.
 * FillGradient walks the bands and lines of GradientPlan. DrawBevelFrame draws the lines of
 * BevelFramePlan in the three bevel colours. TglBevel keeps the properties and schedules a repaint
 * when one changes. On paint it fills the gradient, then draws the frame and then the groove lines
 * on top.
 */
#include "widgets/gl_bevel.h"

#include "widgets/gdi_line.h"
#include "widgets/store_changed.h"

#include <QPainter>

#include <algorithm>

namespace zx {

namespace {
Qt::BrushStyle QtBrush(TglBrushStyle style)
{
    switch (style) {
    case gbsSolid: return Qt::SolidPattern;
    case gbsClear: return Qt::NoBrush;
    case gbsHorizontal: return Qt::HorPattern;
    case gbsVertical: return Qt::VerPattern;
    case gbsFDiagonal: return Qt::FDiagPattern;
    case gbsBDiagonal: return Qt::BDiagPattern;
    case gbsCross: return Qt::CrossPattern;
    case gbsDiagCross: return Qt::DiagCrossPattern;
    }
    // Values outside the enum fall back to a solid pattern.
    return Qt::SolidPattern;
}
} // namespace

void FillGradient(QPainter& painter, const QRect& rect, const TGradient& gradient, int penWidth, Qt::PenStyle penStyle)
{
    // QRect's inclusive right and bottom become exclusive edges (left + width).
    const IntRect r{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    // Without a device the depth is taken as 32 bits; GradientPlan returns nothing below 16.
    const int depth = painter.device() ? painter.device()->depth() : 32;
    const QPen saved = painter.pen();
    for (const GradientOp& op : GradientPlan(gradient, r, penWidth, depth)) {
        const QColor color = ToQColor(op.color);
        if (op.line) {
            painter.setPen(QPen(color, std::max(penWidth, 1), penStyle));
            GdiLine(painter, op.x1, op.y1, op.x2, op.y2);
        } else if (op.rect.Width() > 0 && op.rect.Height() > 0) {
            // Empty bands are skipped. The brush pattern comes from the gradient's brush style.
            painter.fillRect(GdiRect(op.rect.left, op.rect.top, op.rect.right, op.rect.bottom), QBrush(color, QtBrush(gradient.BrushStyle())));
        }
    }
    painter.setPen(saved);
}

IntRect DrawBevelFrame(QPainter& painter, const IntRect& rect, int sides, bool transparent, TColor fillColor, bool bold,
                       TglBevelKind outer, TglBevelKind inner)
{
    IntRect innerRect;
    const QPen saved = painter.pen();
    // Frame lines take the width and style of the caller's pen, with the width at least 1; only
    // the colour changes from line to line.
    const int width = std::max(saved.width(), 1);
    for (const BevelLine& line : BevelFramePlan(rect, sides, bold, outer, inner, innerRect)) {
        const TColor ink = line.ink == BevelInk::DarkShadow ? cl3DDkShadow : line.ink == BevelInk::Highlight ? clBtnHighlight : clBtnShadow;
        painter.setPen(QPen(ToQColor(ink), width, saved.style()));
        GdiLine(painter, line.x1, line.y1, line.x2, line.y2);
    }
    painter.setPen(saved);
    if (!transparent)
        GdiFillRect(painter, GdiRect(innerRect.left, innerRect.top, innerRect.right + 1, innerRect.bottom + 1), ToQColor(fillColor));
    return innerRect;
}

TglBevel::TglBevel(QWidget* parent) : QWidget(parent)
{
    resize(50, 50);
    // The OnChange callbacks of the gradient and both line sets call update, so edits made through
    // them repaint the widget.
    auto repaint = [this] { update(); };
    gradient_.OnChange = repaint;
    vertLines_.OnChange = repaint;
    horLines_.OnChange = repaint;
}

void TglBevel::SetBevelInner(TglBevelKind value) { if (StoreChanged(bevelInner_, value)) update(); }
void TglBevel::SetBevelOuter(TglBevelKind value) { if (StoreChanged(bevelOuter_, value)) update(); }
// Only the four side bits are kept.
void TglBevel::SetBevelSides(int value) { if (StoreChanged(bevelSides_, value & 15)) update(); }
void TglBevel::SetBevelBold(bool value) { if (StoreChanged(bevelBold_, value)) update(); }
void TglBevel::SetBevelPenStyle(Qt::PenStyle value) { if (StoreChanged(penStyle_, value)) update(); }
void TglBevel::SetBevelPenWidth(int value) { if (StoreChanged(penWidth_, std::clamp(value, 0, 65535))) update(); }
void TglBevel::SetInteriorOffset(int value) { if (StoreChanged(interiorOffset_, std::clamp(value, 0, 65535))) update(); }

// With an active gradient the widget declares that it paints every pixel, so Qt does not clear the
// background first.
void TglBevel::Loaded() { setAttribute(Qt::WA_OpaquePaintEvent, gradient_.Active()); }

void TglBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The gradient is inset by interiorOffset on every side. The frame drawn next is transparent
    // and does not cover it.
    FillGradient(painter, rect().adjusted(interiorOffset_, interiorOffset_, -interiorOffset_, -interiorOffset_), gradient_,
                 penWidth_, penStyle_);
    painter.setPen(QPen(Qt::black, penWidth_, penStyle_));
    const IntRect frame{0, 0, width() - 1, height() - 1};
    const IntRect inner = DrawBevelFrame(painter, frame, bevelSides_, true, 0, bevelBold_, bevelOuter_, bevelInner_);
    auto grooves = [&](TglBevelLines& lines, bool horizontal) {
        const int count = static_cast<int>(lines.Count());
        const IntRect span = lines.IgnoreBorder() ? IntRect{0, 0, width() - 1, height() - 1} : inner;
        for (int i = 1; i <= count; ++i) {
            // Lines are spaced evenly: three horizontal lines in a height of 100 sit at 25, 50 and
            // 75.
            const int pos = MulDiv(i, horizontal ? height() : width(), count + 1);
            // Each band is Thickness pixels deep, one more when bold. It is drawn as a bevel on
            // its two long sides only, with no outer level.
            const int end = pos + lines.Thickness() + (lines.Bold() ? 1 : 0);
            const IntRect band = horizontal ? IntRect{span.left, pos, span.right, end} : IntRect{pos, span.top, end, span.bottom};
            DrawBevelFrame(painter, band, horizontal ? (fsdTop | fsdBottom) : (fsdLeft | fsdRight), true, 0, lines.Bold(), gbvNone,
                           lines.Style());
        }
    };
    grooves(horLines_, true);
    grooves(vertLines_, false);
}

} // namespace zx
