/*
 * Creates and removes uniquely named test folders, looks for a writable folder on another device,
 * and reads or writes whole files as raw bytes.
 */
#include "tests/support/temp_dir.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace zx::test {

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path()) {}

TempDir::TempDir(const std::filesystem::path& parent)
{
    std::string pattern = (parent / "zemetrax-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates the folder with owner-only permissions. On
    // failure this throws, so path_ is always set.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

std::filesystem::path OtherFileSystemFolder()
{
    const std::filesystem::path shared = "/dev/shm";
    struct stat here {}, there {};
    // Returns empty if either stat fails, if both paths are on the same device, or if /dev/shm is
    // not writable.
    if (::stat(std::filesystem::temp_directory_path().c_str(), &here) != 0 || ::stat(shared.c_str(), &there) != 0 ||
        here.st_dev == there.st_dev || ::access(shared.c_str(), W_OK) != 0)
        return {};
    return shared;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // Truncates any existing file. Open or write errors are not reported.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace zx::test
