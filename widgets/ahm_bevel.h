/*
 * Declares the bevel's shapes and styles and a widget that draws one. The widget holds two line
 * colours, a shape and a style, and each setter repaints it. By default it is a lowered box with a
 * white highlight and a black shadow.
 */
#pragma once

#include "widgets/tcolor.h"

#include <QWidget>

namespace zx {

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
enum TBevelStyle { bsLowered, bsRaised };

// Group frame: the platform bevel with its two line colours as properties.
class TAHMBevel : public QWidget {
    Q_OBJECT
public:
    explicit TAHMBevel(QWidget* parent = nullptr);

    TColor Highlight() const { return highlight_; }
    void SetHighlight(TColor value);
    TColor Shadow() const { return shadow_; }
    void SetShadow(TColor value);
    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape value);
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor highlight_ = clWhite;
    TColor shadow_ = clBlack;
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

} // namespace zx
