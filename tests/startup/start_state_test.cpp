// The program-wide objects as the program starts, recorded by main before
// any test ran: each equals a fresh instance of its type, whatever order the
// objects of one file or of different files are built in.

#include "batch/user_format.h"
#include "tests/startup/start_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zx::test {
namespace {

// Puts ", " only between names, so {"a", "b"} gives "a, b" and an empty list gives ""; the text
// only feeds failure messages.
std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// The lists were filled by RecordStartState as the first step of main, so no fixture that later
// restores objects can hide a differing start.
TEST(StartState, EveryProgramWideObjectStartsAsAFreshInstance)
{
    const StartState& start = RecordedStartState();
    // With nothing compared, the two checks below would pass without proving anything, so the test
    // stops here.
    ASSERT_FALSE(start.compared.empty());
    EXPECT_TRUE(start.differing.empty()) << "start otherwise than a fresh instance: " << Joined(start.differing);
    EXPECT_TRUE(start.incomparable.empty())
        << "give these types a comparison by value (operator==): " << Joined(start.incomparable);
}

TEST(StartState, UserInputFormatStartsWithTheMandatoryItemsOfEveryKind)
{
    const UserInputFormat& format = RecordedStartState().userInputFormat;
    struct Kind {
        int kind;
        int count;
        MandatoryCodeSet codes;
    };
    // One row per format kind: how many mandatory items it has and their codes, with -1 filling
    // the unused slots of the three-slot set, e.g. geographic gives latitude, longitude, -1.
    const Kind kinds[] = {
        {kFormatMap, 3, {kCodeSheet, kCodeMapZ, kCodeMapJ}},
        {kFormatPlaneUnchosen, 0, {-1, -1, -1}},
        {kFormatGeographic, 2, {kCodeLatitude, kCodeLongitude, -1}},
        {kFormatGeocentric, 3, {kCodeGeocentricX, kCodeGeocentricY, kCodeGeocentricZ}},
        {kFormatJtsk, 2, {kCodePlaneFirst, kCodePlaneSecond, -1}},
        {kFormatS42, 2, {kCodePlaneFirst, kCodePlaneSecond, -1}},
        {kFormatUtm, 3, {kCodePlaneFirst, kCodePlaneSecond, kCodeZone}},
        {kFormatEtrsLaea, 2, {kCodePlaneFirst, kCodePlaneSecond, -1}},
        {kFormatEtrsLcc, 2, {kCodePlaneFirst, kCodePlaneSecond, -1}},
        {kFormatEtrsTm, 3, {kCodePlaneFirst, kCodePlaneSecond, kCodeZone}},
        {kFormatMgrs, 1, {kCodeGridCode, -1, -1}},
        {kFormatGeoref, 1, {kCodeGridCode, -1, -1}},
        {kFormatKfme, 1, {kCodeGridCode, -1, -1}},
    };
    // Each kind is checked on its own, and the streamed kind number names the row that failed.
    for (const Kind& k : kinds) {
        EXPECT_EQ(format.UserFormatMandatoryCount[k.kind], k.count) << "kind " << k.kind;
        EXPECT_EQ(format.UserFormatMandatoryCodes[k.kind], k.codes) << "kind " << k.kind;
    }
}

} // namespace
} // namespace zx::test
