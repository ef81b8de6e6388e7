/*
 * Forwards Qt's pointer enter and leave events to the optional OnMouseEnter and OnMouseLeave
 * callbacks.
 */
#include "widgets/hover_widget.h"

namespace zx {

void HoverWidget::enterEvent(QEnterEvent*)
{
    if (OnMouseEnter)
        OnMouseEnter();
}

void HoverWidget::leaveEvent(QEvent*)
{
    if (OnMouseLeave)
        OnMouseLeave();
}

} // namespace zx
