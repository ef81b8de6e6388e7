#pragma once

#include <string>

namespace zx {

// Deletes a file, or a folder with everything in it, permanently and without
// asking.  Never throws: false when nothing was there, when anything could
// not be deleted, or for a path over 255 characters, which is refused whole
// rather than cut short (a cut path could name another folder).
bool DeletePathSilently(const std::string& path);

} // namespace zx
