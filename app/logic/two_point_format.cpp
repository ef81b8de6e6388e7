#include "app/logic/two_point_format.h"

#include "core/angle_text.h"
#include "core/c_format.h"
#include "core/number_text.h"

namespace zx {

namespace {

constexpr int kSecondsDecimals = 3;

// The number as the window writes a computed value: general format, the
// shortest text of up to 15 significant digits.
std::string GeneralText(long double value)
{
    return FormatInC("%.15Lg", value);
}

std::string ZeroPadded(std::string text)
{
    if (!text.empty() && text[0] == ' ')
        text[0] = '0';
    return text;
}

// An empty minutes or seconds field beside filled degrees reads as "0".
std::string OrZero(const std::string& field, const std::string& degrees)
{
    return field.empty() && !degrees.empty() ? std::string("0") : field;
}

bool Parse(const std::string& text, long double& value)
{
    int code = 0;
    ParseNumberText(text, value, code);
    return code == 0;
}

// The value of the fields of format from.  To decimal degrees the fields are
// read by the strict conversion (decimal point only), as that switch writes
// their sum back as a plain number.
bool ReadValue(const AngleFieldTexts& f, int from, int to, long double& value)
{
    auto read = [to](const std::string& text, long double& v) {
        return to == kTwoPointDecimal ? TextToReal(text, v) : Parse(text, v);
    };
    long double d = 0.0L, m = 0.0L, s = 0.0L;
    if (!read(f.degrees, d))
        return false;
    if (from != kTwoPointDecimal && !read(OrZero(f.minutes, f.degrees), m))
        return false;
    if (from == kTwoPointDms && !read(OrZero(f.seconds, f.degrees), s))
        return false;
    value = d + m / 60.0L + s / 3600.0L;
    return true;
}

bool ConvertAngle(AngleFieldTexts& target, const AngleFieldTexts& source, int from, int to)
{
    if (to == kTwoPointDm && from == kTwoPointDms) {
        // Whole degrees stay; the seconds go into the minutes.
        long double d = 0.0L, m = 0.0L, s = 0.0L;
        if (!Parse(source.degrees, d) || !Parse(OrZero(source.minutes, source.degrees), m) ||
            !Parse(OrZero(source.seconds, source.degrees), s))
            return false;
        target = {FormatFixed(d, 2, 0), GeneralText(m + s / 60.0L), ""};
        return true;
    }
    long double value = 0.0L;
    if (!ReadValue(source, from, to, value))
        return false;
    long double d = 0.0L, m = 0.0L, s = 0.0L;
    switch (to) {
    case kTwoPointDms:
        DegToDmsValues(d, m, s, value, kSecondsDecimals);
        target = {FormatFixed(d, 2, 0), ZeroPadded(FormatFixed(m, 2, 0)),
                  ZeroPadded(FormatFixed(s, 6, kSecondsDecimals))};
        return true;
    case kTwoPointDm:
        DegToDmsValues(d, m, s, value);
        target = {FormatFixed(d, 2, 0), GeneralText(m + s / 60.0L), ""};
        return true;
    case kTwoPointDecimal:
        target = {GeneralText(value), "", ""};
        return true;
    default:
        return false;
    }
}

} // namespace

bool ConvertTwoPointFormat(GeoPointTexts& target, const GeoPointTexts& source, int from, int to)
{
    if (from == to)
        return false;
    GeoPointTexts converted;
    if (!ConvertAngle(converted.latitude, source.latitude, from, to) ||
        !ConvertAngle(converted.longitude, source.longitude, from, to))
        return false;
    target = converted;
    return true;
}

} // namespace zx
