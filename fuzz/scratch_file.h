#pragma once

// The files a harness hands to a reader that takes a path: named after the
// harness and the process, so harnesses run side by side never meet.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace zx::fuzz {

// "<temp>/zx_<stem>_<pid><extension>"
inline std::filesystem::path ScratchPath(std::string_view stem, std::string_view extension = {})
{
    return std::filesystem::temp_directory_path()
        / ("zx_" + std::string(stem) + "_" + std::to_string(::getpid()) + std::string(extension));
}

// A folder of scratch files, created at once and removed with its content
// when the harness ends (hold it in a static object).
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view stem) : path_(ScratchPath(stem))
    {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The file holds exactly these bytes (an empty input may come as a null pointer).
inline void WriteScratch(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!bytes.empty())
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteScratch(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size)
{
    WriteScratch(file, size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data), size));
}

} // namespace zx::fuzz
