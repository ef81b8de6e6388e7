#pragma once

// Where a file dialog of the user's files starts: in the folder last used for
// its kind of file while that folder still exists, else in the user's home
// folder.  The program's own folder is no place for the user's files: an
// installed program's folder cannot be written.

#include <filesystem>
#include <string>

namespace zx {

// lastUsed when it is a folder, else workFolders.HomeDir (empty: the
// dialog's own choice).
std::filesystem::path DialogStartFolder(const std::string& lastUsed);

// The folder of a chosen file, to start the next dialog of its kind there.
std::string FolderOf(const std::filesystem::path& file);

} // namespace zx
