#pragma once

// Choosing points by drawing on the map: a click, rectangle or circle over
// the identical points of IdentView; the area drawn on ComputedView whose
// identical points are loaded; and "Výběr bodů" over the registered points
// of the user map.  Pixels are those of the view's picture.

#include "core/line_geometry.h"
#include "localparams/selection_frame.h"
#include "maps/view_model.h"

#include <span>
#include <vector>

namespace zx {

// Entry k of the selection belongs to screen position k − 1 (records
// 1..count; entry 0, the centre of the computation, is left alone).  Points
// inside (bounds included) become selected, the others unselected.
void SelectInRectangle(std::vector<bool>& selection, std::span<const ScreenPoint> screen, PixelPoint a, PixelPoint b);
void SelectInCircle(std::vector<bool>& selection, std::span<const ScreenPoint> screen, PixelPoint centre, int radius);

// ComputedView: the press of a rectangle (corner 1) or a circle (centre).
void StartDrawnRectangle(SelectionFrameRecord& frame, const ViewGeometry& view, PixelPoint press);
void StartDrawnCircle(SelectionFrameRecord& frame, const ViewGeometry& view, PixelPoint press);
// The release: false when the shape has no width, height or radius (the
// hand-over stays disabled).
bool FinishDrawnRectangle(SelectionFrameRecord& frame, const ViewGeometry& view, PixelPoint press,
                          PixelPoint release);
bool FinishDrawnCircle(SelectionFrameRecord& frame, const ViewGeometry& view, PixelPoint centre, PixelPoint release,
                       int radiusPixels);
// The frame that the selection of identical points gets from a drawn area:
// a radius of at least 1 km, a rectangle's box, and corner 1 upper left,
// corner 3 lower right however the rectangle was dragged.
SelectionFrameRecord DrawnAreaHandOver(const SelectionFrameRecord& drawn);

// "Výběr bodů": the answer of its box.
enum class SelectionOperation { NewSelection, AddToSelection, RemoveFromSelection };
// The active flags (entry k − 1 for point k) after the operation over the
// rectangle; the screen positions likewise.
void ApplyPointSelection(std::vector<bool>& active, std::span<const ScreenPoint> screen, PixelPoint a, PixelPoint b,
                         SelectionOperation operation);

// The closed outline start, (corner x, start y), corner, (start x, corner y),
// start; a single segment when the two share a column or a row.
std::vector<PixelPoint> RectangleOutline(PixelPoint start, PixelPoint corner);

} // namespace zx
