#pragma once

// The hint of a control that is off for a reason the user should read: the
// control's own hint and, while there is a reason, that reason on the line
// below it.

#include <QString>

class QWidget;

namespace zx {

// The own hint is the one the control had at the first call; an empty
// reason brings it back alone.
void SetHintReason(QWidget& control, const QString& reason);

} // namespace zx
