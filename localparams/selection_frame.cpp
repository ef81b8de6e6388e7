#include "localparams/selection_frame.h"

namespace zx {

SelectionFrames selectionFrames;

} // namespace zx
