/*
 * Picks the folder where a file dialog starts: the last one used if it is still a folder,
 * otherwise the home folder.
 */
#include "core/dialog_folder.h"

#include "core/work_folders.h"

namespace zx {

std::filesystem::path DialogStartFolder(const std::string& lastUsed)
{
    std::error_code error;
    if (!lastUsed.empty() && std::filesystem::is_directory(lastUsed, error))
        return lastUsed;
    return workFolders.HomeDir;
}

std::string FolderOf(const std::filesystem::path& file)
{
    return file.parent_path().string();
}

} // namespace zx
