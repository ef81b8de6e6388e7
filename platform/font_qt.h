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

} // namespace zx::platform
