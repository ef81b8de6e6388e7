/*
 * Breaks a time_t into UTC calendar fields and formats them as a GPX time element or as a G7T date
 * text.
 */
#include "batch/utc_time.h"

#include <cstdio>

namespace zx {

UtcTime UtcTimeOf(std::time_t t)
{
    std::tm parts{};
    gmtime_r(&t, &parts);
    UtcTime u;
    // tm_year counts from 1900 and tm_mon from 0, so tm_year 124 and tm_mon 2 become 2024 and 3.
    u.Year = parts.tm_year + 1900;
    u.Month = parts.tm_mon + 1;
    u.Day = parts.tm_mday;
    u.Hour = parts.tm_hour;
    u.Minute = parts.tm_min;
    u.Second = parts.tm_sec;
    u.Weekday = parts.tm_wday;
    return u;
}

std::string GpxTimeElement(const UtcTime& t)
{
    char text[64];
    std::snprintf(text, sizeof text, "<time>%04d-%02d-%02dT%02d:%02d:%02dZ</time>", t.Year, t.Month, t.Day, t.Hour,
                  t.Minute, t.Second);
    return text;
}

std::string G7tDateText(const UtcTime& t)
{
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[64];
    // The modulo arithmetic keeps both indexes in range for any field value: Weekday -1 gives 6
    // ("Sat"), Month 1 gives 0 ("Jan") and Month 12 gives 11 ("Dec").
    std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %d", kDays[(t.Weekday % 7 + 7) % 7],
                  kMonths[(t.Month + 11) % 12], t.Day, t.Hour, t.Minute, t.Second, t.Year);
    return text;
}

} // namespace zx
