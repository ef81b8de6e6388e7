/*
 * Validates calendar dates, turns them into decimal-year epochs and stores the input, output and
 * TOPO WGS epochs in the shared settings object. SetEpochDate writes all five fields of one kind
 * together, so an epoch and its day, month, year and text always come from the same date.
 * InitEpochDates fills all three kinds at start-up.
 */
#include "core/epoch_date.h"

#include "core/settings.h"

#include <array>
#include <ctime>
#include <limits>

namespace zx {

namespace {

constexpr std::array<int, 12> kMonthLength{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr long double kDayFraction = 0.0027397260273972603L;  // 1/365

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

} // namespace

bool IsValidEpochDate(int day, int month, int year)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    const int length = (month == 2 && IsLeapYear(year)) ? 29 : kMonthLength[month - 1];
    return day <= length;
}

long double DecimalYear(int day, int month, int year)
{
    if (!IsValidEpochDate(day, month, year))
        return std::numeric_limits<long double>::quiet_NaN();
    int dayOfYear = day;
    // February always adds 28 days here. 1.3.2016 gives 1 + 31 + 28 = 60, and 29.2.2016 also gives
    // 29 + 31 = 60, so both yield 2016 + 59/365.
    for (int m = 1; m < month; ++m)
        dayOfYear += kMonthLength[m - 1];
    // Example: 5.3.2014 is day 64, so its epoch is 2014 + 63/365 ≈ 2014.1726.
    return year + (dayOfYear - 1) * kDayFraction;
}

std::string EpochDateText(int day, int month, int year)
{
    return std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
}

bool SetEpochDate(EpochKind kind, int day, int month, int year)
{
    if (!IsValidEpochDate(day, month, year))
        return false;
    const long double epoch = DecimalYear(day, month, year);
    std::string text = EpochDateText(day, month, year);
    const auto store = [&](long double& e, std::string& t, int& d, int& m, int& y) {
        e = epoch;
        t = std::move(text);
        d = day;
        m = month;
        y = year;
    };
    Settings& s = settings;
    switch (kind) {
    case EpochKind::Input:
        store(s.InputEpoch, s.InputEpochText, s.InputEpochDay, s.InputEpochMonth, s.InputEpochYear);
        break;
    case EpochKind::Output:
        store(s.OutputEpoch, s.OutputEpochText, s.OutputEpochDay, s.OutputEpochMonth, s.OutputEpochYear);
        break;
    case EpochKind::TopoWgs:
        store(s.TopoWgsEpoch, s.TopoWgsEpochText, s.TopoWgsEpochDay, s.TopoWgsEpochMonth, s.TopoWgsEpochYear);
        break;
    }
    return true;
}

void InitEpochDates(int day, int month, int year)
{
    SetEpochDate(EpochKind::Input, day, month, year);
    SetEpochDate(EpochKind::Output, day, month, year);
    SetEpochDate(EpochKind::TopoWgs, 1, 1, 2006);
    // This copies the text only after the input epoch is set; with an invalid date it copies
    // whatever InputEpochText held before.
    settings.StartDateText = settings.InputEpochText;
}

void InitEpochDates()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_mon counts from 0 and tm_year from 1900, hence the corrections.
    localtime_r(&now, &local);
    InitEpochDates(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

} // namespace zx
