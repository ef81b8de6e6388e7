/*
 * Builds a control's tooltip from its own hint, kept in a dynamic property, and an optional reason
 * on the line below.
 */
#include "widgets/hint_reason.h"

#include <QVariant>
#include <QWidget>

namespace zx {

void SetHintReason(QWidget& control, const QString& reason)
{
    const char* const kOwnHint = "zxOwnHint";
    // The first call saves the current tooltip. Later calls reuse that saved copy even if the
    // tooltip was set elsewhere meanwhile. An empty own hint leaves the reason alone.
    if (!control.property(kOwnHint).isValid())
        control.setProperty(kOwnHint, control.toolTip());
    const QString own = control.property(kOwnHint).toString();
    if (reason.isEmpty())
        control.setToolTip(own);
    else
        control.setToolTip(own.isEmpty() ? reason : own + u'\n' + reason);
}

} // namespace zx
