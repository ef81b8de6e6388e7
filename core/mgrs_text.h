#pragma once

// An MGRS reference as people write it, turned into the compact form the
// grid code reads: "33U VR 58602 48520" and "33uvr5860248520" are both
// "33UVR5860248520".  Blanks (spaces, tabs) between the parts are dropped
// and letters put in capitals.  Blanks inside the digits are taken only
// where they part the easting from a northing of the same length, since any
// other split would move digits from one coordinate to the other; such a
// text is returned as written, for the checks to refuse.

#include <string>

namespace zx {

std::string CompactMgrsText(const std::string& text);

} // namespace zx
