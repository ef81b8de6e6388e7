#include "core/georef.h"

#include "core/fixed_decimal.h"
#include "core/number_text.h"
#include "core/rounding.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace zx {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";  // 24 letters, no I and O
constexpr int kDegreeBands = 15;                          // A-Q inside a 15° quadrangle

// Position (from 1) of a letter in the alphabet; 0 for I, O and non-letters.
int Position(char letter)
{
    for (int i = 0; kAlphabet[i] != '\0'; ++i)
        if (kAlphabet[i] == letter)
            return i + 1;
    return 0;
}

std::string Upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int Number(const std::string& text, std::size_t from, std::size_t count)
{
    int value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value = value * 10 + (text[from + i] - '0');
    return value;
}

// Minutes of the value within its whole degree (counted from the degree's
// west or south edge) as "%12.9f" with a leading zero: "mm.fffffffff".
// Kept in place, since each point writes four texts from the same two.
struct MinuteText {
    std::array<char, 12> digits{};
    bool ShowsSixty() const { return digits[0] == '6' && digits[1] == '0'; }
};

MinuteText MinutesOf(long double value)
{
    const long double minutes = 60.0L * (value - RoundDown(value));
    MinuteText text;
    FixedDecimal split;
    if (SplitFixedDecimal(split, minutes, 9) && !split.negative && split.whole <= 99) {
        char* const end = text.digits.data() + text.digits.size();
        FixedDecimalBefore(end, split, 9);
        if (split.whole < 10)
            text.digits[0] = '0';
        return text;
    }
    // What the digit split does not serve (a fraction below 2^-64): the general writer.
    std::string written = FormatFixed(minutes, 12, 9);
    if (written[0] == ' ')
        written[0] = '0';
    written.copy(text.digits.data(), text.digits.size());
    return text;
}

// Letter numbers (from 1) of the 15° band and the 1° band within it, for a
// value shifted to be counted from 0 (longitude + 180, latitude + 90).
void Bands(long double shifted, int& band, int& degree)
{
    band = static_cast<int>(TruncToInt(shifted / 15.0L)) + 1;
    degree = static_cast<int>(TruncToInt(shifted - (15.0L * band - 15.0L))) + 1;
}

} // namespace

bool LatLonToGeoref(GeorefTexts& Texts, long double Latitude, long double Longitude)
{
    for (std::string& text : Texts)
        text.clear();
    if (!std::isfinite(Latitude) || !std::isfinite(Longitude) || std::fabs(Latitude) > 90.0L ||
        std::fabs(Longitude) > 180.0L)
        return false;
    if (Longitude == 180.0L)
        Longitude = -180.0L;
    // A value within half a nano-minute below a whole degree prints as 60
    // minutes: it is that whole degree.
    MinuteText latMinutes = MinutesOf(Latitude), lonMinutes = MinutesOf(Longitude);
    if (latMinutes.ShowsSixty()) {
        Latitude = RoundDown(Latitude) + 1.0L;
        latMinutes = MinutesOf(Latitude);
    }
    if (lonMinutes.ShowsSixty()) {
        Longitude = RoundDown(Longitude) + 1.0L;
        if (Longitude == 180.0L)
            Longitude = -180.0L;
        lonMinutes = MinutesOf(Longitude);
    }

    int lonBand, lonDegree, latBand, latDegree;
    Bands(Longitude + 180.0L, lonBand, lonDegree);
    if (Latitude == 90.0L) {  // the pole: the last second of the northernmost cell
        latBand = 12;
        latDegree = kDegreeBands;
        std::string_view("59.999999999").copy(latMinutes.digits.data(), latMinutes.digits.size());
    } else {
        Bands(Latitude + 90.0L, latBand, latDegree);
    }

    // Four letters, then the longitude and the latitude minutes: two whole
    // digits and as many decimals as the precision takes.
    char text[14];
    int length = 0;
    for (int n : {lonBand, latBand, lonDegree, latDegree})
        text[length++] = kAlphabet[n - 1];
    for (int decimals = 0; decimals <= 3; ++decimals) {
        char* next = text + 4;
        for (const MinuteText* minutes : {&lonMinutes, &latMinutes}) {
            *next++ = minutes->digits[0];
            *next++ = minutes->digits[1];
            next = std::copy_n(minutes->digits.data() + 3, decimals, next);
        }
        Texts[static_cast<std::size_t>(3 - decimals)].assign(text, next);
    }
    return true;
}

bool IsValidGeoref(const std::string& Text)
{
    const std::string text = Upper(Text);
    const std::size_t length = text.size();
    if (length != 8 && length != 10 && length != 12 && length != 14)
        return false;
    if (text.compare(0, 2, "NK") != 0 && text.compare(0, 2, "PK") != 0)
        return false;
    // A degree letter after Q would name a degree outside the 15° quadrangle.
    for (std::size_t i : {2u, 3u}) {
        const int position = Position(text[i]);
        if (position < 1 || position > kDegreeBands)
            return false;
    }
    for (std::size_t i = 4; i < length; ++i)
        if (!IsDigit(text[i]))
            return false;
    const std::size_t latMinutesAt = 4 + length / 2 - 2;  // 6, 7, 8, 9 for lengths 8-14
    return Number(text, 4, 2) < 60 && Number(text, latMinutesAt, 2) < 60;
}

bool GeorefToLatLon(const std::string& Text, long double& Latitude, long double& Longitude)
{
    if (!IsValidGeoref(Text))
        return false;
    const std::string text = Upper(Text);
    const std::size_t length = text.size();
    const std::size_t decimals = (length - 8) / 2;
    const long double scale = decimals == 0 ? 1.0L : decimals == 1 ? 0.1L : decimals == 2 ? 0.01L : 0.001L;
    const long double lonMinutes =
        Number(text, 4, 2) + (decimals > 0 ? scale * Number(text, 6, decimals) : 0.0L);
    const std::size_t latAt = 6 + decimals;
    const long double latMinutes =
        Number(text, latAt, 2) + (decimals > 0 ? scale * Number(text, latAt + 2, decimals) : 0.0L);
    Longitude = 15.0L * Position(text[0]) - 195.0L + (Position(text[2]) - 1) + lonMinutes / 60.0L;
    Latitude = 15.0L * Position(text[1]) - 105.0L + (Position(text[3]) - 1) + latMinutes / 60.0L;
    return true;
}

} // namespace zx
