// The .uff record over any bytes: the checks first, then an accepted record
// as the editor takes it, confirmed against empty previews.

#include "batch/uff_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::array<unsigned char, zx::kUffRecordSize> bytes{};
    if (size > 0)  // an empty input may come as a null pointer
        std::memcpy(bytes.data(), data, size < bytes.size() ? size : bytes.size());
    for (bool dbf : {false, true}) {
        if (zx::CheckInputFormatRecord(bytes, "11.02", dbf) != zx::UffCheck::Accepted)
            continue;
        const zx::InputFormatRecord record = zx::DecodeInputFormatRecord(bytes);
        zx::UserInputFormat format;
        format.UserFormatKind = record.Kind;
        format.UserFormatItemCount = record.ItemCount;
        format.UserFormatItemCodes = record.ItemCodes;
        format.UserFormatMandatoryCount = record.MandatoryCount;
        format.UserFormatMandatoryCodes = record.MandatoryCodes;
        format.FixedItemStarts = record.FixedStarts;
        format.FixedItemEnds = record.FixedEnds;
        format.FixedFormatReady = record.FixedReady;
        format.UserFormatDbfColumns = record.DbfColumns;
        (void)zx::ConfirmUserFormat(format, record.Choices, zx::ItemPreviews{}, dbf);
    }
    return 0;
}
