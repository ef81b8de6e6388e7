/*
 * Builds a control's tooltip from its own hint and a reason it is off, converting between QString
 * and Cp1250 strings.
 */
#include "widgets/tool_hint.h"

#include "platform/text_qt.h"

#include <QVariant>
#include <QWidget>

namespace zx {

std::string ToolHint(const std::string& own, const std::string& reason)
{
    if (reason.empty())
        return own;
    return own.empty() ? reason : own + "\n" + reason;
}

void SetToolHintReason(QWidget& control, const std::string& reason)
{
    const char* const kOwnHint = "zxOwnHint";
    // The own hint is stored in a property on the first call only, so each later call rebuilds
    // from it rather than stacking reasons.
    if (!control.property(kOwnHint).isValid())
        control.setProperty(kOwnHint, control.toolTip());
    const std::string own = QStringToCp1250(control.property(kOwnHint).toString());
    control.setToolTip(Cp1250ToQString(ToolHint(own, reason)));
}

} // namespace zx
