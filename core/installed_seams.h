#pragma once

// A function handed in by another part of the program has no value to
// compare; structs of such seams compare by which of them are installed.

#include <array>

namespace zx {

template <class... Function>
std::array<bool, sizeof...(Function)> InstalledSeams(const Function&... seams)
{
    return {static_cast<bool>(seams)...};
}

} // namespace zx
