#pragma once

namespace zx {

// Letters of the Military Grid Reference System are carried as numbers
// 0-25 (A = 0 ... Z = 25).  Lettering is the standard WGS84 (AA) scheme.

// Column letters and row offset of the zone's set (zone mod 6, 0 read as 6):
// sets 1 and 4 A-H, 2 and 5 J-R, 3 and 6 S-Z; rows of even sets start
// 1500000 m later, so that they are lettered from F at the equator.
void MgrsGridValues(int Zone, int& FirstColumn, int& LastColumn, long double& RowOffset);

// Latitude band letter of a latitude in radians: C from 80.5° S up to X,
// which runs from 72° to 84.5° N.  False outside the band table.
bool MgrsLatitudeBand(int& Band, long double Latitude);

// The smallest UTM northing of a band (southern bands with the 10000 km false
// northing).  False for a letter that names no band.
bool MgrsBandMinNorthing(int Band, long double& MinNorthing);

} // namespace zx
