// The WMS layer configuration file (.wfc) as the dialog reads it.

#include "maps/wfc_file.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zx::WfcContents contents;
    if (zx::DecodeWfc(std::span(data, size), contents) == zx::WfcStatus::Ok) {
        // What loads saves to a file that loads to the same choice.
        const zx::WfcBuffer saved = zx::EncodeWfc(contents);
        zx::WfcContents again;
        if (zx::DecodeWfc(saved, again) != zx::WfcStatus::Ok || !(again == contents))
            __builtin_trap();
    }
    return 0;
}
