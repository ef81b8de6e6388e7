#include "widgets/grad_btn.h"
#include "widgets/pro_controls.h"

#include <QApplication>
#include <QEnterEvent>
#include <gtest/gtest.h>

namespace zx {
namespace {

template <typename Component> class HoverReport : public ::testing::Test {};
using HoverComponents = ::testing::Types<TGradBtn, TProLabel, TProBorder>;
TYPED_TEST_SUITE(HoverReport, HoverComponents);

// Unlike the panel, these pass on every enter and leave they get, also while
// disabled, and get along without handlers.
TYPED_TEST(HoverReport, EveryEnterAndLeaveIsReported)
{
    TypeParam component;
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&component, &enter);
    QApplication::sendEvent(&component, &leave);

    int enters = 0, leaves = 0;
    component.OnMouseEnter = [&] { ++enters; };
    component.OnMouseLeave = [&] { ++leaves; };
    QApplication::sendEvent(&component, &enter);
    QApplication::sendEvent(&component, &enter);
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(leaves, 0);
    component.setEnabled(false);
    QApplication::sendEvent(&component, &leave);
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(leaves, 1);
}

} // namespace
} // namespace zx
