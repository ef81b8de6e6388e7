/*
 * Sets only the numeric category of the C library's locale to "C".
 */
#include "core/numeric_locale.h"

#include <clocale>

namespace zx {

void KeepNumbersInCLocale() { std::setlocale(LC_NUMERIC, "C"); }

} // namespace zx
