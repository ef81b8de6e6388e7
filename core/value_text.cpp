/*
 * Formats coordinates, angles, heights, map readings and epochs as fixed-width texts through
 * FormatFixed; only the degrees-and-minutes form does arithmetic of its own.
 */
#include "core/value_text.h"

#include "core/angle_text.h"
#include "core/number_text.h"

namespace zx {

std::string PlaneText(long double metres, int decimals, int width) { return FormatFixed(metres, width, decimals); }

std::string DecimalDegreesText(long double degrees, int decimals, int width)
{
    return FormatFixed(degrees, width, decimals);
}

std::string DegreesMinutesText(long double degrees, int decimals)
{
    long double d = 0.0L, m = 0.0L, s = 0.0L;
    DegToDmsValues(d, m, s, degrees, 2);
    // Seconds fold into decimal minutes (s/60), so 12° 30′ 36″ gives 30.6 minutes.
    m += s * 0.016666666666666666L;
    std::string minutes = FormatFixed(m, decimals + 3, decimals);
    // The padding blank before a single-digit minute becomes a zero: " 5.500" turns into "05.500".
    if (!minutes.empty() && minutes[0] == ' ')
        minutes[0] = '0';
    return "  " + FormatFixed(d, 2, 0) + "° " + minutes + "'";
}

std::string HeightText(long double metres, int decimals, int width) { return FormatFixed(metres, width, decimals); }

// A geoid height above 100 m prints as "?".
std::string GeoidText(long double metres) { return metres > 100.0L ? std::string("?") : HeightText(metres); }

std::string MapReadingText(long double millimetres, int width) { return FormatFixed(millimetres, width, 2); }

std::string EpochText(long double years, int width) { return FormatFixed(years, width, 2); }

} // namespace zx
