#pragma once

// Dragging a view with the left button: the preview shifts the last finished
// picture by the offset from the press and fills the uncovered strips with
// the hatched background; the release moves the centre by the last offset
// the preview accepted.

#include "maps/view_model.h"

#include <vector>

namespace zx {

// The S-JTSK lines beyond which a shifted view may not lie wholly.
inline constexpr long double kPanLimitYLeft = 400000.0L;
inline constexpr long double kPanLimitYRight = 950000.0L;
inline constexpr long double kPanLimitXBottom = 900000.0L;
inline constexpr long double kPanLimitXTop = 1300000.0L;

// Whether the view shifted by (dx, dy) pixels still reaches into the limits.
bool PanShiftAllowed(const ViewGeometry& view, int dx, int dy);

struct PixelRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// The strips of a width × height picture that a shift by (dx, dy) uncovers.
std::vector<PixelRect> UncoveredStrips(int width, int height, int dx, int dy);

// The release after the pointer was last previewed at `last`: the centre
// moves by the offset from the press; false (nothing moves) for no offset.
bool ApplyPanRelease(ViewGeometry& view, PixelPoint press, PixelPoint last);

} // namespace zx
