#pragma once

// Calendar time of the files the program stamps (GPX "<time>", the G7T date
// texts).  Always UTC: a GPX time ends in "Z" and the G7T header says "GMT".

#include <ctime>
#include <string>

namespace zx {

struct UtcTime {
    int Year = 1970, Month = 1, Day = 1;  // Month 1..12
    int Hour = 0, Minute = 0, Second = 0;
    int Weekday = 4;  // 0 Sunday .. 6 Saturday
};

UtcTime UtcTimeOf(std::time_t t);

// "<time>2024-03-05T07:08:09Z</time>"
std::string GpxTimeElement(const UtcTime& t);

// "Tue Mar 05 07:08:09 2024"
std::string G7tDateText(const UtcTime& t);

} // namespace zx
