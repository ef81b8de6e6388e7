#pragma once

// The on-screen sheet of paper of the print preview: a white page with a
// border and a drop shadow, painted off-screen; the owner draws the page
// content through OnPaint.  And the look of that sheet as the preview
// publishes it.

#include "widgets/tcolor.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QMenu;

namespace zx {

class TPaperPreview : public QWidget {
    Q_OBJECT
public:
    explicit TPaperPreview(QWidget* parent = nullptr);

    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor value);
    int BorderSize() const { return borderSize_; }
    void SetBorderSize(int value);
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    TColor PaperColor() const { return paperColor_; }
    void SetPaperColor(TColor value);
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor value);
    int ShadowSize() const { return shadowSize_; }
    void SetShadowSize(int value);

    // Paper size without border and shadow.
    int PaperWidth() const { return width() - 2 * borderSize_ - shadowSize_; }
    int PaperHeight() const { return height() - 2 * borderSize_ - shadowSize_; }
    void SetPaperWidth(int value);
    void SetPaperHeight(int value);
    int PaperToControlWidth(int paper) const { return paper + 2 * borderSize_ + shadowSize_; }
    int ControlToPaperWidth(int control) const { return control - 2 * borderSize_ - shadowSize_; }

    // Left, top, right, bottom edges; right and bottom excluded.
    virtual QRect GetPaperRect() const;

    // Moves and sizes the sheet and its off-screen picture at once; false
    // when the picture could not take the size (the sheet then paints plainly).
    bool SetSheetGeometry(const QRect& geometry);
    bool BufferUsable() const { return usable_; }

    std::function<void(QPainter& canvas, const QRect& pageRect)> OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool ResizeBuffer();
    void PaintSheet(QPainter& painter);

    TColor borderColor_ = clBlack;
    int borderSize_ = 1;
    TColor color_ = clWindow;
    TColor paperColor_ = clWhite;
    TColor shadowColor_ = clBtnShadow;
    int shadowSize_ = 3;
    QImage buffer_;
    bool usable_ = false;
};

// Look of the preview's sheet.
class TPaperPreviewOptions {
public:
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor value) { Store(borderColor_, value); }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int value) { Store(borderWidth_, value); }
    Qt::CursorShape Cursor() const { return cursor_; }
    void SetCursor(Qt::CursorShape value) { Store(cursor_, value); }
    // Over a page larger than the view, and while it is dragged.
    Qt::CursorShape DragCursor() const { return dragCursor_; }
    void SetDragCursor(Qt::CursorShape value) { Store(dragCursor_, value); }
    Qt::CursorShape GrabCursor() const { return grabCursor_; }
    void SetGrabCursor(Qt::CursorShape value) { Store(grabCursor_, value); }
    TColor PaperColor() const { return paperColor_; }
    void SetPaperColor(TColor value) { Store(paperColor_, value); }
    QMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(QMenu* value) { Store(popupMenu_, value); }
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor value) { Store(shadowColor_, value); }
    int ShadowWidth() const { return shadowWidth_; }
    void SetShadowWidth(int value) { Store(shadowWidth_, value); }

    // Copies all nine properties through their writers.
    void Assign(const TPaperPreviewOptions& source);

    std::function<void()> OnChange;

private:
    template <typename T>
    void Store(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        if (OnChange)
            OnChange();
    }

    TColor borderColor_ = clBlack;
    int borderWidth_ = 1;
    Qt::CursorShape cursor_ = Qt::ArrowCursor;
    Qt::CursorShape dragCursor_ = Qt::OpenHandCursor;
    Qt::CursorShape grabCursor_ = Qt::ClosedHandCursor;
    TColor paperColor_ = clWhite;
    QMenu* popupMenu_ = nullptr;
    TColor shadowColor_ = clBtnShadow;
    int shadowWidth_ = 3;
};

} // namespace zx
