#pragma once

// A file's name as the program's messages and titles show it.

#include <filesystem>
#include <string>

namespace zx {

// The name without its folder, in Windows-1250 (file names are native
// UTF-8), written as it is: on this system "OUT.TXT" would be another file.
std::string FileNameShown(const std::filesystem::path& file);

} // namespace zx
