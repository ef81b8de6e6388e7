// One record of a user-format text: the first bytes choose a format
// (fuzz/user_format_feed.h), the rest is the line, read and converted as the
// run reads it.

#include "batch/user_format_parser.h"
#include "fuzz/user_format_feed.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < zx::fuzz::kFormatChoiceBytes)
        return 0;
    const zx::fuzz::FuzzedFormat fuzzed = zx::fuzz::FormatOfChoiceBytes(data);
    const std::string_view line(reinterpret_cast<const char*>(data) + zx::fuzz::kFormatChoiceBytes,
                                size - zx::fuzz::kFormatChoiceBytes);
    zx::UserFormatParser parser(fuzzed.format, fuzzed.csv);
    zx::SheetListArray sheets{};
    zx::UserRecordResult result;
    (void)zx::ReadUserFormatRecord(parser, line, nullptr, fuzzed.gpxOutput, sheets, result, fuzzed.search);
    long double latitude = 0, longitude = 0;
    (void)zx::ParseCombinedLatLon(line, fuzzed.choices.PrefixIndex == 1, fuzzed.choices.AngleIndex + 1, latitude,
                                  longitude);
    return 0;
}
