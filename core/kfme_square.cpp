#include "core/kfme_square.h"

#include "core/rounding.h"

#include <string_view>

namespace zx {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool DecimalNumber(std::string_view text, int& value)
{
    if (text.empty())
        return false;
    value = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

bool OneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// A cell of the grid: south-west corner and size in degrees.
struct Cell {
    long double south, west, height, width;
};

// Halves a cell: the west half for a west character, the north half for a north one.
Cell Halve(const Cell& c, bool west, bool north)
{
    const Cell half{c.south, c.west, c.height / 2, c.width / 2};
    return {half.south + (north ? half.height : 0), half.west + (west ? 0 : half.width), half.height, half.width};
}

} // namespace

bool KfmeSquarePoint(const std::string& text, long double& latitude, long double& longitude)
{
    const std::size_t length = text.size();
    if (length != 4 && length != 6 && length != 7 && length != 8)
        return false;
    int square = 0;
    if (!DecimalNumber(std::string_view(text).substr(0, 4), square) || square < 4851 || square > 7454)
        return false;
    const int rr = square / 100, cc = square % 100;
    const Cell base{48.5L + (74 - rr) * 0.1L, 12.0L + (cc - 38) / 6.0L, 0.1L, 1.0L / 6.0L};

    if (length == 4) {
        latitude = base.south + base.height / 2;
        longitude = base.west + base.width / 2;
        return true;
    }
    if (text.find('/') != std::string::npos) {
        // Halving levels after the slash.
        if (text[4] != '/')
            return false;
        constexpr std::string_view levels[3][3] = {
            // allowed, west, north
            {"1234abcd", "13ac", "12ab"},
            {"1234", "13", "12"},
            {"1234ABCD", "13AC", "12AB"},
        };
        Cell cell = base;
        for (std::size_t k = 5; k < length; ++k) {
            const auto& level = levels[k - 5];
            const char c = text[k];
            if (!OneOf(c, level[0]))
                return false;
            cell = Halve(cell, OneOf(c, level[1]), OneOf(c, level[2]));
        }
        latitude = cell.south + cell.height / 2;
        longitude = cell.west + cell.width / 2;
        return true;
    }
    // Quadrant and field: the quadrant character is read as at the first
    // halving level, whatever it is.
    const Cell quadrant = Halve(base, OneOf(text[4], "13ac"), OneOf(text[4], "12ab"));
    int field = 0;
    if (!DecimalNumber(std::string_view(text).substr(5, length == 6 ? 1 : 2), field) || field < 1 || field > 25)
        return false;
    const int column = field % 5 == 0 ? 5 : field % 5;
    const int row = static_cast<int>(TruncTowardZero((field - 1) * 0.2L)) + 1;
    latitude = quadrant.south + quadrant.height - (row - 1) * 0.01L - 0.005L;
    longitude = quadrant.west + (column - 1) / 60.0L + 1.0L / 120.0L;
    return true;
}

} // namespace zx
