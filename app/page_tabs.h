#pragma once

namespace zx {

class TPageControl98;

// The tab of the page shown in bold (and underlined where asked), the other
// tabs plain, so that the chosen page stands out among tabs of one colour.
void BoldActiveTab(TPageControl98& control, bool underline = false);

} // namespace zx
