/*
 * Builds a control's hint from its own text plus a reason, keeping that own text on the widget as
 * a property.
 */
#include "app/tool_hints.h"

#include "app/logic/missing_files.h"
#include "platform/text_qt.h"

#include <QVariant>
#include <QWidget>

namespace zx {

void SetToolHintReason(QWidget& control, const std::string& reason)
{
    const char* const kOwnHint = "zxOwnHint";
    // Only the first call records the own text.
    if (!control.property(kOwnHint).isValid())
        control.setProperty(kOwnHint, control.toolTip());
    const std::string own = QStringToCp1250(control.property(kOwnHint).toString());
    control.setToolTip(Cp1250ToQString(ToolHint(own, reason)));
}

} // namespace zx
