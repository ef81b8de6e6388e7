/*
 * Window positions are computed and applied as offsets from the top-left corner of the primary
 * screen's available area. CentredWindowOffset gives the centring offset. MoveWindowToOffset and
 * ShowWindowAtOffset apply an offset.
 */
#include "widgets/window_offset.h"

#include "core/rounding.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zx {

namespace {

QRect FreeArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, the empty rect puts offsets relative to 0,0.
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

QPoint CentredWindowOffset(const QWidget& window)
{
    const QRect area = FreeArea();
    const QSize size = window.frameGeometry().size();
    // The size includes the window frame. For example, an area 1920 wide with a window 1000 wide
    // gives x = 460.
    return {static_cast<int>(RoundToInt((area.width() - size.width()) / 2.0L)),
            static_cast<int>(RoundToInt((area.height() - size.height()) / 2.0L))};
}

void MoveWindowToOffset(QWidget& window, QPoint offset)
{
    const QRect area = FreeArea();
    // A negative offset is clamped to 0, which keeps the window's top-left corner inside the area.
    window.move(area.left() + std::max(0, offset.x()), area.top() + std::max(0, offset.y()));
}

void ShowWindowAtOffset(QWidget& window, QPoint offset)
{
    // The window is restored first, so a maximized or minimized window is placed by its normal
    // geometry.
    window.showNormal();
    MoveWindowToOffset(window, offset);
    window.raise();
    window.activateWindow();
}

} // namespace zx
