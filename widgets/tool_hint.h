#pragma once

#include <string>

class QWidget;

namespace zx {

// The hint of a tool: its own text, then on a line of its own the reason it
// is off (none when the reason is empty).
std::string ToolHint(const std::string& own, const std::string& reason);

// Sets the hint of a tool's control to its own text and, while the tool is
// off for a reason the user can mend (a missing file, a view too large),
// that reason below it.  The own text is the hint the control had at the
// first call.
void SetToolHintReason(QWidget& control, const std::string& reason);

} // namespace zx
