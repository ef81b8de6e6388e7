#pragma once

// Where a printed picture goes on the page: at the left margin and the top,
// as large as fits, then scaled by a percentage.  Sizes in printer dots.

namespace zx {

inline constexpr int kPrintLeftMargin = 200;

struct PageRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The picture keeps its proportions and fits into the page right of the
// margin, so a wide picture is not cut off at the right edge.  An empty
// rectangle for an empty picture or page.
PageRect FitPictureOnPage(int pictureWidth, int pictureHeight, int pageWidth, int pageHeight, int percent);

} // namespace zx
