/*
 * Computes the printed picture's rectangle in 64-bit integers, so products of dot counts cannot
 * overflow int; the top always stays 0 and invalid sizes or percentages leave width and height at
 * 0.
 */
#include "core/picture_fit.h"

#include "core/rounding.h"

namespace zx {

PageRect FitPictureOnPage(int pictureWidth, int pictureHeight, int pageWidth, int pageHeight, int percent)
{
    PageRect rect;
    rect.left = kPrintLeftMargin;
    const long long w = pictureWidth, h = pictureHeight;
    const long long usableWidth = static_cast<long long>(pageWidth) - kPrintLeftMargin;
    const long long H = pageHeight;
    if (w <= 0 || h <= 0 || usableWidth <= 0 || H <= 0 || percent <= 0)
        return rect;
    long long fittedWidth, fittedHeight;
    // Comparing cross products avoids dividing ratios: 1000×500 on a 2200×3000 page has usable
    // width 2000, and 3,000,000 > 1,000,000 gives 2000×1000, which 50 percent makes 1000×500.
    if (w * H > usableWidth * h) {  // wider than the usable page
        fittedWidth = usableWidth;
        fittedHeight = h * usableWidth / w;
    } else {
        fittedWidth = w * H / h;
        fittedHeight = H;
    }
    rect.width = static_cast<int>(RoundToInt(static_cast<long double>(fittedWidth) * percent / 100.0L));
    rect.height = static_cast<int>(RoundToInt(static_cast<long double>(fittedHeight) * percent / 100.0L));
    return rect;
}

} // namespace zx
