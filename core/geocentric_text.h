#pragma once

// A geocentric result with its display texts.

#include "core/arxyz.h"

namespace zx {

// Ellipsoid by the geocentric output numbering (1 Bessel, 2 Krasovskij,
// 3 WGS84, 4 GRS80); φ, λ in radians, h in metres.  Texts are "%15.*f" with
// settings.PlaneDecimals of this moment.  Returns false and leaves the
// result untouched for any other ellipsoid number.
bool GeoToXyzText(int ellipsoid, ArXYZ& result, long double latitude, long double longitude, long double height);
// GeoToXyzText of one position at height h and at height 0.
bool GeoToXyzTexts(int ellipsoid, ArXYZ& atHeight, ArXYZ& atZero, long double latitude, long double longitude,
                   long double height);

} // namespace zx
