#include "localparams/parameter_text.h"

#include "core/c_format.h"

#include <cstdlib>

namespace zx {

std::string ParameterText(long double value)
{
    if (value == 0.0L)
        return "0";
    std::string text = FormatInC("%.15Lg", value);
    const auto e = text.find('e');
    if (e == std::string::npos)
        return text;
    // The exponent without its padding zeros or plus sign.
    const int exponent = std::atoi(text.c_str() + e + 1);
    return text.substr(0, e) + "E" + std::to_string(exponent);
}

} // namespace zx
