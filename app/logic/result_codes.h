#pragma once

// The outcome of one single-point conversion: ResultCode 0..20 and the Czech
// message shown for each.  The batch conversion reads the same table.

#include <array>
#include <string_view>

namespace zx {

enum ResultCodes : int {
    kResultOk = 0,
    kResultBadCoordinates = 1,
    kResultBadTopoSheet = 2,
    kResultBadBaseMapSheet = 3,
    kResultBadSheet = 4,
    kResultBadSmo5Sheet = 5,
    kResultS42OutOfRange = 6,
    kResultOutsideRepublic = 7,
    kResultUtmOutOfZone = 8,
    kResultNo2880Sheet = 9,
    kResultReducedOutOfRange = 10,
    kResultBadGeographic = 11,
    kResultGeographicOutOfRange = 12,
    kResultReducedNotOnSheet = 13,
    kResultReadingsOverLimit = 14,
    kResultGeocentricOutside = 15,
    kResultLaeaOutOfRange = 16,
    kResultLccOutOfRange = 17,
    kResultTmznOutOfRange = 18,
    kResultBadMgrs = 19,
    kResultBadGeoref = 20,
};

inline constexpr int kResultCodeCount = 21;

// Element n is the message of code n; code 0 is fifty blanks, so that a
// caller showing it blindly clears the message field.
extern const std::array<std::string_view, kResultCodeCount> ResultMessages;

// The message of a code; a code outside 0..20 gets a message that says so
// rather than an out-of-bounds read.
std::string_view ResultMessage(int code);

} // namespace zx
