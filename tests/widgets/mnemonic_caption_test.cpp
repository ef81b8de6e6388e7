#include "widgets/grad_btn.h"
#include "widgets/transparent_button.h"

#include <QTest>
#include <gtest/gtest.h>

namespace zx {
namespace {

template <typename Button> class MnemonicCaption : public ::testing::Test {};
using CaptionedButtons = ::testing::Types<TGradBtn, TTransparentButton>;
TYPED_TEST_SUITE(MnemonicCaption, CaptionedButtons);

// Alt with the '&'-marked letter clicks the button; the shortcut follows a new
// caption, a caption without a mark has none, and a disabled button stays
// unclicked.
TYPED_TEST(MnemonicCaption, AltLetterClicksTheButtonOfTheCaption)
{
    QWidget window;
    auto* button = new TypeParam(&window);
    int clicks = 0;
    button->OnClick = [&] { ++clicks; };
    button->SetCaption(QStringLiteral("&Obnovit"));
    EXPECT_EQ(button->Caption(), QStringLiteral("&Obnovit"));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);

    // The old letter is given up: another button may take it.
    button->SetCaption(QStringLiteral("&Konec"));
    auto* other = new TypeParam(&window);
    int otherClicks = 0;
    other->OnClick = [&] { ++otherClicks; };
    other->SetCaption(QStringLiteral("&Obnovit"));
    other->show();
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 1);
    QTest::keyClick(&window, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(clicks, 2);

    button->setEnabled(false);
    QTest::keyClick(&window, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(clicks, 2) << "disabled";
    button->setEnabled(true);

    button->SetCaption(QStringLiteral("Bod && k"));
    QTest::keyClick(&window, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(clicks, 2) << "no mark, no shortcut";
}

} // namespace
} // namespace zx
