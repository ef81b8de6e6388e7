#include "platform/message_box.h"

#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>

namespace zx::platform {
namespace {

// The one button must answer Enter and Esc alike, or a closed box would read
// as a choice nobody offered.
TEST(OkMessage, OffersOnlyOkForEnterAndEsc)
{
    test::FakePlatform platform;
    ShowOkMessage(MessageIcon::Critical, "Chyba", "Bod leží mimo území ČR");
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    const MessageBoxRequest& shown = platform.messageBox.shown[0];
    EXPECT_EQ(shown.icon, MessageIcon::Critical);
    EXPECT_EQ(shown.title, "Chyba");
    EXPECT_EQ(shown.text, "Bod leží mimo území ČR");
    EXPECT_EQ(shown.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(shown.defaultButton, 0);
    EXPECT_EQ(shown.cancelButton, 0);
}

} // namespace
} // namespace zx::platform
