#pragma once

#include "widgets/gl_bevel_logic.h"

#include <QPen>
#include <QWidget>

class QPainter;

namespace zx {

// Gradient fill of a rectangle (right and bottom excluded) on the painter.
void FillGradient(QPainter& painter, const QRect& rect, const TGradient& gradient, int penWidth, Qt::PenStyle penStyle);

// 3D frame on a rectangle whose right and bottom edges are its last column
// and row; returns the rectangle inside the drawn edges.  Unless transparent,
// that inside, widened by one pixel right and down, is filled.
IntRect DrawBevelFrame(QPainter& painter, const IntRect& rect, int sides, bool transparent, TColor fillColor, bool bold,
                       TglBevelKind outer, TglBevelKind inner);

// Gradient box with a two-level 3D frame and optional groove lines.
class TglBevel : public QWidget {
    Q_OBJECT
public:
    explicit TglBevel(QWidget* parent = nullptr);

    TglBevelKind BevelInner() const { return bevelInner_; }
    void SetBevelInner(TglBevelKind value);
    TglBevelKind BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TglBevelKind value);
    int BevelSides() const { return bevelSides_; }
    void SetBevelSides(int value);
    bool BevelBold() const { return bevelBold_; }
    void SetBevelBold(bool value);
    Qt::PenStyle BevelPenStyle() const { return penStyle_; }
    void SetBevelPenStyle(Qt::PenStyle value);
    int BevelPenWidth() const { return penWidth_; }
    void SetBevelPenWidth(int value);
    int InteriorOffset() const { return interiorOffset_; }
    void SetInteriorOffset(int value);

    TGradient& Gradient() { return gradient_; }
    TglBevelLines& VertLines() { return vertLines_; }
    TglBevelLines& HorLines() { return horLines_; }

    // After the stored properties were set: an active gradient paints the
    // whole surface.
    void Loaded();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TglBevelKind bevelInner_ = gbvLowered;
    TglBevelKind bevelOuter_ = gbvNone;
    int bevelSides_ = fsdLeft | fsdTop | fsdRight | fsdBottom;
    bool bevelBold_ = false;
    Qt::PenStyle penStyle_ = Qt::SolidLine;
    int penWidth_ = 1;
    int interiorOffset_ = 0;
    TGradient gradient_;
    TglBevelLines vertLines_;
    TglBevelLines horLines_;
};

} // namespace zx
