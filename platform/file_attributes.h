#pragma once

// The read-only attribute of a file.  It is read from the permission bits, not
// from access(): a program running as root may write anywhere, yet a file
// whose write bits are all clear is still read-only to its user.

#include <filesystem>

namespace zx::platform {

// False also when the file cannot be examined.
inline bool IsReadOnly(const std::filesystem::path& path)
{
    using std::filesystem::perms;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status))
        return false;
    return (status.permissions() & (perms::owner_write | perms::group_write | perms::others_write)) == perms::none;
}

// Setting clears every write bit; clearing gives the owner write access.
// True when the attribute now has the asked value.
inline bool SetReadOnly(const std::filesystem::path& path, bool readOnly)
{
    using std::filesystem::perm_options;
    using std::filesystem::perms;
    std::error_code error;
    if (readOnly)
        std::filesystem::permissions(path, perms::owner_write | perms::group_write | perms::others_write,
                                     perm_options::remove, error);
    else
        std::filesystem::permissions(path, perms::owner_write, perm_options::add, error);
    return !error && IsReadOnly(path) == readOnly;
}

inline bool ClearReadOnly(const std::filesystem::path& path) { return SetReadOnly(path, false); }

} // namespace zx::platform
