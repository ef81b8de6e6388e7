#pragma once

// The centred place of a window that other windows send it back to: its
// offset from the corner of the screen's free area, half the free room left
// and above it, rounded.

#include <QPoint>

class QWidget;

namespace zx {

// The offset that centres the window at its present size (negative when it
// is larger than the free area).
QPoint CentredWindowOffset(const QWidget& window);
// The window at the offset, never beyond the free area's top or left edge.
void MoveWindowToOffset(QWidget& window, QPoint offset);
// Normal state at the offset, shown in front.
void ShowWindowAtOffset(QWidget& window, QPoint offset);

} // namespace zx
