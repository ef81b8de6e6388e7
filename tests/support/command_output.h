#pragma once

// What another program prints: the oracles that read our files (ogrinfo,
// xmllint, python3-openpyxl; tools/setup installs them).

#include <string>

namespace zx::test {

// Standard output of a shell command; empty when it cannot be started.
std::string CommandOutput(const std::string& command);

} // namespace zx::test
