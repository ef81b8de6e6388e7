// The line parser over any line: the first bytes choose a format (kind,
// separator, blank count, quotes, item codes, fixed columns), the rest is
// the line.

#include "batch/user_format_parser.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kChoiceBytes = 8 + zx::kUserFormatItems;
    if (size < kChoiceBytes)
        return 0;
    zx::UserInputFormat format;
    zx::UserFormatChoices choices;
    format.UserFormatKind = data[0] % (zx::kUserFormatKinds + 1);
    choices.SeparatorIndex = data[1] % 4;
    choices.BlankCountIndex = data[2] % 3;
    choices.CsvQuotes = data[3] & 1;
    choices.PrefixIndex = (data[3] >> 1) & 1;
    choices.AngleIndex = data[4] % 3;
    choices.DecimalIndex = data[5] & 1;
    format.UserFormatItemCount = data[6] % (zx::kUserFormatItems + 1);
    const zx::MeaningList& list = zx::MeaningsOfKind(format.UserFormatKind);
    for (int i = 1; i <= zx::kUserFormatItems; ++i) {
        const std::uint8_t b = data[7 + i];
        if (!list.codes.empty())
            format.UserFormatItemCodes[i] = list.codes[b % list.codes.size()];
        format.UserFormatFieldOfCode[1 + b % zx::kUserFormatCodes] = i;
        format.FixedItemStarts[i] = (b * 7) % 401;
        format.FixedItemEnds[i] = (b * 13) % 401;
    }
    zx::StoreUserFormatSettings(choices, format);
    zx::CountAssignedItems(format);
    const std::string line(reinterpret_cast<const char*>(data) + kChoiceBytes, size - kChoiceBytes);
    zx::UserFormatParser parser(format, data[7] & 1);
    if (parser.SplitUserLine(line))
        (void)parser.InterpretUserFields();
    long double latitude = 0, longitude = 0;
    (void)zx::ParseCombinedLatLon(line, choices.PrefixIndex == 1, choices.AngleIndex + 1, latitude, longitude);
    return 0;
}
