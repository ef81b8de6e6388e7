/*
 * Finds the points lying within a few pixels of the pointer and builds the hint text that shows
 * their data. HitTest scans the screen positions in list order and fills a HintHits. HintOrder
 * puts the nearest hit first. The two hint builders follow that order and look up each point by
 * its 1-based index, so the span they receive must be the same list whose screen positions were
 * tested.
 */
#include "maps/point_hints.h"

#include "core/number_text.h"

#include <cmath>

namespace zx {

namespace {

constexpr const char* kCr = "\r";
constexpr const char* kHitSeparator = "\r\n\r\n";

// An empty field adds no line at all, so a point without a description leaves no blank row in the
// hint.
void AddLine(std::string& text, const std::string& line)
{
    if (!line.empty())
        text += line + kCr;
}

} // namespace

std::array<int, kMaxHintHits> HintHits::HintOrder() const
{
    std::array<int, kMaxHintHits> order{};
    int n = 0;
    // With no hits, chosen is 0 and count is 0, so nothing is placed and every slot stays 0.
    if (chosen > 0)
        order[static_cast<std::size_t>(n++)] = chosen;
    for (int k = 0; k < count; ++k)
        if (index[static_cast<std::size_t>(k)] != chosen)
            order[static_cast<std::size_t>(n++)] = index[static_cast<std::size_t>(k)];
    return order;
}

HintHits HitTest(int x, int y, std::span<const ScreenPoint> screen)
{
    HintHits hits;
    long double best = 0.0L;
    for (std::size_t k = 0; k < screen.size() && hits.count < kMaxHintHits; ++k) {
        const int dx = x - screen[k].x;
        const int dy = y - screen[k].y;
        // The box test comes first, so a point at (x + 3, y + 3) is still a hit although its
        // distance is about 4.24.
        if (std::abs(dx) > PickTolerance || std::abs(dy) > PickTolerance)
            continue;
        const long double d = std::hypot(static_cast<long double>(dx), static_cast<long double>(dy));
        const auto slot = static_cast<std::size_t>(hits.count++);
        hits.index[slot] = static_cast<int>(k) + 1;
        hits.distance[slot] = d;
        // The strict comparison keeps the earlier point on a tie. From pointer (10, 10), hits at
        // (12, 10) with d = 2 and then (11, 11) with d ≈ 1.41 leave the second one chosen.
        if (hits.chosen == 0 || d < best) {
            hits.chosen = static_cast<int>(k) + 1;
            best = d;
        }
    }
    return hits;
}

std::string UserPointHint(const HintHits& hits, std::span<const JTSKUser> points)
{
    std::string text;
    const auto order = hits.HintOrder();
    for (int n = 0; n < hits.count; ++n) {
        const int i = order[static_cast<std::size_t>(n)];
        // Indexes are 1-based, so point i is entry i − 1 of points.
        const JTSKUser& p = points[static_cast<std::size_t>(i - 1)];
        if (n > 0)
            text += kHitSeparator;
        text += "ID= " + std::to_string(i) + kCr;
        AddLine(text, p.Name);
        AddLine(text, p.Description);
        // Only the first hit in hint order, the chosen point, shows the extra description.
        if (n == 0)
            AddLine(text, p.ExtraDescription);
        text += "S-JTSK: Y=" + p.YText + "  X=" + p.XText + kCr;
        // A height of exactly zero is taken as no height and its line is left out.
        if (p.Height != 0.0L)
            text += "nadm. výška: " + FormatFixed(p.Height, 7, 2) + kCr;
        text += "WGS84: " + p.LatitudeText + "  " + p.LongitudeText + kCr;
        // The last line gets no CR, so the separator or the end of the text follows it directly.
        text += "ETRS-89: " + p.EtrsLatitudeText + "  " + p.EtrsLongitudeText;
    }
    return text;
}

std::string ComputedPointHint(const HintHits& hits, std::span<const PointFileViewInfo> points)
{
    std::string text;
    const auto order = hits.HintOrder();
    for (int n = 0; n < hits.count; ++n) {
        const PointFileViewInfo& p = points[static_cast<std::size_t>(order[static_cast<std::size_t>(n)] - 1)];
        if (n > 0)
            text += kHitSeparator;
        AddLine(text, p.Name);
        AddLine(text, p.Description);
        // Unlike the user hint, there is no ID line, the coordinates are formatted from the
        // numbers, and the height line always appears.
        text += "S-JTSK: Y=" + FormatFixed(p.JtskY, 10, 3) + "  X=" + FormatFixed(p.JtskX, 10, 3) + kCr;
        text += "nadm. výška: " + FormatFixed(p.Height, 7, 2) + kCr;
        text += "WGS84: " + p.LatitudeText + "  " + p.LongitudeText + kCr;
        text += "ETRS-89: " + p.EtrsLatitudeText + "  " + p.EtrsLongitudeText;
    }
    return text;
}

} // namespace zx
