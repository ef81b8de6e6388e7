// The label file (.zml) as the label list dialog reads it.

#include "mapdata/label_file.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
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
    }
    return 0;
}
