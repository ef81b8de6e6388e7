#pragma once

// Where a point's name stands beside its symbol, and which text it shows.

#include <optional>
#include <string>

namespace zx {

inline constexpr const char* UnnamedPointName = "bezejmenný";

struct TextOrigin {
    int x = 0;
    int y = 0;
    bool operator==(const TextOrigin&) const = default;
};

// Top-left corner of a name of width w and height t at position 1..9 (a 3 × 3
// grid from the top left) around the point (x, y) with a symbol of size s and
// the gap o; nothing for another position.
std::optional<TextOrigin> PointNameOrigin(int position, int x, int y, int symbolSize, int offset, int w, int t);

// The user map writes an unnamed point's name as an empty text.
std::string UserMapNameText(const std::string& name);
// The transformation map: unnamed is empty; in IdentView a name beginning
// with "0" loses its first three characters (what is left of a shorter one is empty).
std::string TransMapNameText(const std::string& name, bool identView);

} // namespace zx
