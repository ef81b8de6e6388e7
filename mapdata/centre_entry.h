#pragma once

// The display centre typed by the user: S-JTSK Y and X, or WGS84 latitude and
// longitude in one of three angle formats, checked against the area of the
// republic.  Field texts use "." as the decimal separator.

#include <array>
#include <string>

namespace zx {

enum class AngleFormat { Dms = 1, Dm = 2, Decimal = 3 };

// Latitude degrees, minutes, seconds, then longitude degrees, minutes,
// seconds; the formats without minutes or seconds leave them unused.
using AngleFields = std::array<std::string, 6>;

inline constexpr const char* kCentreBadValues = "Chybné nebo chybějící hodnoty";
inline constexpr const char* kCentreOutOfRange = "Hodnoty mimo povolený rozsah";

// Nullptr and x, y set when the S-JTSK pair is accepted; else the message.
const char* ReadJtskCentre(const std::string& yText, const std::string& xText, long double& x, long double& y);
// Nullptr and latitude, longitude (degrees) set when accepted; else the message.
const char* ReadWgsCentre(AngleFormat format, const AngleFields& fields, long double& latitude,
                          long double& longitude);
// The S-JTSK point of an accepted WGS84 centre (through ETRS89 at 450 m).
void WgsCentreToJtsk(long double latitude, long double longitude, long double& x, long double& y);

// Leaving a format: an empty minutes or seconds field beside filled degrees
// becomes "0".
void FillEmptyAngleParts(AngleFormat format, AngleFields& fields);
// The fields of the new format written from those of the old one; false
// (fields of the new format unchanged) when an old field is not a number.
bool ConvertAngleFields(AngleFormat from, const AngleFields& fromFields, AngleFormat to, AngleFields& toFields);

} // namespace zx
