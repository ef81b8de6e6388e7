#include "localparams/parameter_text.h"

#include <cstdio>
#include <cstdlib>

namespace zx {

std::string ParameterText(long double value)
{
    if (value == 0.0L)
        return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
    std::string text = buffer;
    const auto e = text.find('e');
    if (e == std::string::npos)
        return text;
    // The exponent without its padding zeros or plus sign.
    const int exponent = std::atoi(text.c_str() + e + 1);
    return text.substr(0, e) + "E" + std::to_string(exponent);
}

} // namespace zx
