/*
 * Deletes a path recursively through std::filesystem, using error codes only. It first refuses
 * empty paths and paths over 255 UTF-8 characters.
 */
#include "core/delete_path.h"

#include <filesystem>

namespace zx {
namespace {

constexpr std::size_t kLongestPath = 255;

// UTF-8 characters: every byte that does not continue a sequence.
std::size_t CharacterCount(const std::string& text)
{
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

bool DeletePathSilently(const std::string& path)
{
    if (path.empty() || CharacterCount(path) > kLongestPath)
        return false;
    std::error_code error;
    // symlink_status does not follow a link, so a dangling link still counts as present.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return false;
    const std::uintmax_t removed = std::filesystem::remove_all(path, error);
    // remove_all reports an error as -1 cast to uintmax_t; a count of zero means nothing was
    // deleted.
    return !error && removed != static_cast<std::uintmax_t>(-1) && removed > 0;
}

} // namespace zx
