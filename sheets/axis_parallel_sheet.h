#pragma once

// Writing one axis-parallel sheet as the only sheet of a list entry: on such a
// sheet the three reading methods agree, so all three pairs get Z and J.

#include "core/reclist.h"

#include <string>

namespace zx {

// (west, south) is the south-west corner; width along Y, height along X, metres.
void StoreAxisParallelSheet(reclist& entry, std::string name, long double Z, long double J, long double west,
                            long double south, long double width, long double height);

} // namespace zx
