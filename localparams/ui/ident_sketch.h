#pragma once

// The sketch of the local-parameter window: the search circle, the user
// frame, the centre, a scale bar and the centre's coordinates, the points
// converted from the last batch file and the listed identical points, drawn
// from the state alone; the window's highlight and a drawn selection outline
// lie over it.

#include "localparams/ident_points.h"
#include "localparams/selection_frame.h"
#include "localparams/sketch_geometry.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

namespace zx {

inline constexpr int kSketchWidth = 550;
inline constexpr int kSketchHeight = 590;

struct SketchModel {
    const IdentPoint* Centre = nullptr;
    const std::vector<IdentPoint>* Points = nullptr;
    long double RadiusKm = 4.0L;
    const SelectionFrameRecord* Frame = nullptr;
    const std::vector<SketchPixel>* BatchPixels = nullptr;  // shown when not null
    int Highlight = -1;        // list index (from 0) of the highlighted point
    int SymbolHalfSize = 4;
};

QImage RenderIdentSketch(const SketchModel& model);

// Pixel of every listed point for the hit tests.
std::vector<SketchPixel> IdentSketchPixels(const IdentPoint& centre, const std::vector<IdentPoint>& points,
                                           long double radiusKm);

// A drawn selection outline.
struct SketchOutline {
    int Kind = 0;  // 0 none, 1 rectangle, 2 circle
    QPoint Anchor, Corner;
    int Radius() const;
};

// Ticks of the points inside a finished outline (edges included); all others untick.
std::vector<bool> TicksInsideOutline(const SketchOutline& outline, const std::vector<SketchPixel>& pixels);

// Image1: shows the rendered sketch with the outline over it and hands the
// mouse to the window.
class IdentSketchView : public QWidget {
    Q_OBJECT
public:
    explicit IdentSketchView(QWidget* parent = nullptr);

    void SetPicture(QImage picture);
    const QImage& Picture() const { return picture_; }
    void SetOutline(const SketchOutline& outline);

    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> OnMouseDown, OnMouseUp;
    std::function<void(Qt::KeyboardModifiers, int x, int y)> OnMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    SketchOutline outline_;
};

} // namespace zx
