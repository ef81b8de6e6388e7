#include "core/work_folders.h"

namespace zx {

WorkFolders workFolders;

} // namespace zx
