#pragma once

// A label's font as the font dialog offers and returns it.

#include "mapdata/label_sets.h"
#include "platform/font_dialog.h"

namespace zx {

platform::FontChoice ToFontChoice(const FontStruct& font);
// The chosen name, size, style, colour and character set; the height follows
// a changed size at the font's pixels per inch and is otherwise kept as read,
// as are the pitch and the pixels per inch.
void TakeFontChoice(const platform::FontChoice& choice, FontStruct& font);

} // namespace zx
