/*
 * Reads a typed height through the strict or the lenient parser. It keeps the value only inside
 * 100..2000 m and otherwise substitutes settings.DefaultHeight together with its formatted text.
 */
#include "app/logic/height_rule.h"

#include "core/c_format.h"
#include "core/number_text.h"
#include "core/settings.h"

namespace zx {

HeightRuleResult ApplyHeightRule(const std::string& text, bool strict)
{
    long double value = 0.0L;
    bool read = false;
    if (strict) {
        read = TextToReal(text, value);
    } else {
        int code = 0;
        ParseNumberText(text, value, code);
        read = code == 0;
    }
    HeightRuleResult result;
    // The bounds are inclusive: "100" and "2000" are kept, while "99.9" or an unreadable text
    // gives the default with Replaced set.
    if (read && value >= 100.0L && value <= 2000.0L) {
        result.Height = value;
        result.FieldText = text;
        return result;
    }
    result.Height = settings.DefaultHeight;
    result.FieldText = FormatGeneral(settings.DefaultHeight);
    result.Replaced = true;
    return result;
}

std::string FormatGeneral(long double value)
{
    if (value == 0.0L)
        return "0";
    // %.15Lg gives up to 15 significant digits without trailing zeros, so 49.500 becomes "49.5".
    return FormatInC("%.15Lg", value);
}

bool ReadCoordinate(const std::string& text, long double& value)
{
    int code = 0;
    ParseNumberText(text, value, code);
    return code == 0;
}

} // namespace zx
