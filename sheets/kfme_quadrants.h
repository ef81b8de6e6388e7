#pragma once

// The central European mapping grid ("Kvadrant mapovací sítě"): base fields of
// 10′ of longitude by 6′ of latitude from 5°50′ E and 55°54′ N, each divided
// into quadrants and twice more into four, and a quadrant also into 5 × 5
// cells.  The grid lies on the geographic coordinates of settings.KfmeDatum.

namespace zx {

// Names the field, quadrant and parts of the last converted point
// (conversion.KfmeText, conversion.KfmePartText) and fills the S-JTSK corners
// and centre of five cells with their latitude and longitude texts.  A point
// whose field row or column falls outside 1..99 (far from central Europe) gets
// empty texts and zero corners rather than a designation of the wrong form.
void ComputeKfmeQuadrants();

// The 5 × 5 cell of a quadrant holding a point east and south of the
// quadrant's north-west corner by the given degrees: column k and row m, each
// 0..4 from the north-west.  A point on the quadrant's east or south edge
// stays in the last column or row.
void KfmeQuadrantCell(int& k, int& m, long double eastOffset, long double southOffset);

// A grid corner (degrees in datum 1 Bessel, 2 Krasovsky, 3 WGS84, 4 GRS80) to
// S-JTSK X, Y in metres.  Code is always 0 and the answer always true.
bool KfmeCornerToJtsk(int datum, long double& X, long double& Y, int& code, long double latitude,
                      long double longitude);

} // namespace zx
