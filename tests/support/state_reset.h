#pragma once

// Program-wide states put back to their start values, so that no test sees
// what an earlier one left behind.

#include <gtest/gtest.h>

namespace zx::test {

template <class... State>
void ResetStates(State&... states)
{
    ((states = State{}), ...);
}

// A test whose states, named as template arguments, start and end at their
// start values: class T : public StateResetTest<settings, conversion> {};
template <auto&... States>
class StateResetTest : public ::testing::Test {
protected:
    void SetUp() override { ResetStates(States...); }
    void TearDown() override { ResetStates(States...); }
};

} // namespace zx::test
