#include "platform/qt/wheel_hook.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace zx::platform {
namespace {

struct HookedWindow {
    HookedWindow()
    {
        window.resize(200, 150);
        list = new QListWidget(&window);
        list->resize(200, 150);
        hook = new WheelHook(window, [this](QObject* receiver, QWheelEvent& event) {
            ++calls;
            lastReceiver = receiver;
            lastDelta = event.angleDelta().y();
            return swallow;
        });
    }
    void Activate()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
    QListWidget* list = nullptr;
    WheelHook* hook = nullptr;
    int calls = 0;
    int lastDelta = 0;
    QObject* lastReceiver = nullptr;
    bool swallow = true;
};

void Turn(QWidget* target, int delta)
{
    QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

TEST(WheelHook, TheActiveOwnerSeesEveryWheelOfTheProgramOnceAndLosesItOnDeactivation)
{
    HookedWindow a, b;
    a.Activate();
    ASSERT_TRUE(a.hook->Installed());
    Turn(b.list->viewport(), -120);  // a wheel over the other window goes to the hook too
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.lastDelta, -120);
    EXPECT_EQ(a.lastReceiver, b.list->viewport());

    b.Activate();  // the other window's activation takes the single hook
    EXPECT_FALSE(a.hook->Installed());
    EXPECT_TRUE(b.hook->Installed());
    EXPECT_EQ(WheelHook::Current(), b.hook);
    Turn(a.list->viewport(), 120);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);

    // Not handled: the event goes on and the hook is asked at each receiver it passes.
    b.swallow = false;
    Turn(b.list->viewport(), 120);
    EXPECT_GE(b.calls, 2);

    WheelHook::RemoveAny();  // the main window's activation
    EXPECT_EQ(WheelHook::Current(), nullptr);
    const int before = b.calls;
    Turn(b.list->viewport(), 120);
    EXPECT_EQ(b.calls, before);
}

TEST(WheelHook, AGuardKeepsActivationFromInstallingAndDestructionRemovesTheHook)
{
    auto a = std::make_unique<HookedWindow>();
    bool allowed = false;
    a->hook->SetInstallGuard([&allowed] { return allowed; });
    a->Activate();
    EXPECT_FALSE(a->hook->Installed());
    allowed = true;
    a->hook->Install();  // as the return from the 3D view does
    EXPECT_TRUE(a->hook->Installed());
    a.reset();
    EXPECT_EQ(WheelHook::Current(), nullptr);
}

} // namespace
} // namespace zx::platform
