#pragma once

// Decimal degrees split into degrees, minutes and seconds, written as text
// and read back.  Every writer shares one carry rule: seconds carry into the
// minutes exactly when they would be written as 60 with the decimals shown,
// so neither 60.0" nor a lost fraction of a second can appear.  For a negative
// angle all three parts are negative or zero and carry the same way.

#include <string>
#include <string_view>

namespace zx {

// Decimals of seconds in the degree-minute-second texts of the results.
constexpr int kDmsSecondsDecimals = 4;

// The parts of x, seconds not rounded; decimals is the number of decimals the
// caller will write the seconds with, which decides the carry.
void DegToDmsValues(long double& degrees, long double& minutes, long double& seconds, long double x,
                    int decimals = kDmsSecondsDecimals);

// The split behind the result texts; the same parts as DegToDmsValues.
void SplitDegrees(long double& D, long double& M, long double& S, long double angle,
                  int decimals = kDmsSecondsDecimals);

// Two blanks, degrees in width 2, "° ", minutes "00", "'", a blank, seconds
// "00.0000" and a double quote: "  49° 30' 00.0000\"".
std::string DegToDmsString(long double x);
// The same text written into text in place of what it held, reusing its
// storage: the results refill eight such texts for every point.
void AssignDmsString(std::string& text, long double x);

// Degrees in width 2, minutes "00", seconds with n decimals and two integer
// digits ("07.12" for n = 2).
void DegToDmsFields(int n, std::string& degreeText, std::string& minuteText, std::string& secondText,
                    long double x);
void DegToDmsFields4(std::string& degreeText, std::string& minuteText, std::string& secondText, long double x);

// The short form with one decimal of seconds: "49° 05' 07.1\"".
std::string FormatDms(long double angle);

// A text in the form DegToDmsString writes, read back as decimal degrees.
// False with a Czech message for the user when the text is not in that form
// or a part is not a number; x is then 0.
bool ParseDmsText(std::string_view text, long double& x, std::string& message);

// Degrees + minutes/60 + seconds/3600 from three field texts.  False with a
// Czech message naming the field that is not a number; x is then 0.
bool DmsFieldsToDeg(std::string_view degreeText, std::string_view minuteText, std::string_view secondText,
                    long double& x, std::string& message);

} // namespace zx
