#pragma once

// Post-correction from identical points: near the points of the identical-
// point database, the residuals of the standard ETRS89 <-> S-JTSK
// transformation (catalogue minus transformed) are interpolated by inverse
// squared distance and added to a computed point.  Settings, limits and the
// database path come from zx::settings and zx::environment at each call.

#include "core/ident_bin.h"
#include "core/one_based_array.h"
#include "core/settings.h"

#include <array>
#include <cstdint>

namespace zx {

inline constexpr int kMaxReferencePoints = 500;

struct ReferencePoint {
    IdentBinRecord Record;
    long double Distance = 0.0L;  // from the searched point to the catalogue X, Y (m)
    bool operator==(const ReferencePoint&) const = default;
};

// Scratch of the last search.
struct PostCorrectionState {
    std::array<std::int32_t, kIdentBinBands> ReferenceBandIndex{};
    OneBasedArray<ReferencePoint, kMaxReferencePoints> ReferencePoints;
    int ReferencePointCount = 0;
    bool operator==(const PostCorrectionState&) const = default;
};

extern PostCorrectionState postCorrection;

// Bands lo..hi (0..111) whose records a search of radius R km at S-JTSK Y reads.
struct ReferenceBandWindow {
    int lo = 0;
    int hi = 0;

    bool CoversAllBands() const { return lo == 0 && hi == kIdentBinBands - 1; }
};
ReferenceBandWindow BandWindowFor(long double y, long double radiusKm);

// Fills postCorrection with the usable points within R km of S-JTSK X, Y that
// pass the quality limits, at most 500 (the nearest ones once more qualify).
// False, with no point, when the database cannot be read or its header names
// records the file does not hold.
bool SearchReferencePoints(long double x, long double y, long double radiusKm);

// ETRS89 degrees in and out.
void PostTransformGeo(long double& latitude, long double& longitude, long double latitude0, long double longitude0);
// S-JTSK metres in and out.  NoPostCorrCoords: the coordinates are corrected
// only inside the precision areas (the setting of that name by default).
void PostTransformJtsk(long double& x, long double& y, long double x0, long double y0,
                       bool NoPostCorrCoords = settings.NoPostCorrCoords);
// Shift = the correction of the quasigeoid height (m) at S-JTSK X, Y; 0 when off.
void PostTransformHeight(long double& shift, long double x, long double y);

// The areas in which the coordinate correction is always on, with wider limits.
bool InGeoPrecisionBox(long double latitude, long double longitude);
bool InJtskPrecisionBox(long double x, long double y);

} // namespace zx
