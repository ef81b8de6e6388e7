#include "mapdata/point_names.h"

namespace zx {

PointNameSettings pointNames;
DisplayCentre EnteredCentre;

} // namespace zx
