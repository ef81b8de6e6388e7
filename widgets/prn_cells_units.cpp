/*
 * Converts lengths between the layout's units, reads run-length size lists, trims frame lines at
 * cell corners and matches cell names against a pattern with one wildcard. A size list is read
 * either in one pass by CountSizeItems or one item per call by NextSizeItem, which keeps its place
 * in a SizeListState between calls. Both apply the same run rule, so they agree on which sizes the
 * list holds.
 */
#include "widgets/prn_cells_units.h"

#include "core/rounding.h"

#include <algorithm>

namespace zx {

namespace {

constexpr long double kInchesPerCm = 0.39370078740157480316L;
constexpr long double kCmPerInch = 2.54L;

// The marker is negative, so its negation is rounded and raised to at least 1: -3 gives 3 copies,
// and -0.2 rounds to 0, which becomes 1.
int RepeatCount(float marker)
{
    return static_cast<int>(std::max<long long>(1, RoundToInt(-static_cast<long double>(marker))));
}

// Position of the last negative value in a run of negative values starting at
// `index`.
std::size_t LastOfNegativeRun(const SizeList& sizes, std::size_t index)
{
    // Stops at the list's end, so the result can be the last index; callers treat that case as a
    // list ending in a marker.
    while (index + 1 < sizes.size() && sizes[index + 1] < 0)
        ++index;
    return index;
}

std::string FirstChars(const std::string& text, std::size_t n) { return text.substr(0, std::min(n, text.size())); }

// The clamp keeps size() - n from wrapping around when the name is shorter than the part sought.
std::string LastChars(const std::string& text, std::size_t n)
{
    n = std::min(n, text.size());
    return text.substr(text.size() - n);
}

// An empty part matches any text, so "ab*" with nothing after the star checks only the head.
bool PartMatches(const std::string& part, const std::string& text) { return part.empty() || part == text; }

} // namespace

float ConvertMeasure(TMeasurement from, TMeasurement to, long double d, long double e, float value)
{
    if (from == to)
        return value;
    const long double v = value;
    long double r = v;
    switch (from) {
    case TMeasurement::mtPixels:
        r = to == TMeasurement::mtCentimeters ? v / d * kCmPerInch : to == TMeasurement::mtInches ? v / d : v / e;
        break;
    case TMeasurement::mtCentimeters:
        r = to == TMeasurement::mtPixels ? d * (v * kInchesPerCm)
            : to == TMeasurement::mtInches ? v * kInchesPerCm
                                           : d * (v * kInchesPerCm) / e;
        break;
    case TMeasurement::mtInches:
        r = to == TMeasurement::mtPixels ? v * d : to == TMeasurement::mtCentimeters ? v * kCmPerInch : v * d / e;
        break;
    case TMeasurement::mtPercentage:
        r = to == TMeasurement::mtPixels ? v * e
            : to == TMeasurement::mtCentimeters ? v * e / d * kCmPerInch
                                                : v * e / d;
        break;
    }
    return static_cast<float>(r);
}

// {10, -3, 20, 5} counts 1 + 3 + 1 = 5, {-2, -4, 7} counts 4 because only the last marker counts,
// and {10, -2} counts 1 because a trailing marker ends the list.
int CountSizeItems(const SizeList& sizes)
{
    int count = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i] >= 0) {
            ++count;
            continue;
        }
        i = LastOfNegativeRun(sizes, i);
        if (i + 1 >= sizes.size())
            break;
        count += RepeatCount(sizes[i]);
        // Together with the loop's own increment, this steps past both the marker and its repeated
        // size.
        ++i;  // the repeated size
    }
    return count;
}

// Position indexes the list and Remaining counts the copies still owed for the current run; a
// plain size resets Remaining to 0. For {-3, 20}, the first three calls each yield 20 with
// Remaining at 2, 1 and then 0, the last moving Position to 2, so the fourth call returns false.
bool NextSizeItem(const SizeList& sizes, SizeListState& state, float& size)
{
    if (state.Position >= sizes.size())
        return false;
    if (sizes[state.Position] >= 0) {
        size = sizes[state.Position];
        state.Remaining = 0;
        ++state.Position;
        return true;
    }
    const std::size_t marker = LastOfNegativeRun(sizes, state.Position);
    if (marker + 1 >= sizes.size()) {
        state.Position = sizes.size();
        return false;
    }
    // Position stays on the marker until the run is used up, so the next call re-enters the same
    // run, and LastOfNegativeRun returns the marker itself.
    state.Position = marker;
    if (state.Remaining <= 0)
        state.Remaining = RepeatCount(sizes[marker]);
    size = sizes[marker + 1];
    if (--state.Remaining == 0)
        state.Position = marker + 2;
    return true;
}

// A horizontal side is trimmed by the Left and Right frames, and a vertical side by Top and
// Bottom. Only a visible neighbour that is thinner shortens the line. For an own width of 5 and a
// left frame of width 1, start moves by (5 - 1 + 1) / 2 = 2. A clear neighbour leaves that end
// untouched.
LineExtent FrameLineExtent(CellSide side, const CellFrames& frames, const PixelRect& rect)
{
    const bool horizontal = side == CellSide::Top || side == CellSide::Bottom;
    const CellFrame& own = frames[side];
    const CellFrame& before = frames[horizontal ? CellSide::Left : CellSide::Top];
    const CellFrame& after = frames[horizontal ? CellSide::Right : CellSide::Bottom];
    int start = horizontal ? rect.Left : rect.Top;
    int end = horizontal ? rect.Right : rect.Bottom;
    const int s = own.Width;
    if (before.Style != PenStyle::psClear && before.Width < s)
        start += (s - before.Width + 1) / 2;
    if (after.Style != PenStyle::psClear && after.Width < s)
        end -= (s - after.Width + 1) / 2;
    return {start, end - start};
}

// Head and tail are compared separately, so they may overlap: "ab*bc" matches "abc". With a star
// at only one end, any inner star is compared as a plain character.
bool MatchCellName(const std::string& name, const std::string& pattern)
{
    const std::size_t n = pattern.size();
    const bool leading = n > 0 && pattern.front() == '*';
    const bool trailing = n > 0 && pattern.back() == '*';
    if (n == 1 && leading)
        return true;
    if (leading && trailing) {
        const std::string middle = pattern.substr(1, n - 2);
        // "**" holds no text to look for and selects nothing.
        return !middle.empty() && name.find(middle) != std::string::npos;
    }
    if (leading)
        return PartMatches(pattern.substr(1), LastChars(name, n - 1));
    if (trailing)
        return PartMatches(pattern.substr(0, n - 1), FirstChars(name, n - 1));
    const std::size_t star = pattern.find('*');
    if (star == std::string::npos)
        return name == pattern;
    const std::string head = pattern.substr(0, star);
    const std::string tail = pattern.substr(star + 1);
    return PartMatches(head, FirstChars(name, head.size())) && PartMatches(tail, LastChars(name, tail.size()));
}

} // namespace zx
