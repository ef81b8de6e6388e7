#pragma once

// A fresh point store on the heap (it is too large for the stack) and the
// settings the conversions read, put back after each test.

#include "core/settings.h"
#include "mapdata/data_layers.h"
#include "mapdata/user_points.h"

#include <gtest/gtest.h>

#include <memory>

namespace zx::test {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings = Settings{};
        // At the ETRF's own epoch WGS84 and ETRS89 coincide, as the oracles take them.
        settings.InputEpoch = settings.OutputEpoch = 1989.0L;
        dataLayers = DataLayers{};
    }
    void TearDown() override
    {
        settings = Settings{};
        dataLayers = DataLayers{};
    }
    const JTSKUser& Point(int r) const { return store->UserPoints[static_cast<std::size_t>(r)]; }
    const UserPointLink& Link(int r) const { return store->UserPointLinks[static_cast<std::size_t>(r)]; }
    std::unique_ptr<UserPointStore> store = std::make_unique<UserPointStore>();
};

} // namespace zx::test
