#include "core/mgrs.h"

#include "core/mgrs_grid.h"
#include "core/rounding.h"

#include <charconv>
#include <cmath>

namespace zx {
namespace {

constexpr long double kSquare = 100000.0L;
constexpr long double kRowCycle = 2000000.0L;
constexpr std::array<long double, 6> kPowersOfTen{1.0L, 10.0L, 100.0L, 1000.0L, 10000.0L, 100000.0L};
constexpr long long kSquareMetres = 100000;
constexpr long long kRowCycleMetres = 2000000;
constexpr std::array<long long, 6> kPowersOfTenMetres{1, 10, 100, 1000, 10000, 100000};
// Whole metres below this read exactly into a 64-bit integer.
constexpr long double kWholeMetresLimit = 0x1p62L;

constexpr int Letter(char c) { return c - 'A'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Non-negative remainder, so that southern northings without a false
// northing letter their rows as those with it do (10000 km is five cycles).
long double Modulo(long double value, long double cycle)
{
    const long double r = std::fmod(value, cycle);
    return r < 0.0L ? r + cycle : r;
}

// Metres of a whole value within its 100 km square.  The remainder below is
// exact for whole metres, so they are those of the general way.
bool IsWholeMetres(long double value) { return std::rint(value) == value && std::fabs(value) < kWholeMetresLimit; }

long long MetresInCycle(long long metres, long long cycle)
{
    const long long r = metres % cycle;
    return r < 0 ? r + cycle : r;
}

// value within its 100 km square in units of the precision: below 10^Precision.
long long SquareUnits(long double value, int Precision)
{
    const auto scale = static_cast<std::size_t>(5 - Precision);
    if (IsWholeMetres(value))
        return MetresInCycle(std::llrint(value), kSquareMetres) / kPowersOfTenMetres[scale];
    long double v = Modulo(value, kSquare);
    if (v >= 99999.5L)
        v = 99999.0L;
    return static_cast<long long>(std::floor(v / kPowersOfTen[scale]));
}

// Zone (two blanks for zone 0), the three letters and the two numbers with
// Precision digits each, leading zeros included.
void WriteMgrsText(int Zone, const MgrsLetters& Letters, int Precision, long long eastingUnits,
                   long long northingUnits, std::string& Text)
{
    char buffer[32];
    char* next = buffer;
    if (Zone == 0) {
        *next++ = ' ';
        *next++ = ' ';
    } else {
        next = std::to_chars(next, buffer + 12, Zone).ptr;
    }
    for (int letter : Letters)
        *next++ = static_cast<char>('A' + letter);
    for (long long units : {eastingUnits, northingUnits}) {
        next += Precision;
        for (char* digit = next; digit != next - Precision; units /= 10)
            *--digit = static_cast<char>('0' + units % 10);
    }
    Text.assign(buffer, next);
}

// Letters and digits of a UTM position already truncated to the precision,
// in a band and a zone set already found.  Truncated values are whole
// metres, so rows, columns and digits go by integers, exactly as by reals.
bool MgrsOfTruncated(int Zone, int band, int firstColumn, long long rowOffset, int Precision, long double Easting,
                     long double Northing, std::string& Text)
{
    long double e = Easting;
    if (band == Letter('V') && Zone == 31 && e == 500000.0L)
        e = 499999.0L;
    if (e < kSquare || e >= 9.0L * kSquare)
        return false;
    const long long eastingMetres = std::llrint(Easting), columnMetres = std::llrint(e);
    // A northing too large for the integers (no UTM northing is) gives its
    // whole metres within the row cycle by the exact real remainder.
    const long long cycleMetres = IsWholeMetres(Northing) ? MetresInCycle(std::llrint(Northing), kRowCycleMetres)
                                                          : std::llrint(Modulo(Northing, kRowCycle));

    long long g = cycleMetres - rowOffset;
    if (g < 0)
        g += kRowCycleMetres;
    int row = static_cast<int>(g / kSquareMetres);
    if (row > Letter('H'))
        ++row;  // no I
    if (row > Letter('N'))
        ++row;  // no O
    int column = firstColumn + static_cast<int>(columnMetres / kSquareMetres) - 1;
    if (firstColumn == Letter('J') && column > Letter('N'))
        ++column;  // no O
    const long long unit = kPowersOfTenMetres[static_cast<std::size_t>(5 - Precision)];
    WriteMgrsText(Zone, {band, column, row}, Precision, eastingMetres % kSquareMetres / unit,
                  cycleMetres % kSquareMetres / unit, Text);
    return true;
}

// Lift any fraction of a millimetre to the next millimetre (the +0.5 before
// rounding); the northing is taken relative to 5000 km to keep its
// millimetres exact.
void LiftToMillimetres(bool RoundEasting, long double& Easting, long double& Northing)
{
    if (RoundEasting)
        Easting = RoundHalfEven(Easting * 1000.0L + 0.5L) / 1000.0L;
    Northing = 5000000.0L + RoundHalfEven((Northing - 5000000.0L) * 1000.0L + 0.5L) / 1000.0L;
}

long double TruncatedTo(long double value, long double divisor)
{
    return RoundDown(value / divisor) * divisor;
}

long long RowOffsetOf(int Zone, int& firstColumn)
{
    int lastColumn = 0;
    long double rowOffset = 0.0L;
    MgrsGridValues(Zone, firstColumn, lastColumn, rowOffset);
    return std::llrint(rowOffset);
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
    WriteMgrsText(Zone, Letters, Precision, SquareUnits(Easting, Precision), SquareUnits(Northing, Precision), Text);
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
    LiftToMillimetres(RoundEasting, Easting, Northing);
    Easting = TruncatedTo(Easting, divisor);
    Northing = TruncatedTo(Northing, divisor);
    if (Latitude <= 0.0L && Northing == 10000000.0L) {
        Latitude = 0.0L;
        Northing = 0.0L;
    }

    int band = 0;
    if (!MgrsLatitudeBand(band, Latitude))
        return false;
    int firstColumn = 0;
    const long long rowOffset = RowOffsetOf(Zone, firstColumn);
    return MgrsOfTruncated(Zone, band, firstColumn, rowOffset, Precision, Easting, Northing, Text);
}

void UtmToMgrsTexts(int Zone, bool RoundEasting, long double Latitude, long double Easting, long double Northing,
                    MgrsTextsByPrecision& Texts)
{
    // South of the equator a northing truncated to 10000 km moves to the
    // equator's band, which may differ between precisions: each on its own.
    if (!(Latitude > 0.0L)) {
        for (int p = 0; p < kMgrsPrecisions; ++p)
            UtmToMgrs(Zone, p, RoundEasting, Latitude, Easting, Northing, Texts[static_cast<std::size_t>(p)]);
        return;
    }
    int band = 0, firstColumn = 0;
    const bool served = std::isfinite(Latitude) && std::isfinite(Easting) && std::isfinite(Northing) &&
                        MgrsLatitudeBand(band, Latitude);
    const long long rowOffset = RowOffsetOf(Zone, firstColumn);
    LiftToMillimetres(RoundEasting, Easting, Northing);
    for (int p = 0; p < kMgrsPrecisions; ++p) {
        std::string& text = Texts[static_cast<std::size_t>(p)];
        const long double divisor = kPowersOfTen[static_cast<std::size_t>(5 - p)];
        if (!served || !MgrsOfTruncated(Zone, band, firstColumn, rowOffset, p, TruncatedTo(Easting, divisor),
                                        TruncatedTo(Northing, divisor), text))
            text.clear();
    }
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
