#pragma once

// The one text of each kind of value the program shows, prints and writes:
// the result fields of the main window, the printed protocol, the output
// files and the exports all format a value here, from its long double, so
// that they round it alike (half to even on its exact value).  Going through
// a double on the way would move a value that lies just beside a tie to the
// other side of it: 742544.85 kept as 742544.85000000000002 shows as
// 742544.9, but its double 742544.84999999997672 as 742544.8.  Widths and
// decimals are the caller's, as its field or file format has them; the
// defaults are those of the main window's fields.

#include <string>

namespace zx {

// Plane coordinates in metres.
std::string PlaneText(long double metres, int decimals, int width = 20);

// An angle in decimal degrees.
std::string DecimalDegreesText(long double degrees, int decimals, int width = 20);

// An angle in degrees and decimal minutes: "  49° 05.5000000'".  Seconds
// that would show as 60 with two decimals belong to the next minute.
std::string DegreesMinutesText(long double degrees, int decimals);

// Heights in metres, and the ellipsoidal heights and geoid values.
std::string HeightText(long double metres, int decimals = 3, int width = 8);

// A geoid or quasigeoid value; "?" for a point outside the model's grid,
// which the models report as a value above 100.
std::string GeoidText(long double metres);

// A reading on a map sheet in millimetres.
std::string MapReadingText(long double millimetres, int width = 8);

// An epoch in years.
std::string EpochText(long double years, int width = 8);

} // namespace zx
