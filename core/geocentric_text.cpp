#include "core/geocentric_text.h"

#include <cstdio>

#include "core/geocentric.h"
#include "core/settings.h"

namespace zx {

namespace {

std::string FormatCoordinate(long double value, int decimals) {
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

} // namespace

bool GeoToXyzText(int ellipsoid, ArXYZ& result, long double latitude, long double longitude, long double height) {
    const Ellipsoid* chosen = GeocentricOutputEllipsoid(ellipsoid);
    if (chosen == nullptr) return false;
    long double x, y, z;
    GeoToXyz(*chosen, x, y, z, latitude, longitude, height);
    const int decimals = settings.PlaneDecimals;
    result.X = x;
    result.Y = y;
    result.Z = z;
    result.XText = FormatCoordinate(x, decimals);
    result.YText = FormatCoordinate(y, decimals);
    result.ZText = FormatCoordinate(z, decimals);
    return true;
}

} // namespace zx
