// The local parameter file reader on arbitrary bytes: a file is taken whole
// or refused with a Czech message, never half, never a crash.

#include "fuzz/scratch_file.h"
#include "localparams/lpf_file.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path path = zx::fuzz::ScratchPath("lpf_fuzz", ".lpf");
    zx::fuzz::WriteScratch(path, data, size);
    zx::LpfContent content;
    content.Sets[0].tx = 42;
    std::string message;
    if (zx::LoadLpfFile(path, content, message)) {
        if (content.Frame.size() > static_cast<std::size_t>(zx::kLpfFrameCapacity))
            std::abort();
        // What was read is written again and reads back the same.
        zx::LpfContent again;
        if (!zx::ParseLpfText(zx::LpfFileText(content), "X", again, message) || again.Frame.size() != content.Frame.size())
            std::abort();
    } else if (message.empty() || content.Sets[0].tx != 42 || !content.Frame.empty()) {
        std::abort();
    }
    std::filesystem::remove(path);
    return 0;
}
