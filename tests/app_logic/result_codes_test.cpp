/*
 * Checks the result-message table. Codes 1 to 20 must be consecutive, and each must give its Czech
 * text both through ResultMessage and by indexing ResultMessages. Success gives fifty blanks,
 * texts are stored in Windows-1250, and codes outside the table still get a non-empty text.
 */
#include "app/logic/result_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace zx {
namespace {

// The texts the user and the batch error log see, code by code.
TEST(ResultCodesTest, EveryCodeHasItsMessage)
{
    struct Case {
        int code;
        const char* message;
    };
    const Case cases[] = {
        {kResultBadCoordinates, "Chybné nebo chybějící souřadnice"},
        {kResultBadTopoSheet, "Chybné nebo neexistující označení TOPO mapy"},
        {kResultBadBaseMapSheet, "Chybné označení základní mapy"},
        {kResultBadSheet, "Chybné nebo chybějící označení mapy"},
        {kResultBadSmo5Sheet, "Chybný sloupec nebo vrstva mapy SMO-5"},
        {kResultS42OutOfRange, "Chybný rozsah souřadnic S-42"},
        {kResultOutsideRepublic, "Zadaný bod leží mimo území ČR"},
        {kResultUtmOutOfZone, "Souřadnice mimo rozsah UTM zóny"},
        {kResultNo2880Sheet, "Neexistující list mapy 1:2880"},
        {kResultReducedOutOfRange, "Chybný rozsah redukovaných souřadnic"},
        {kResultBadGeographic, "Chybné nebo chybějící hodnoty"},
        {kResultGeographicOutOfRange, "Hodnoty mimo povolený rozsah"},
        {kResultReducedNotOnSheet, "Redukované souřadnice neodpovídají zadané mapě"},
        {kResultReadingsOverLimit, "Souřadnice mimo povolený limit"},
        {kResultGeocentricOutside, "Geocentrické souřadnice neodpovídají území ČR"},
        {kResultLaeaOutOfRange, "Souřadnice mimo rozsah ETRS-LAEA"},
        {kResultLccOutOfRange, "Souřadnice mimo rozsah ETRS-LCC"},
        {kResultTmznOutOfRange, "Souřadnice mimo rozsah ETRS-TMzn"},
        {kResultBadMgrs, "Kód MGRS neplatný nebo mimo území ČR"},
        {kResultBadGeoref, "Kód GEOREF neplatný nebo mimo území ČR"},
    };
    // Slot 0 belongs to success, hence one entry more than the cases; asserting first keeps the
    // loop from indexing past the table's end.
    ASSERT_EQ(std::size(cases) + 1, ResultMessages.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Codes must run 1, 2, 3 … in case order, which is what lets a code serve directly as the
        // table index.
        EXPECT_EQ(cases[i].code, static_cast<int>(i) + 1);
        EXPECT_EQ(ResultMessage(cases[i].code), cases[i].message) << cases[i].code;
        EXPECT_EQ(ResultMessages[static_cast<std::size_t>(cases[i].code)], cases[i].message);
    }
}

TEST(ResultCodesTest, SuccessIsFiftyBlanks)
{
    EXPECT_EQ(ResultMessage(kResultOk), std::string(50, ' '));
}

TEST(ResultCodesTest, MessagesAreWindows1250)
{
    // "ČR" of code 7: Č is 0xC8 in Windows-1250 (two bytes in UTF-8).
    const std::string_view message = ResultMessage(kResultOutsideRepublic);
    ASSERT_GE(message.size(), 2u);
    // The second-last byte is read because "ČR" ends this message; a UTF-8 text would put a
    // two-byte sequence there and fail.
    EXPECT_EQ(static_cast<unsigned char>(message[message.size() - 2]), 0xC8u);
    EXPECT_EQ(message.back(), 'R');
}

TEST(ResultCodesTest, CodeOutsideTheTableGetsAMessageNotACrash)
{
    // −1 lies below the table and 21 just past its last code; the fallback text must contain
    // "kód".
    for (int code : {-1, 21, 1000}) {
        const std::string_view message = ResultMessage(code);
        EXPECT_FALSE(message.empty()) << code;
        EXPECT_NE(message.find("kód"), std::string_view::npos) << code;
    }
}

} // namespace
} // namespace zx
