/*
 * Projects each defunct settlement in the table into the view's pixels and, for those inside the
 * picture, picks its text and style by category: category 1 gets 12 points, category 2 gets 11 and
 * any other 9, and categories 3 and up are italic. Below zoom 11 the list is empty.
 */
#include "maps/defunct_names.h"

#include "core/text_conversion.h"

namespace zx {

namespace {

constexpr int kLowestZoomOfNames = 11;

} // namespace

std::vector<DefunctLabel> DefunctLabelsInView(const ViewGeometry& view, const std::vector<DefunctSettlement>& table)
{
    std::vector<DefunctLabel> labels;
    if (view.Zoom < kLowestZoomOfNames)
        return labels;
    for (const DefunctSettlement& s : table) {
        const PixelPoint at = JtskToPixel(view, s.X, s.Y);
        if (!PixelInsidePicture(view, at))
            continue;
        DefunctLabel label;
        label.at = at;
        const bool second = !s.SecondName.empty();
        label.name = s.Category == 1 && !second ? UpperCaseCp1250(s.Name) : s.Name;
        if (second)
            label.secondName = "(" + s.SecondName + ")";
        label.pointSize = s.Category == 1 ? 12 : s.Category == 2 ? 11 : 9;
        label.italic = s.Category >= 3;
        labels.push_back(std::move(label));
    }
    return labels;
}

} // namespace zx
