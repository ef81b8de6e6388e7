// The label file (.zml) as the label list dialog reads it: the bytes as they
// stand, and laid over a record of the file's size, so that the checks behind
// the size check are met whatever the mutations did to the length.

#include "mapdata/label_file.h"

#include <algorithm>
#include <cstdint>

namespace {

void Decode(const std::uint8_t* data, std::size_t size)
{
    zx::TextParam2 labels;
    std::string message;
    if (zx::DecodeLabelFile(data, size, labels, message)) {
        // What is read writes back to a record that reads the same and writes the same bytes.
        const zx::LabelFileRecord once = zx::EncodeLabelFile(labels, labels.Count, false);
        zx::TextParam2 again;
        if (!zx::DecodeLabelFile(once.data(), once.size(), again, message) || again.Count != labels.Count ||
            zx::EncodeLabelFile(again, again.Count, false) != once)
            __builtin_trap();
    } else if (message.empty()) {
        __builtin_trap();  // a refusal always says why
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Decode(data, size);
    if (size != zx::kLabelFileSize) {
        zx::LabelFileRecord record{};
        std::copy_n(data, std::min(size, record.size()), record.begin());
        Decode(record.data(), record.size());
    }
    return 0;
}
