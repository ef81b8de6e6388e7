/*
 * Places a point's label on a 3 × 3 grid around its symbol and picks the label text each map
 * window shows. Position 5 centres the text on the point.
 */
#include "maps/name_placement.h"

#include "core/rounding.h"

namespace zx {

std::optional<TextOrigin> PointNameOrigin(int position, int x, int y, int symbolSize, int offset, int w, int t)
{
    // The side columns keep h + o clear of the point. For position 3 with x 100, y 50, symbol 10,
    // gap 2 and t 12, the origin is (107, 36).
    const int h = static_cast<int>(RoundToInt(symbolSize * 0.5L));
    const int o = offset;
    const int halfW = static_cast<int>(RoundToInt(w / 2.0L));
    const int halfT = static_cast<int>(RoundToInt(t / 2.0L));
    switch (position) {
    case 1: return TextOrigin{x - h - o - w, y - t - o};
    case 2: return TextOrigin{x - halfW, y - t - h - o};
    case 3: return TextOrigin{x + h + o, y - t - o};
    case 4: return TextOrigin{x - h - o - w, y - halfT};
    case 5: return TextOrigin{x - halfW, y - halfT};
    case 6: return TextOrigin{x + h + o, y - halfT};
    case 7: return TextOrigin{x - h - o - w, y + o};
    case 8: return TextOrigin{x - halfW, y + h + o};
    case 9: return TextOrigin{x + h + o, y + o};
    default: return std::nullopt;
    }
}

std::string UserMapNameText(const std::string& name)
{
    return name == UnnamedPointName ? std::string() : name;
}

std::string TransMapNameText(const std::string& name, bool identView)
{
    if (name == UnnamedPointName)
        return {};
    // A name of exactly three characters becomes empty, and "0abcd" becomes "cd".
    if (identView && !name.empty() && name[0] == '0')
        return name.size() > 3 ? name.substr(3) : std::string();
    return name;
}

} // namespace zx
