/*
 * Converts a geographic position to geocentric X, Y, Z on an ellipsoid chosen by its number and
 * fills an ArXYZ with the values and their texts. The position's sines, cosines and radius are
 * computed once; FillResult takes them to coordinates at one height and writes each text through
 * WriteCoordinate.
 */
#include "core/geocentric_text.h"

#include "core/c_format.h"
#include "core/fixed_decimal.h"
#include "core/geocentric.h"
#include "core/settings.h"

namespace zx {

namespace {

// "%15.*Lf" written into text in place of what it held, reusing its storage:
// the results refill 24 such texts for every point.
void WriteCoordinate(std::string& text, long double value, int decimals) {
    constexpr int kWidth = 15;
    // WriteFixedDecimal appends, so the old text goes first; clear keeps the storage for reuse.
    text.clear();
    if (WriteFixedDecimal(text, value, decimals, kWidth))
        return;
    // Huge, tiny or non-finite values and unusual precisions.
    text = FormatInC("%15.*Lf", decimals, value);
}

void FillResult(ArXYZ& result, const Ellipsoid& ellipsoid, const GeoToXyzBasis& basis, long double height) {
    long double x, y, z;
    GeoToXyz(ellipsoid, basis, x, y, z, height);
    // Read on each call, so a changed setting applies from the next point on.
    const int decimals = settings.PlaneDecimals;
    result.X = x;
    result.Y = y;
    result.Z = z;
    WriteCoordinate(result.XText, x, decimals);
    WriteCoordinate(result.YText, y, decimals);
    WriteCoordinate(result.ZText, z, decimals);
}

} // namespace

bool GeoToXyzText(int ellipsoid, ArXYZ& result, long double latitude, long double longitude, long double height) {
    const Ellipsoid* chosen = GeocentricOutputEllipsoid(ellipsoid);
    if (chosen == nullptr) return false;
    FillResult(result, *chosen, GeoToXyzBasisOf(*chosen, latitude, longitude), height);
    return true;
}

bool GeoToXyzTexts(int ellipsoid, ArXYZ& atHeight, ArXYZ& atZero, long double latitude, long double longitude,
                   long double height) {
    const Ellipsoid* chosen = GeocentricOutputEllipsoid(ellipsoid);
    if (chosen == nullptr) return false;
    // One basis serves both heights, so the second result costs no sine or cosine.
    const GeoToXyzBasis basis = GeoToXyzBasisOf(*chosen, latitude, longitude);
    FillResult(atHeight, *chosen, basis, height);
    FillResult(atZero, *chosen, basis, 0.0L);
    return true;
}

} // namespace zx
