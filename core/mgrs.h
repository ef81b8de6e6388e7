#pragma once

#include <array>
#include <string>

namespace zx {

// Band, column and row letters as numbers 0-25 (A = 0).
using MgrsLetters = std::array<int, 3>;

// MGRS text of a UTM position (WGS84) at Precision 0 (the 100 km square
// alone) to 5 (1 m digits).  Latitude is in radians and chooses the band.
// With RoundEasting the easting is lifted to the next whole millimetre before
// the truncation to the precision, as the northing always is; a position
// entered as MGRS passes false, its easting already whole metres.  Southern
// northings may come with or without the 10000 km false northing.  Returns
// false, with an empty Text, outside the band table (south of 80.5° S, from
// 84.5° N), for a precision outside 0-5, for an easting outside the zone's
// eight columns (below 100 km or from 900 km) and for input that is not finite.
bool UtmToMgrs(int Zone, int Precision, bool RoundEasting, long double Latitude, long double Easting,
               long double Northing, std::string& Text);

// The texts of every precision at once, Texts[p] as UtmToMgrs writes it for
// precision p (an empty text where it returns false).  The results show all
// six for every point; they share the lift, the band and the zone's letters.
constexpr int kMgrsPrecisions = 6;
using MgrsTextsByPrecision = std::array<std::string, kMgrsPrecisions>;
void UtmToMgrsTexts(int Zone, bool RoundEasting, long double Latitude, long double Easting, long double Northing,
                    MgrsTextsByPrecision& Texts);

// Reads an MGRS text back: zone, hemisphere ('N' or 'S') and the UTM easting
// and northing (northern hemisphere without false northing, southern with
// 10000 km) of the square's south-west corner plus the typed digits.  Letters
// I and O and zones outside 1-60 are not rejected here; the input entry
// admits only the territory's squares.  Returns false, with the outputs
// untouched, when the text is not zone digits, three capital letters and an
// even number of at most ten digits, or the band letter names no band.
bool MgrsToUtm(const std::string& Text, int& Zone, char& Hemisphere, long double& Easting, long double& Northing);

// Zone (without leading zero, two blanks for zone 0), the three letters and
// Precision digits each of the easting and northing within their 100 km
// square.  False, with an empty Text, for a letter outside A-Z, a precision
// outside 0-5 or values that are not finite.
bool BuildMgrsString(int Zone, const MgrsLetters& Letters, int Precision, long double Easting,
                     long double Northing, std::string& Text);

// Splits an MGRS text: leading blanks, a zone of one or two digits (none
// gives zone 0), exactly three capital letters, then an even run of at most
// ten digits whose halves are the easting and northing in metres within the
// square; trailing blanks allowed.  False for any other text.
bool ParseMgrsString(const std::string& Text, int& Zone, MgrsLetters& Letters, long double& Easting,
                     long double& Northing, int& Precision);

} // namespace zx
