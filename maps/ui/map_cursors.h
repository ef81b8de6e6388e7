#pragma once

// The map windows' own screen cursors: 1 while a registered point is
// dragged, 2 while a view is dragged.

#include <QCursor>

namespace zx {

const QCursor& PointDragCursor();  // cursor 1
const QCursor& PanCursor();        // cursor 2

} // namespace zx
