#include "core/geocentric_text.h"

#include <cstdio>

#include "core/fixed_decimal.h"
#include "core/geocentric.h"
#include "core/settings.h"

namespace zx {

namespace {

std::string FormatCoordinate(long double value, int decimals) {
    constexpr std::size_t kWidth = 15;
    std::string digits;
    if (WriteFixedDecimal(digits, value, decimals))
        return digits.size() < kWidth ? std::string(kWidth - digits.size(), ' ') + digits : digits;
    // Huge, tiny or non-finite values and unusual precisions: printf itself.
    char buffer[128];
    const int length = std::snprintf(buffer, sizeof buffer, "%15.*Lf", decimals, value);
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < sizeof buffer) return std::string(buffer, length);
    // Only a non-finite or absurd value or precision gets here.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%15.*Lf", decimals, value);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void FillResult(ArXYZ& result, const Ellipsoid& ellipsoid, const GeoToXyzBasis& basis, long double height) {
    long double x, y, z;
    GeoToXyz(ellipsoid, basis, x, y, z, height);
    const int decimals = settings.PlaneDecimals;
    result.X = x;
    result.Y = y;
    result.Z = z;
    result.XText = FormatCoordinate(x, decimals);
    result.YText = FormatCoordinate(y, decimals);
    result.ZText = FormatCoordinate(z, decimals);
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
    const GeoToXyzBasis basis = GeoToXyzBasisOf(*chosen, latitude, longitude);
    FillResult(atHeight, *chosen, basis, height);
    FillResult(atZero, *chosen, basis, 0.0L);
    return true;
}

} // namespace zx
