#include "core/program_closing.h"

namespace zx {

ProgramLife programLife;

} // namespace zx
