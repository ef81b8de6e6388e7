#pragma once

namespace zx {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Left edge of a single line of text in a box: the left margin for left
// alignment, flush right one pixel inside the margin, or centred.
int AlignedTextX(TAlignment alignment, int clientWidth, int textWidth, int leftMargin);

// Left edge of the text of the owner-drawn value box of the given width.
int GraphicEditTextX(TAlignment alignment, int width, int textWidth);

} // namespace zx
