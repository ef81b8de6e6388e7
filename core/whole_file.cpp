#include "core/whole_file.h"

#include "platform/file_attributes.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace zx {

std::string PartFileName(const std::string& target)
{
    std::filesystem::path path(target);
    return (path.parent_path() / ("~" + path.filename().string() + ".zxpart")).string();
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

bool SaveWholeFile(const std::filesystem::path& target, std::string_view bytes, const std::string& failure,
                   std::string& message)
{
    if (platform::IsReadOnly(target)) {
        message = kReadOnlyTargetMessage;
        return false;
    }
    const std::filesystem::path part = PartFileName(target.string());
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (out)
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    std::error_code error;
    if (out)
        std::filesystem::rename(part, target, error);
    if (!out || error) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        message = failure;
        return false;
    }
    return true;
}

} // namespace zx
