#pragma once

#include <string>

class QWidget;

namespace zx {

// Sets the hint of a tool's control to its own text and, while the tool is
// off for a reason the user can mend (a missing file), that reason below it.
// The own text is the hint the control had at the first call.
void SetToolHintReason(QWidget& control, const std::string& reason);

} // namespace zx
