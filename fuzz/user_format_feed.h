#pragma once

// A user input format made from the first bytes of a fuzz input, the way the
// editor makes one from its lists: a kind, a separator, angles, decimals,
// heights, and per item a meaning of the kind's list, a fixed column range
// and a table column.  Items are mapped to meaning codes as the confirmation
// maps them, but the format is not validated, so that the parser also meets
// layouts the editor would refuse.
//
// Bytes: 0 kind; 1 separator; 2 blank count; 3 quotes, prefix, GIS order,
// no sheet search, header lines (high nibble); 4 angle format; 5 decimal sign, system, height
// kind, map method; 6 item count; 7 CSV input, dBase input, map
// orientation, topographic system, cadastral system, one ellipsoidal height,
// GPX output; 8..19 the items: meaning (low 3 bits), width of a fixed
// column or table column (high 5 bits).

#include "batch/user_format.h"
#include "core/sheet_search.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace zx::fuzz {

inline constexpr std::size_t kFormatChoiceBytes = 8 + kUserFormatItems;

struct FuzzedFormat {
    UserInputFormat format;
    UserFormatChoices choices;
    bool csv = false;
    bool dbf = false;
    bool gpxOutput = false;
    SheetSearch search = SheetSearch::On;
};

inline FuzzedFormat FormatOfChoiceBytes(const std::uint8_t* b)
{
    FuzzedFormat fuzzed;
    UserInputFormat& f = fuzzed.format;
    UserFormatChoices& c = fuzzed.choices;
    f.UserFormatKind = b[0] % (kUserFormatKinds + 1);
    c.SeparatorIndex = b[1] % 4;
    c.BlankCountIndex = b[2] % 3;
    c.CsvQuotes = b[3] & 1;
    c.PrefixIndex = (b[3] >> 1) & 1;
    c.GisXy = (b[3] >> 2) & 1;
    fuzzed.search = (b[3] >> 3) & 1 ? SheetSearch::Off : SheetSearch::On;
    c.HeaderIndex = (b[3] >> 4) % 11;
    c.AngleIndex = b[4] % 3;
    c.DecimalIndex = b[5] & 1;
    c.SystemIndex = (b[5] >> 1) & 3;
    c.HeightIndex = (b[5] >> 3) & 3;
    c.MapMethodIndex = (b[5] >> 5) % 3;
    f.UserFormatItemCount = b[6] % (kUserFormatItems + 1);
    fuzzed.csv = b[7] & 1;
    fuzzed.dbf = (b[7] >> 1) & 1;
    c.OrientationIndex = (b[7] >> 2) & 3;
    c.TopoIndex = (b[7] >> 4) & 1;
    c.CadastralIndex = (b[7] >> 5) & 1;
    c.HelForAllSystems = (b[7] >> 6) & 1;
    fuzzed.gpxOutput = (b[7] >> 7) & 1;

    const MeaningList& list = MeaningsOfKind(f.UserFormatKind);
    int column = 0;
    for (int i = 1; i <= kUserFormatItems; ++i) {
        const std::uint8_t item = b[7 + i];
        const int meaning = list.codes.empty() ? 0 : (item & 7) % static_cast<int>(list.codes.size());
        c.MeaningIndex[i] = meaning;
        f.UserFormatItemCodes[i] = list.codes.empty() ? kCodeUnused : list.codes[meaning];
        f.FixedItemStarts[i] = column + 1;
        column = std::min(column + 1 + (item >> 3), kFixedLineEnd);
        f.FixedItemEnds[i] = column;
        if (i <= kUserFormatDbfItems)
            f.UserFormatDbfColumns[i] = (item >> 3) % 8;
    }
    f.FixedFormatReady = true;
    StoreUserFormatSettings(c, f);
    UpdateGeographicMandatory(f);
    if (!fuzzed.dbf)
        CountAssignedItems(f);
    for (int code = 1; code <= kUserFormatCodes; ++code) {
        int holder = 0;
        for (int i = 1; i <= f.UserFormatItemCount; ++i)
            if (f.UserFormatItemCodes[i] == code)
                holder = i;
        f.UserFormatItemOfCode[code] = holder;
        if (fuzzed.dbf)
            f.UserFormatDbfColumnOfCode[code] =
                holder >= 1 && holder <= kUserFormatDbfItems ? f.UserFormatDbfColumns[holder] : 0;
        else
            f.UserFormatFieldOfCode[code] = holder;
    }
    f.UserFormatSet = true;
    return fuzzed;
}

} // namespace zx::fuzz
