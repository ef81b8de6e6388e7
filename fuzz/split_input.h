#pragma once

// One fuzz input that stands for two files (a shapefile and its table, a
// format and a point file): the parts are joined by a marker that mutations
// seldom break, so that each part keeps its own format.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace zx::fuzz {

inline constexpr std::string_view kPartMarker = "\n==ZX-PART==\n";

// The bytes before the first marker and those after it (empty without one).
inline std::pair<std::string_view, std::string_view> SplitInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const std::size_t at = all.find(kPartMarker);
    if (at == std::string_view::npos)
        return {all, {}};
    return {all.substr(0, at), all.substr(at + kPartMarker.size())};
}

} // namespace zx::fuzz
