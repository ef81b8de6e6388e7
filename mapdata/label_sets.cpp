#include "mapdata/label_sets.h"

namespace zx {

LabelSets labelSets;

} // namespace zx
