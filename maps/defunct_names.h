#pragma once

// The names of the defunct settlements that fall into a view: where each is
// written and in which style.

#include "maps/view_model.h"
#include "online/defunct_settlements.h"

#include <string>
#include <vector>

namespace zx {

struct DefunctLabel {
    PixelPoint at;           // centre of the name's baseline
    std::string name;        // in capitals for a village without a second name
    std::string secondName;  // with its parentheses, one line lower; empty when none
    int pointSize = 9;
    bool italic = false;     // always bold
};

// The names of the view's picture, both edges included, in the table's
// order; nothing below zoom 11.
std::vector<DefunctLabel> DefunctLabelsInView(const ViewGeometry& view, const std::vector<DefunctSettlement>& table);

} // namespace zx
