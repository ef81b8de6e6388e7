/*
 * Makes the active page's tab bold, and underlined when asked, and every other tab of the control
 * plain.
 */
#include "app/page_tabs.h"

#include "widgets/page_control98.h"

namespace zx {

void BoldActiveTab(TPageControl98& control, bool underline)
{
    const TTabSheet98* active = control.ActivePage();
    for (int k = 0; k < control.PageCount(); ++k) {
        TTabSheet98* page = control.Pages(k);
        QFont font = page->TabFont();
        font.setBold(page == active);
        // Without underline, each tab keeps the underline it already had.
        if (underline)
            font.setUnderline(page == active);
        page->SetTabFont(font);
    }
}

} // namespace zx
