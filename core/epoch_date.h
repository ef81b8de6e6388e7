#pragma once

// Epochs of the data as decimal years.  The day of the year counts every
// February as 28 days, so 29 February falls on the same epoch as 1 March;
// the epoch is year + (day of year − 1) / 365.

#include <string>

namespace zx {

enum class EpochKind { Input, Output, TopoWgs };

// A calendar date the epoch rule accepts: month 1..12, day 1..length of the
// month (29 in February of a leap year), year 1..9999.
bool IsValidEpochDate(int day, int month, int year);

// Decimal year of a valid date; NaN for a date IsValidEpochDate refuses.
long double DecimalYear(int day, int month, int year);

// "5.3.2014": day, month and year without leading zeros, joined by full stops.
std::string EpochDateText(int day, int month, int year);

// Stores the epoch, its day, month, year and text for one kind in zx::settings.
// A date IsValidEpochDate refuses changes nothing and gives false.
bool SetEpochDate(EpochKind kind, int day, int month, int year);

// Start-up: input and output epochs := the given date (today), TOPO WGS epoch
// := 1.1.2006, StartDateText := the input epoch's text.  An invalid date
// leaves the input and output epochs unset.
void InitEpochDates(int day, int month, int year);

// The same with today's local date.
void InitEpochDates();

} // namespace zx
