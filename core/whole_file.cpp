#include "core/whole_file.h"

#include "core/file_name_text.h"
#include "platform/file_attributes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zx {

namespace {

// fsync of a file or a folder by name; the data must be on disk before the
// rename makes it the file, or a crash could leave an empty file in its place.
bool FlushToDisk(const std::filesystem::path& path)
{
    int fd = -1;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    int flushed = -1;
    do
        flushed = ::fsync(fd);
    while (flushed != 0 && errno == EINTR);
    ::close(fd);
    return flushed == 0;
}

std::filesystem::path AsideName(const std::filesystem::path& file)
{
    return file.parent_path() / ("~" + file.filename().string() + ".zxold");
}

// The part takes the owner and group of the file it replaces where the user
// may set them: root may give both, the owner of a file its group when he is
// one of its members; beyond that the part keeps the user's own (EPERM).
// Before the permissions, as a change of owner clears the set-id bits.
void TakeOwnership(const std::filesystem::path& part, const std::filesystem::path& file)
{
    struct stat old {};
    if (::stat(file.c_str(), &old) != 0)
        return;
    int fd = -1;
    do
        fd = ::open(part.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno == EPERM)
        (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    ::close(fd);
}

void RemoveQuietly(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace

std::filesystem::path ReplacedFile(const std::filesystem::path& target)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error)))
        return target;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
    return error ? target : resolved;
}

std::string PartFileName(const std::string& target)
{
    const std::filesystem::path file = ReplacedFile(target);
    return (file.parent_path() / ("~" + file.filename().string() + ".zxpart")).string();
}

std::filesystem::path WithExactExtension(const std::filesystem::path& path, const std::string& extension)
{
    if (path.extension() == extension)
        return path;
    std::filesystem::path result = path;
    result += extension;
    return result;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool ReadFileUpTo(const std::filesystem::path& path, std::size_t mostBytes, std::string& content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    const std::size_t wanted = mostBytes < content.max_size() ? mostBytes + 1 : mostBytes;
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(path, unknown);
    content.clear();
    // A device or a pipe tells no size: it is read in steps up to the bound.
    content.resize(unknown ? std::min<std::size_t>(wanted, 1 << 16) : std::min<std::uintmax_t>(wanted, size));
    std::size_t got = 0;
    while (got < wanted) {
        // A known size grows only by a step: the file is checked for more
        // bytes than it said it had, not read into twice the memory.
        if (got == content.size())
            content.resize(std::min(wanted, got + (unknown ? std::max<std::size_t>(got, 1 << 16) : 1 << 16)));
        in.read(content.data() + got, static_cast<std::streamsize>(content.size() - got));
        got += static_cast<std::size_t>(in.gcount());
        if (!in)
            break;
    }
    content.resize(got);
    return !in.bad();
}

bool PutPartsInPlace(const std::vector<std::filesystem::path>& parts,
                     const std::vector<std::filesystem::path>& targets)
{
    const std::size_t count = parts.size();
    std::vector<std::filesystem::path> files(count);
    bool ok = targets.size() == count;
    for (std::size_t i = 0; ok && i < count; ++i) {
        files[i] = ReplacedFile(targets[i]);
        std::error_code missing, error;
        const auto status = std::filesystem::status(files[i], missing);
        if (!missing && std::filesystem::exists(status)) {
            TakeOwnership(parts[i], files[i]);
            std::filesystem::permissions(parts[i], status.permissions(), error);
        }
        ok = !error && FlushToDisk(parts[i]);
    }

    // The old files step aside first, so that a set is never half new.
    std::vector<bool> asideDone(count, false), placed(count, false);
    for (std::size_t i = 0; ok && i < count; ++i) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(files[i], error))
            continue;
        std::filesystem::rename(files[i], AsideName(files[i]), error);
        asideDone[i] = !error;
        ok = !error;
    }
    for (std::size_t i = 0; ok && i < count; ++i) {
        std::error_code error;
        std::filesystem::rename(parts[i], files[i], error);
        placed[i] = !error;
        ok = !error;
    }

    for (std::size_t i = 0; i < count; ++i) {
        if (!ok && placed[i])
            RemoveQuietly(files[i]);
        if (asideDone[i]) {
            std::error_code error;
            if (ok)
                std::filesystem::remove(AsideName(files[i]), error);
            else
                std::filesystem::rename(AsideName(files[i]), files[i], error);
        }
        RemoveQuietly(parts[i]);
    }
    if (ok && count > 0)
        FlushToDisk(files[0].parent_path().empty() ? std::filesystem::path(".") : files[0].parent_path());
    return ok;
}

bool PutPartInPlace(const std::filesystem::path& part, const std::filesystem::path& target)
{
    return PutPartsInPlace({part}, {target});
}

bool SaveWholeFile(const std::filesystem::path& target, std::string_view bytes, const std::string& failure,
                   std::string& message)
{
    if (platform::IsReadOnly(target)) {
        message = kReadOnlyTargetMessage;
        return false;
    }
    const std::filesystem::path part = PartFileName(target.string());
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    // A part that could not even be created may be someone else's folder.
    const bool created = out.is_open();
    if (created)
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out || !PutPartInPlace(part, target)) {
        if (created)
            RemoveQuietly(part);
        message = failure;
        return false;
    }
    return true;
}

bool SaveEncodedFile(const std::filesystem::path& target, const std::function<bool(std::string&)>& encode,
                     std::string& message)
{
    const std::string failure = "Soubor " + FileNameShown(target) + " nelze uložit";
    std::string bytes;
    if (!encode(bytes)) {
        message = failure;
        return false;
    }
    return SaveWholeFile(target, bytes, failure, message);
}

} // namespace zx
