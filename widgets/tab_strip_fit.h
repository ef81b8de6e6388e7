#pragma once

// The page control draws its tabs in one row without scrolling: the tabs
// take the small dialog font of the program's windows, and the window is
// made wide enough that every tab can be reached, whatever the desktop's font.

#include "widgets/page_control98.h"

namespace zx {

inline void FitTabStrip(TPageControl98* control)
{
    const int count = control->PageCount();
    for (int k = 0; k < count; ++k)
        control->Pages(k)->SetTabFont(QFont(QStringLiteral("Arial"), 8));
    if (count > 0)
        control->setMinimumWidth(control->TabRect(count - 1).right() + 8);
}

} // namespace zx
