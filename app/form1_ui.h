#pragma once

// Small helpers the main window's files share for building and reading controls.

#include "platform/text_qt.h"

#include <QLineEdit>
#include <QString>

#include <string>

namespace zx {

// A u"..." literal as the QString it shows.
inline QString Q(const char16_t* text) { return QString::fromUtf16(text); }

// A Windows-1250 text of the program as shown, and a control's text as the program reads it.
inline QString Shown(const std::string& text) { return Cp1250ToQString(text); }
inline std::string TextOf(const QLineEdit* edit) { return QStringToCp1250(edit->text()); }
inline void SetTextOf(QLineEdit* edit, const std::string& text) { edit->setText(Cp1250ToQString(text)); }

} // namespace zx
