#pragma once

#include "widgets/panel_logic.h"
#include "widgets/tcolor.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace zx {

// Panel that shows a picture in one of six display modes.
class TBitmapPanel : public QWidget {
    Q_OBJECT
public:
    explicit TBitmapPanel(QWidget* parent = nullptr);

    const QImage& Bitmap() const { return bitmap_; }
    void SetBitmap(const QImage& value);
    TDisplay Display() const { return display_; }
    void SetDisplay(TDisplay value);
    // Set when a layout or an alignment sizes the panel, not the picture.
    bool Aligned() const { return aligned_; }
    void SetAligned(bool value);
    bool Moveable = false;
    TColor Color = clBtnFace;

    std::function<void()> OnDisplayChange;
    std::function<void()> OnSelectClick;
    std::function<void()> OnPanelMove;
    std::function<void(Qt::MouseButton, QPoint)> OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QImage bitmap_;
    TDisplay display_ = diAutosize;
    bool aligned_ = false;
};

} // namespace zx
