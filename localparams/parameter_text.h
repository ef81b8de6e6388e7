#pragma once

// A parameter value in the windows' shortest general form: up to 15
// significant digits, "." as separator, no trailing zeros, an exponent
// "E-5" below 1e−4 ("2.41105677849E-5", "-572.203", "1").

#include <string>

namespace zx {

std::string ParameterText(long double value);

} // namespace zx
