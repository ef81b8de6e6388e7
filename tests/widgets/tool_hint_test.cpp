/*
 * Checks that ToolHint puts the tool's own text first and the reason on the next line, and that
 * SetToolHintReason adds or removes the reason while the own text stays.
 */
#include "widgets/tool_hint.h"

#include "platform/text_qt.h"

#include <QToolButton>
#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(ToolHint, KeepsTheToolsOwnTextFirst)
{
    // When either part is empty, no separator or blank line is added.
    EXPECT_EQ(ToolHint("Horizont", ""), "Horizont");
    EXPECT_EQ(ToolHint("Horizont", "Nedostupné: …"), "Horizont\nNedostupné: …");
    EXPECT_EQ(ToolHint("", "Nedostupné: …"), "Nedostupné: …");

    // The reason comes and goes; the own text stays.
    QToolButton button;
    // ToolHint works on Cp1250 strings, so the tooltip is converted on its way in and again on its
    // way out.
    button.setToolTip(Cp1250ToQString("Horizont"));
    SetToolHintReason(button, "Nedostupné: …");
    EXPECT_EQ(QStringToCp1250(button.toolTip()), "Horizont\nNedostupné: …");
    SetToolHintReason(button, "");
    EXPECT_EQ(QStringToCp1250(button.toolTip()), "Horizont");
}

} // namespace
} // namespace zx
