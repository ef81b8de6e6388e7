/*
 * Gives the x of single-line text for an alignment, in a box with a left margin or inside a
 * two-pixel sunken edge.
 */
#include "widgets/alignment.h"

namespace zx {

int AlignedTextX(TAlignment alignment, int clientWidth, int textWidth, int leftMargin)
{
    switch (alignment) {
    case taRightJustify: return clientWidth - textWidth - leftMargin - 1;
    case taCenter: return (clientWidth - textWidth) / 2;
    case taLeftJustify: break;
    }
    return leftMargin;
}

int GraphicEditTextX(TAlignment alignment, int width, int textWidth)
{
    // Inside a two-pixel sunken edge.
    const int innerRight = width - 2;
    switch (alignment) {
    // Example: width 100 and text 40 put right-aligned text at 98 - 40 - 2 = 56.
    case taRightJustify: return innerRight - textWidth - 2;
    case taCenter: return (width - 4 - textWidth) / 2;
    case taLeftJustify: break;
    }
    return 3;
}

} // namespace zx
