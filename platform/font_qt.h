#pragma once

// The platform's font description against a QFont.

#include "platform/font_dialog.h"

#include <QFont>

namespace zx::platform {

FontChoice ToFontChoice(const QFont& font);
// The described font; what the description leaves open stays as in base.
QFont ToQFont(const FontChoice& font, QFont base = QFont());

} // namespace zx::platform
