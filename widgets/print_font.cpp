#include "widgets/print_font.h"

#include "core/rounding.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cstdlib>

namespace zx {

void SetFontHeight(QFont& font, int height, const QPaintDevice* device)
{
    if (height == 0)
        return;
    const int size = std::abs(height);
    font.setPixelSize(size);
    if (height > 0) {
        // The cell height counts the leading in: scale the em so that the
        // whole line is that high.
        const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
        if (metrics.height() > 0)
            font.setPixelSize(std::max(1, static_cast<int>(RoundToInt(size * size / metrics.height()))));
    }
}

} // namespace zx
