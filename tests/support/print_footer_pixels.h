#pragma once

// What the print footer "vytištěno programem ZEMETRAX" does to a picture: its
// letters are antialiased grey (128, 128, 128), so each pixel they touch moves
// from the picture's colour towards that grey and no further.

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zx::test {

struct FooterPixels {
    int covered = 0;  // at least half way from the picture's colour to the grey
    int stray = 0;    // changed in any other way
};

inline FooterPixels PrintFooterPixels(const QImage& printed, const QImage& shown, const QRect& area)
{
    constexpr int kGrey = 128;
    constexpr int kRounding = 2;
    FooterPixels pixels;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = printed.pixelColor(x, y);
            const QColor s = shown.pixelColor(x, y);
            if (p == s)
                continue;
            int farthest = 0, moved = 0;
            bool between = true;
            for (const auto& [now, before] : {std::pair{p.red(), s.red()}, std::pair{p.green(), s.green()},
                                              std::pair{p.blue(), s.blue()}}) {
                between = between && now >= std::min(before, kGrey) - kRounding &&
                          now <= std::max(before, kGrey) + kRounding;
                if (std::abs(before - kGrey) > farthest) {
                    farthest = std::abs(before - kGrey);
                    moved = std::abs(now - before);
                }
            }
            if (!between)
                ++pixels.stray;
            else if (2 * moved >= farthest)
                ++pixels.covered;
        }
    return pixels;
}

} // namespace zx::test
