/*
 * Looks up MGRS lettering for a UTM zone or a latitude: the column letters and row offset of the
 * zone's set, the band letter of a latitude, and a band's smallest northing. Both band lookups
 * read kBands. MgrsLatitudeBand indexes it by 8° steps from 80° S, and MgrsBandMinNorthing
 * searches it by letter. No state is kept between calls.
 */
#include "core/mgrs_grid.h"

#include "core/ellipsoid.h"
#include "core/rounding.h"

#include <array>

namespace zx {
namespace {

struct BandRow {
    char letter;
    long double minNorthing;
};

// From south to north, 8° each except X (12.5°) and C (reaching 80.5° S).
constexpr std::array<BandRow, 20> kBands{{{'C', 1100000.0L}, {'D', 2000000.0L}, {'E', 2800000.0L},
                                          {'F', 3700000.0L}, {'G', 4600000.0L}, {'H', 5500000.0L},
                                          {'J', 6400000.0L}, {'K', 7300000.0L}, {'L', 8200000.0L},
                                          {'M', 9100000.0L}, {'N', 0.0L},       {'P', 800000.0L},
                                          {'Q', 1700000.0L}, {'R', 2600000.0L}, {'S', 3500000.0L},
                                          {'T', 4400000.0L}, {'U', 5300000.0L}, {'V', 6200000.0L},
                                          {'W', 7000000.0L}, {'X', 7900000.0L}}};

int LetterNumber(char letter) { return letter - 'A'; }

} // namespace

void MgrsGridValues(int Zone, int& FirstColumn, int& LastColumn, long double& RowOffset)
{
    // The double remainder keeps the set in 0..5 even for a negative zone. For example, zone 33
    // gives set 3 (columns S-Z, offset 0), and zone 34 gives set 4 (A-H, offset 1500000).
    int set = ((Zone % 6) + 6) % 6;
    if (set == 0)
        set = 6;
    switch (set) {
    case 1:
    case 4:
        FirstColumn = LetterNumber('A');
        LastColumn = LetterNumber('H');
        break;
    case 2:
    case 5:
        FirstColumn = LetterNumber('J');
        LastColumn = LetterNumber('R');
        break;
    default:
        FirstColumn = LetterNumber('S');
        LastColumn = LetterNumber('Z');
        break;
    }
    RowOffset = set % 2 == 0 ? 1500000.0L : 0.0L;
}

bool MgrsLatitudeBand(int& Band, long double Latitude)
{
    const long double degrees = Latitude * kRadToDeg;
    // X is tested first because the 8° indexing below would reach row 20, past the table, north of
    // 80°.
    if (degrees >= 72.0L && degrees < 84.5L) {
        Band = LetterNumber('X');
        return true;
    }
    if (degrees > -80.5L && degrees < 72.0L) {
        // The nudge keeps a latitude a rounding error below a band edge in the upper band.
        const long long row = TruncToInt((degrees + 80.0L) / 8.0L + 1e-12L);
        Band = LetterNumber(kBands[static_cast<std::size_t>(row)].letter);
        return true;
    }
    return false;
}

bool MgrsBandMinNorthing(int Band, long double& MinNorthing)
{
    // The search is linear. A, B, I, O, Y and Z appear in no row, so those letters give false.
    for (const BandRow& row : kBands) {
        if (LetterNumber(row.letter) == Band) {
            MinNorthing = row.minNorthing;
            return true;
        }
    }
    return false;
}

} // namespace zx
