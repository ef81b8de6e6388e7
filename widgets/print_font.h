#pragma once

// Font heights as the printing code stores them: a negative height is the
// character height, a positive one the cell height with its leading, both in
// the painter's logical units.

class QFont;
class QPaintDevice;

namespace zx {

// Sets the font's pixel size for the height; 0 leaves the size unchanged.
void SetFontHeight(QFont& font, int height, const QPaintDevice* device);

} // namespace zx
