#pragma once

// The user's own folders as the desktop names them (home, cache), for the
// start-up to hand to the program's plain parts.

#include <string>

namespace zx::platform {

std::string UserHomeFolder();
// The program's folder in the user's cache (not created here).
std::string UserCacheFolder();

} // namespace zx::platform
