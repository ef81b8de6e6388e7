#pragma once

// The boundary between the program's Windows-1250 texts and the QString of
// the Qt widgets.

#include <QString>

#include <string>
#include <string_view>

namespace zx {

QString Cp1250ToQString(std::string_view text);

// A character Windows-1250 lacks becomes "?", as a Windows desktop converts
// typed text to its code page.
std::string QStringToCp1250(const QString& text);

} // namespace zx
