#include "core/mgrs.h"

#include "core/mgrs_grid.h"
#include "core/rounding.h"

#include <cmath>

namespace zx {
namespace {

constexpr long double kSquare = 100000.0L;
constexpr long double kRowCycle = 2000000.0L;
constexpr std::array<long double, 6> kPowersOfTen{1.0L, 10.0L, 100.0L, 1000.0L, 10000.0L, 100000.0L};

constexpr int Letter(char c) { return c - 'A'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Non-negative remainder, so that southern northings without a false
// northing letter their rows as those with it do (10000 km is five cycles).
long double Modulo(long double value, long double cycle)
{
    const long double r = std::fmod(value, cycle);
    return r < 0.0L ? r + cycle : r;
}

} // namespace

bool BuildMgrsString(int Zone, const MgrsLetters& Letters, int Precision, long double Easting,
                     long double Northing, std::string& Text)
{
    Text.clear();
    if (Precision < 0 || Precision > 5 || !std::isfinite(Easting) || !std::isfinite(Northing))
        return false;
    for (int letter : Letters)
        if (letter < 0 || letter > 25)
            return false;
    std::string text = Zone == 0 ? "  " : std::to_string(Zone);
    for (int letter : Letters)
        text += static_cast<char>('A' + letter);
    if (Precision > 0) {
        const long double divisor = kPowersOfTen[static_cast<std::size_t>(5 - Precision)];
        for (long double value : {Easting, Northing}) {
            long double v = Modulo(value, kSquare);
            if (v >= 99999.5L)
                v = 99999.0L;
            // Below 10^Precision, so exactly Precision digits with leading zeros.
            auto units = static_cast<long long>(std::floor(v / divisor));
            std::string digits(static_cast<std::size_t>(Precision), '0');
            for (int k = Precision - 1; k >= 0 && units > 0; --k, units /= 10)
                digits[static_cast<std::size_t>(k)] = static_cast<char>('0' + units % 10);
            text += digits;
        }
    }
    Text = text;
    return true;
}

bool UtmToMgrs(int Zone, int Precision, bool RoundEasting, long double Latitude, long double Easting,
               long double Northing, std::string& Text)
{
    Text.clear();
    if (Precision < 0 || Precision > 5 || !std::isfinite(Latitude) || !std::isfinite(Easting) ||
        !std::isfinite(Northing))
        return false;
    const long double divisor = kPowersOfTen[static_cast<std::size_t>(5 - Precision)];

    // Lift any fraction of a millimetre to the next millimetre (the +0.5
    // before rounding), then truncate to the precision; the northing is taken
    // relative to 5000 km to keep its millimetres exact.
    if (RoundEasting)
        Easting = RoundHalfEven(Easting * 1000.0L + 0.5L) / 1000.0L;
    Northing = 5000000.0L + RoundHalfEven((Northing - 5000000.0L) * 1000.0L + 0.5L) / 1000.0L;
    Easting = std::floor(Easting / divisor) * divisor;
    Northing = std::floor(Northing / divisor) * divisor;
    if (Latitude <= 0.0L && Northing == 10000000.0L) {
        Latitude = 0.0L;
        Northing = 0.0L;
    }

    int band = 0;
    if (!MgrsLatitudeBand(band, Latitude))
        return false;
    int firstColumn = 0, lastColumn = 0;
    long double rowOffset = 0.0L;
    MgrsGridValues(Zone, firstColumn, lastColumn, rowOffset);

    long double g = Modulo(Northing, kRowCycle) - rowOffset;
    if (g < 0.0L)
        g += kRowCycle;
    int row = static_cast<int>(g / kSquare);
    if (row > Letter('H'))
        ++row;  // no I
    if (row > Letter('N'))
        ++row;  // no O

    long double e = Easting;
    if (band == Letter('V') && Zone == 31 && e == 500000.0L)
        e = 499999.0L;
    if (e < kSquare || e >= 9.0L * kSquare)
        return false;
    int column = firstColumn + static_cast<int>(e / kSquare) - 1;
    if (firstColumn == Letter('J') && column > Letter('N'))
        ++column;  // no O
    return BuildMgrsString(Zone, {band, column, row}, Precision, Easting, Northing, Text);
}

bool ParseMgrsString(const std::string& Text, int& Zone, MgrsLetters& Letters, long double& Easting,
                     long double& Northing, int& Precision)
{
    std::size_t i = 0;
    while (i < Text.size() && Text[i] == ' ')
        ++i;
    int zone = 0;
    const std::size_t zoneStart = i;
    for (; i < Text.size() && IsDigit(Text[i]); ++i)
        zone = zone * 10 + (Text[i] - '0');
    if (i - zoneStart > 2)
        return false;
    MgrsLetters letters{};
    for (int& letter : letters) {
        if (i >= Text.size() || Text[i] < 'A' || Text[i] > 'Z')
            return false;
        letter = Letter(Text[i++]);
    }
    const std::size_t digitsStart = i;
    while (i < Text.size() && IsDigit(Text[i]))
        ++i;
    const std::size_t count = i - digitsStart;
    while (i < Text.size() && Text[i] == ' ')
        ++i;
    if (i != Text.size() || count % 2 != 0 || count > 10)
        return false;
    const int precision = static_cast<int>(count / 2);
    const long double scale = kPowersOfTen[static_cast<std::size_t>(5 - precision)];
    long long easting = 0, northing = 0;
    for (std::size_t k = 0; k < count / 2; ++k) {
        easting = easting * 10 + (Text[digitsStart + k] - '0');
        northing = northing * 10 + (Text[digitsStart + count / 2 + k] - '0');
    }
    Zone = zone;
    Letters = letters;
    Easting = static_cast<long double>(easting) * scale;
    Northing = static_cast<long double>(northing) * scale;
    Precision = precision;
    return true;
}

bool MgrsToUtm(const std::string& Text, int& Zone, char& Hemisphere, long double& Easting, long double& Northing)
{
    int zone = 0, precision = 0;
    MgrsLetters letters{};
    long double easting = 0.0L, northing = 0.0L, minNorthing = 0.0L;
    if (!ParseMgrsString(Text, zone, letters, easting, northing, precision))
        return false;
    const int band = letters[0], column = letters[1], row = letters[2];
    if (!MgrsBandMinNorthing(band, minNorthing))
        return false;

    int firstColumn = 0, lastColumn = 0;
    long double rowOffset = 0.0L;
    MgrsGridValues(zone, firstColumn, lastColumn, rowOffset);
    long double r = row * kSquare + rowOffset;
    long double c = (column - firstColumn + 1) * kSquare;
    if (firstColumn == Letter('J') && column > Letter('O'))
        c -= kSquare;
    if (row > Letter('O'))
        r -= kSquare;
    if (row > Letter('I'))
        r -= kSquare;
    if (r >= kRowCycle)
        r -= kRowCycle;

    // The row repeats every 2000 km; take the repetition nearest the band's
    // southern edge.
    const long double d = r - Modulo(minNorthing, kRowCycle);
    long double rowNorthing = minNorthing + d;
    if (d < 0.0L && d + kRowCycle <= std::fabs(d))
        rowNorthing += kRowCycle;

    Zone = zone;
    Hemisphere = band < Letter('N') ? 'S' : 'N';
    Easting = easting + c;
    Northing = northing + rowNorthing;
    return true;
}

} // namespace zx
