#pragma once

// The platform's font description against a QFont.

#include "platform/font_dialog.h"

#include <QFont>

namespace zx::platform {

FontChoice ToFontChoice(const QFont& font);
// The described font; what the description leaves open stays as in base.
QFont ToQFont(const FontChoice& font, QFont base = QFont());

// The font for small text drawn into the pictures (point names, the print
// footer): antialiased, hinted vertically only.  An outline font of about
// 8 pixels drawn in one colour, or fully hinted, merges the marks of Ž, Ř, Í,
// ť and ď into their letters and pushes letters such as ě apart.
QFont WithLegibleMarks(QFont font);

// How far a line of the program's texts (Windows-1250) reaches above and below
// its baseline in this font, in whole pixels.  A font's ascent often ends at
// its capitals, so the marks of Ž, Ú or Ď stand above it; this is at least the
// ascent and descent and also holds the tallest and deepest character, so that
// text placed by its top keeps all its marks below that top.
struct LineExtent {
    int above = 0;
    int below = 0;
    int height() const { return above + below; }
};
LineExtent FullLineExtent(const QFont& font);

} // namespace zx::platform
