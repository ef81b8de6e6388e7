#pragma once

class QLineEdit;

namespace zx {

// The edit shows whether it takes typing: while read-only its face has the
// colour of the window around it instead of the white of an input field, and
// it turns white again when it becomes editable.
void FollowReadOnlyLook(QLineEdit& edit);

} // namespace zx
