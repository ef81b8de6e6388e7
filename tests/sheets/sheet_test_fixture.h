#pragma once

// Every sheet test starts and ends with the program-wide state of a fresh start.

#include "core/batch_flags.h"
#include "core/conversion_state.h"
#include "core/settings.h"
#include "sheets/sheet_state.h"

#include <gtest/gtest.h>

namespace zx::test {

class SheetStateTest : public ::testing::Test {
public:
    static void Reset()
    {
        conversion = ConversionState{};
        sheetState = SheetState{};
        settings = Settings{};
        batchFlags = BatchFlags{};
    }

protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
};

} // namespace zx::test
