/*
 * Range tests for typed S-JTSK coordinates and MGRS references. CheckJtskRange picks the S-JTSK or
 * S-JTSK/05 box by size alone; CheckMgrsSquare trims blanks, then checks zone, 100 km square and
 * digits, all case-sensitive, so "33u" is refused.
 */
#include "core/input_range_checks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace zx {
namespace {

constexpr const char* kBlanks = " \t\r\n";

bool Within(long double v, long double lo, long double hi) { return v >= lo && v <= hi; }

// The 100 km squares that cover the republic.
constexpr std::array<std::string_view, 18> kZone33Squares{"TR", "YR", "YQ", "US", "UR", "UQ", "VS", "VR", "VQ",
                                                         "VP", "WS", "WR", "WQ", "WP", "XS", "XR", "XQ", "XP"};
constexpr std::array<std::string_view, 4> kZone34Squares{"BA", "BV", "CA", "CV"};

template <class Table>
bool Contains(const Table& table, std::string_view square)
{
    return std::find(table.begin(), table.end(), square) != table.end();
}

} // namespace

bool CheckJtskRange(long double X, long double Y)
{
    // Example: X 1100000 and Y 5600000 take this branch because Y exceeds 5000000, and fail, since
    // X is outside 5900000..6300000.
    if (X > 5000000.0L || Y > 5000000.0L)
        return Within(Y, 5400000.0L, 5950000.0L) && Within(X, 5900000.0L, 6300000.0L);
    return Within(Y, 400000.0L, 950000.0L) && Within(X, 900000.0L, 1300000.0L);
}

bool CheckMgrsSquare(const std::string& text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return false;
    // The view runs from the first through the last non-blank character; an all-blank text has
    // already returned false.
    const std::string_view t = std::string_view(text).substr(first, text.find_last_not_of(kBlanks) - first + 1);
    if (t.size() < 5)
        return false;
    // The first three characters are the zone and the next two the square, so "33UVR" is the
    // shortest accepted reference.
    const std::string_view zone = t.substr(0, 3), square = t.substr(3, 2);
    const bool squareOk = (zone == "33U" && Contains(kZone33Squares, square)) ||
                          (zone == "34U" && Contains(kZone34Squares, square));
    if (!squareOk)
        return false;
    const std::string_view digits = t.substr(5);
    // "33UVR1234" passes with four digits; "33UVR123" fails on an odd count, and twelve digits
    // fail on length.
    return digits.size() % 2 == 0 && digits.size() <= 10 &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace zx
