/*
 * Edits and checks the fixed-width columns of a user format against its sample line. Marking a
 * start or an end clamps the character to the part of the sample the grid shows. It also clears
 * FixedFormatReady and UserFormatSet, so every change needs ConfirmFixedWidthColumns again. That
 * confirmation runs the check and sets FixedFormatReady only when the check returns 0.
 */
#include "batch/fixed_width.h"

namespace zx {

const std::array<std::string, 4> FixedWidthMessages = {
    "Konfigurace pevného formátu je nastavena korektně",
    "Nejsou nastaveny rozsahy u všech položek",
    "Koncový index je menší než počáteční",
    "Rozsahy položek se překrývají",
};

std::string FixedGridSample(const std::string& sampleLine) { return sampleLine.substr(0, kFixedGridCells); }

void MarkItemStart(UserInputFormat& format, int item, int n, const std::string& sampleLine)
{
    const int length = static_cast<int>(FixedGridSample(sampleLine).size());
    // A cell past the sample's end marks its last character instead: n 30 on a 20-character sample
    // stores 20.
    format.FixedItemStarts[item] = n < length ? n : length;
    format.FixedFormatReady = false;
    format.UserFormatSet = false;
}

void MarkItemEnd(UserInputFormat& format, int item, int n, const std::string& sampleLine)
{
    const int length = static_cast<int>(FixedGridSample(sampleLine).size());
    // A cell at or beyond the last character of the sample stores the line-end marker, which
    // FixedItemSlice reads as reaching to the end of the line.
    format.FixedItemEnds[item] = n >= length ? kFixedLineEnd : n;
    format.FixedFormatReady = false;
    format.UserFormatSet = false;
}

std::string FixedItemSlice(const std::string& sampleLine, int start, int end)
{
    if (start < 1 || end < start)
        return {};
    const std::size_t from = static_cast<std::size_t>(start - 1);
    if (from >= sampleLine.size())
        return {};
    // Start 3 and end 5 on "ABCDEFG" give from 2 and three characters, "CDE". A start past the
    // line gives an empty slice.
    return end >= kFixedLineEnd ? sampleLine.substr(from) : sampleLine.substr(from, end - start + 1);
}

std::string FixedEndText(int end) { return end == kFixedLineEnd ? "--->|" : std::to_string(end); }

int CheckFixedWidthColumns(const UserInputFormat& f)
{
    const int n = f.UserFormatItemCount;
    auto used = [&f](int i) { return f.UserFormatItemCodes[i] != kCodeUnused; };
    for (int i = 1; i <= n; ++i)
        if (used(i) && (f.FixedItemStarts[i] == 0 || f.FixedItemEnds[i] == 0))
            return 1;
    for (int i = 1; i <= n; ++i)
        if (used(i) && f.FixedItemEnds[i] < f.FixedItemStarts[i])
            return 2;
    auto inside = [](int x, int low, int high) { return x >= low && x <= high; };
    // Ranges include both ends, so 1-5 and 5-8 overlap while 1-5 and 6-8 do not. Only pairs of
    // used items are compared.
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            if (!used(i) || !used(j))
                continue;
            const int si = f.FixedItemStarts[i], ei = f.FixedItemEnds[i];
            const int sj = f.FixedItemStarts[j], ej = f.FixedItemEnds[j];
            if (inside(si, sj, ej) || inside(ei, sj, ej) || inside(sj, si, ei) || inside(ej, si, ei))
                return 3;
        }
    return 0;
}

int ConfirmFixedWidthColumns(UserInputFormat& format)
{
    const int code = CheckFixedWidthColumns(format);
    format.FixedFormatReady = code == 0;
    return code;
}

} // namespace zx
