#include "core/angle_text.h"

#include "core/fixed_decimal.h"
#include "core/number_text.h"
#include "core/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zx {
namespace {

constexpr std::string_view kDegreeSign = "°";
constexpr char kDoubleQuote = '"';

// Most decimals for which a written value under 60 still reads back under 60:
// 60 − 10^-d must lie nearer to a long double below 60 than to 60 itself,
// whose neighbours are 2^-58 apart.
constexpr int kDecimalsTellingSixty = 17;

// True when seconds would be written as 60 (or more) with these decimals,
// decided on the written digits themselves, so the test and the text agree:
// the text read back.  Within kDecimalsTellingSixty the whole seconds of the
// digit split decide alone (DmsPartsOf), which spares the text.
bool SecondsTextShowsSixty(long double seconds, int decimals)
{
    const std::string text = FormatFixed(std::fabs(seconds), 0, decimals);
    long double shown = 0.0L;
    return TextToReal(text, shown) && shown >= 60.0L;
}

// The parts of an angle as DegToDmsValues gives them, and the digit split
// of the seconds at the decimals when it served the carry test: the text of
// the seconds is that split.
struct DmsParts {
    long double degrees = 0.0L, minutes = 0.0L, seconds = 0.0L;
    FixedDecimal secondsDigits;
    bool secondsSplit = false;
};

DmsParts DmsPartsOf(long double x, int decimals)
{
    long double d = x;
    long double m = (d - TruncTowardZero(d)) * 60.0L;
    long double s = (m - TruncTowardZero(m)) * 60.0L;
    d = TruncTowardZero(d);
    m = TruncTowardZero(m);

    DmsParts parts;
    parts.secondsSplit = decimals <= kDecimalsTellingSixty && SplitFixedDecimal(parts.secondsDigits, s, decimals);
    const bool sixty = parts.secondsSplit ? parts.secondsDigits.whole >= 60 : SecondsTextShowsSixty(s, decimals);
    const long double unit = x < 0.0L ? -1.0L : 1.0L;
    if (sixty) {
        s = 0.0L;
        m += unit;
        parts.secondsDigits = FixedDecimal{};
    }
    if (std::fabs(m) >= 60.0L) {
        m = 0.0L;
        d += unit;
    }
    if (std::fabs(d) == 360.0L)
        d = 0.0L;
    // Adding zero turns the negative zeros of small negative angles positive;
    // the text of a zero has no sign either (FormatFixed).
    parts.degrees = d + 0.0L;
    parts.minutes = m + 0.0L;
    parts.seconds = s + 0.0L;
    if (parts.seconds == 0.0L)
        parts.secondsDigits.negative = false;
    return parts;
}

// The digits of a whole number of degrees or minutes (never a negative zero).
bool WholeDigits(FixedDecimal& digits, long double whole)
{
    if (!(std::fabs(whole) < 0x1p62L))
        return false;
    const long long n = std::llrint(whole);
    digits.whole = static_cast<std::uint64_t>(n < 0 ? -n : n);
    digits.fraction = 0;
    digits.negative = n < 0;
    return true;
}

// Pascal's Str(value:width:decimals) with a leading blank turned into "0",
// added to the end of text.
void AppendZeroLed(std::string& text, long double value, int width, int decimals)
{
    const std::size_t start = text.size();
    AppendFixed(text, value, width, decimals);
    if (text.size() > start && text[start] == ' ')
        text[start] = '0';
}

// A split written right-aligned in width characters, the first of the
// blanks before it a "0" when zeroLed (as AppendZeroLed writes it); returns
// the end.
char* PutField(char* out, const FixedDecimal& digits, int decimals, int width, bool zeroLed)
{
    char field[kFixedDecimalMaxLength];
    char* const end = field + sizeof field;
    char* const first = FixedDecimalBefore(end, digits, decimals);
    const auto length = end - first;
    if (length < width) {
        *out++ = zeroLed ? '0' : ' ';
        out = std::fill_n(out, width - length - 1, ' ');
    }
    return std::copy(first, end, out);
}

std::string ZeroLed(long double value, int width, int decimals)
{
    std::string text;
    AppendZeroLed(text, value, width, decimals);
    return text;
}

std::string Trimmed(std::string_view text)
{
    const auto notBlank = [](char c) { return c != ' ' && c != '\t'; };
    const auto begin = std::find_if(text.begin(), text.end(), notBlank);
    const auto end = std::find_if(text.rbegin(), text.rend(), notBlank).base();
    return begin < end ? std::string(begin, end) : std::string();
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

} // namespace

void DegToDmsValues(long double& degrees, long double& minutes, long double& seconds, long double x, int decimals)
{
    const DmsParts parts = DmsPartsOf(x, decimals);
    degrees = parts.degrees;
    minutes = parts.minutes;
    seconds = parts.seconds;
}

void SplitDegrees(long double& D, long double& M, long double& S, long double angle, int decimals)
{
    DegToDmsValues(D, M, S, angle, decimals);
}

std::string DegToDmsString(long double x)
{
    std::string text;
    AssignDmsString(text, x);
    return text;
}

void AssignDmsString(std::string& text, long double x)
{
    const DmsParts parts = DmsPartsOf(x, kDmsSecondsDecimals);
    // The parts put into one buffer from their digits: the results refill
    // eight such texts for every point, and the strings of the general way
    // cost more than the digits.
    FixedDecimal degrees, minutes;
    if (!parts.secondsSplit || !WholeDigits(degrees, parts.degrees) || !WholeDigits(minutes, parts.minutes)) {
        text.assign("  ");
        AppendFixed(text, parts.degrees, 2, 0);
        text += kDegreeSign;
        text += ' ';
        AppendZeroLed(text, parts.minutes, 2, 0);
        text += "' ";
        AppendZeroLed(text, parts.seconds, kDmsSecondsDecimals + 3, kDmsSecondsDecimals);
        text += kDoubleQuote;
        return;
    }
    const FixedDecimal& seconds = parts.secondsDigits;
    char buffer[3 * kFixedDecimalMaxLength + 16];
    char* next = buffer;
    *next++ = ' ';
    *next++ = ' ';
    next = PutField(next, degrees, 0, 2, false);
    next = std::copy(kDegreeSign.begin(), kDegreeSign.end(), next);
    *next++ = ' ';
    next = PutField(next, minutes, 0, 2, true);
    *next++ = '\'';
    *next++ = ' ';
    next = PutField(next, seconds, kDmsSecondsDecimals, kDmsSecondsDecimals + 3, true);
    *next++ = kDoubleQuote;
    text.assign(buffer, next);
}

void DegToDmsFields(int n, std::string& degreeText, std::string& minuteText, std::string& secondText,
                    long double x)
{
    n = std::max(n, 0);
    long double d = 0.0L, m = 0.0L, s = 0.0L;
    DegToDmsValues(d, m, s, x, n);
    degreeText = FormatFixed(d, 2, 0);
    minuteText = ZeroLed(m, 2, 0);
    // Two integer digits, then the point and n decimals (none for n = 0).
    secondText = ZeroLed(s, n == 0 ? 2 : n + 3, n);
}

void DegToDmsFields4(std::string& degreeText, std::string& minuteText, std::string& secondText, long double x)
{
    DegToDmsFields(kDmsSecondsDecimals, degreeText, minuteText, secondText, x);
}

std::string FormatDms(long double angle)
{
    std::string d, m, s;
    DegToDmsFields(1, d, m, s, angle);
    return d + std::string(kDegreeSign) + " " + m + "' " + s + kDoubleQuote;
}

bool ParseDmsText(std::string_view text, long double& x, std::string& message)
{
    x = 0.0L;
    // Split at the signs rather than at fixed columns, so that one- and
    // three-digit degrees and negative parts read back as they were written.
    const std::string trimmed = Trimmed(text);
    const std::size_t degreeEnd = trimmed.find(kDegreeSign);
    const std::size_t minuteEnd = degreeEnd == std::string::npos ? std::string::npos : trimmed.find('\'', degreeEnd);
    if (minuteEnd == std::string::npos) {
        message = "Úhel " + Quoted(trimmed) + " není zapsán ve tvaru 49° 30' 00.0000\".";
        return false;
    }
    const std::size_t minutesStart = degreeEnd + kDegreeSign.size();
    const std::size_t secondsStart = minuteEnd + 1;
    const std::size_t secondsEnd = trimmed.find(kDoubleQuote, secondsStart);
    const std::string degrees = trimmed.substr(0, degreeEnd);
    const std::string minutes = trimmed.substr(minutesStart, minuteEnd - minutesStart);
    const std::string seconds = secondsEnd == std::string::npos ? trimmed.substr(secondsStart)
                                                                : trimmed.substr(secondsStart, secondsEnd - secondsStart);
    return DmsFieldsToDeg(degrees, minutes, seconds, x, message);
}

bool DmsFieldsToDeg(std::string_view degreeText, std::string_view minuteText, std::string_view secondText,
                    long double& x, std::string& message)
{
    x = 0.0L;
    struct Field {
        std::string_view text;
        const char* name;
        long double value;
    };
    Field fields[] = {{degreeText, "stupňů", 0.0L}, {minuteText, "minut", 0.0L}, {secondText, "sekund", 0.0L}};
    for (Field& field : fields) {
        if (!TextToReal(field.text, field.value)) {
            message = std::string("Údaj ") + field.name + " " + Quoted(Trimmed(field.text)) + " není číslo.";
            return false;
        }
    }
    x = fields[0].value + fields[1].value / 60.0L + fields[2].value / 3600.0L;
    message.clear();
    return true;
}

} // namespace zx
