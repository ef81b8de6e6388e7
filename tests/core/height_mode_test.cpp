/*
 * Checks that SetHeightInputFlags sets the four height-input settings for each type 1 to 5,
 * starting from both all-off and all-on. It also checks that the call returns true only for those
 * types, and that types 0 and 6 leave the flags as they were.
 */
#include "core/height_mode.h"
#include "core/settings.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(SetHeightInputFlags, EachTypeFromEitherStartingState)
{
    // Flags: NormalHeightInput, EvrsHeightInput, EvrsNrHeightInput, EllipsoidalPerSystem.
    struct Flags {
        bool normal, evrs, evrsNr, perSystem;
    };
    struct Case {
        int type;
        Flags from;
        Flags to;
    };
    constexpr Flags allOff{false, false, false, false};
    constexpr Flags allOn{true, true, true, true};
    // Each pair shows which flags a type keeps from before. For example, type 2 clears normal and
    // EVRS and sets per-system, while EVRS NR stays false from all-off and true from all-on.
    const Case cases[] = {
        {1, allOff, {true, false, false, false}},  {1, allOn, {true, false, false, true}},
        {2, allOff, {false, false, false, true}},  {2, allOn, {false, false, true, true}},
        {3, allOff, {false, false, false, false}}, {3, allOn, {false, false, true, false}},
        {4, allOff, {true, true, true, false}},    {4, allOn, {true, true, true, true}},
        {5, allOff, {true, true, false, false}},   {5, allOn, {true, true, false, true}},
        {0, allOn, allOn},                         {6, allOff, allOff},
    };
    for (const Case& c : cases) {
        // Resets the global settings so each case starts from defaults.
        settings = Settings{};
        settings.NormalHeightInput = c.from.normal;
        settings.EvrsHeightInput = c.from.evrs;
        settings.EvrsNrHeightInput = c.from.evrsNr;
        settings.EllipsoidalPerSystem = c.from.perSystem;
        EXPECT_EQ(SetHeightInputFlags(c.type), c.type >= 1 && c.type <= 5) << c.type;
        EXPECT_EQ(settings.NormalHeightInput, c.to.normal) << c.type;
        EXPECT_EQ(settings.EvrsHeightInput, c.to.evrs) << c.type;
        EXPECT_EQ(settings.EvrsNrHeightInput, c.to.evrsNr) << c.type;
        EXPECT_EQ(settings.EllipsoidalPerSystem, c.to.perSystem) << c.type;
    }
    // Restores the defaults so later tests do not inherit the last case's flags.
    settings = Settings{};
}

} // namespace
} // namespace zx
