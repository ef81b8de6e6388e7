#pragma once

#include <filesystem>
#include <string>

namespace zx::test {

// A fresh folder under the system's temporary folder, removed with all its
// content when the object goes out of scope.
class TempDir {
public:
    TempDir();
    // Under `parent` instead, e.g. on another file system.
    explicit TempDir(const std::filesystem::path& parent);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// A folder on another file system than the system's temporary folder (the
// shared-memory tmpfs), where this machine has one; empty otherwise.
std::filesystem::path OtherFileSystemFolder();

// Whole content of a file as bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

} // namespace zx::test
