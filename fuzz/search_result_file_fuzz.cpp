// The search result file reader on arbitrary bytes: a file is taken whole
// or not at all, and a taken file writes back to the same text.

#include "online/search_result_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zx::SearchState state;
    const std::string message = zx::ReadSearchResultFile({reinterpret_cast<const char*>(data), size}, state);
    if (!message.empty() && state.ResultKind != zx::kNoResults)
        __builtin_trap();
    if (message.empty()) {
        const std::string written = zx::WriteSearchResultFile(state);
        zx::SearchState again;
        if (!zx::ReadSearchResultFile(written, again).empty() || zx::WriteSearchResultFile(again) != written)
            __builtin_trap();
    }
    return 0;
}
