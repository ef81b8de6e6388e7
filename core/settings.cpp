/*
 * Defines the one program-wide instance each of settings, environment and shared flags.
 */
#include "core/settings.h"

namespace zx {

Settings settings;
Environment environment;
SharedFlags flags;

} // namespace zx
