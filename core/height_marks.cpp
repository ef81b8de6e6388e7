#include "core/height_marks.h"

#include "core/conversion_state.h"

namespace zx {

HeightMarks HeightMarksOf(const HeightInput& input, long double quasigeoidCr2005)
{
    // Grid lookups outside their model give 999999; no real value comes near 100 m.
    const bool outside = quasigeoidCr2005 > 100.0L;
    return {input.Normal && outside, !input.Normal && outside};
}

HeightMarks LastPointHeightMarks() { return HeightMarksOf(conversion.Heights, conversion.QuasigeoidCr2005); }

} // namespace zx
