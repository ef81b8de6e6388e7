/*
 * Parses and checks a display centre typed either as S-JTSK Y and X or as WGS84 latitude and
 * longitude. The WGS84 values come in degrees-minutes-seconds, degrees-minutes or decimal degrees,
 * held in six text fields. The readers return nullptr on success or one of two message texts, and
 * they set their outputs only when the values are accepted. When the user switches format,
 * FillEmptyAngleParts and ConvertAngleFields rewrite the fields in the new format. An accepted
 * WGS84 centre is turned into S-JTSK at a fixed height.
 */
#include "mapdata/centre_entry.h"

#include "core/angle_text.h"
#include "core/c_format.h"
#include "core/number_text.h"
#include "core/wgs84_to_jtsk.h"

#include <cmath>
#include <cstdio>

namespace zx {

namespace {

constexpr long double kCentreHeight = 450.0L;

// A field read as a number; false when empty or not a number.
bool ReadField(const std::string& text, long double& value)
{
    return TextToReal(text, value);
}

// The number of fields per angle: 3 for Dms, 2 for Dm and 1 for Decimal.
int FieldCount(AngleFormat format) { return format == AngleFormat::Dms ? 3 : format == AngleFormat::Dm ? 2 : 1; }

// One angle from its fields at [first, first + count).
bool ReadAngle(AngleFormat format, const AngleFields& fields, std::size_t first, long double& angle)
{
    // Parts the format does not read stay 0, so one sum serves all three formats. For example, 49,
    // 30, 36 gives 49 + 0.5 + 0.01 = 49.51.
    long double parts[3] = {0.0L, 0.0L, 0.0L};
    for (int i = 0; i < FieldCount(format); ++i) {
        if (!ReadField(fields[first + static_cast<std::size_t>(i)], parts[i]))
            return false;
    }
    angle = parts[0] + parts[1] / 60.0L + parts[2] / 3600.0L;
    return true;
}

// The shortest decimal form of up to 15 significant digits.
std::string Shortest(long double value)
{
    return FormatInC("%.15Lg", value);
}

void WriteAngle(AngleFormat format, long double angle, AngleFields& fields, std::size_t first)
{
    char text[40];
    switch (format) {
    case AngleFormat::Dms: {
        long double d = 0.0L, m = 0.0L, s = 0.0L;
        DegToDmsValues(d, m, s, angle, 3);
        // Degrees and minutes are printed as whole numbers, degrees at width 2 and minutes
        // zero-padded to 2. Seconds get three decimals at width 6, so 5.5 s becomes "05.500".
        std::snprintf(text, sizeof text, "%2d", static_cast<int>(d));
        fields[first] = text;
        std::snprintf(text, sizeof text, "%02d", static_cast<int>(m));
        fields[first + 1] = text;
        fields[first + 2] = FormatInC("%06.3Lf", s);
        break;
    }
    case AngleFormat::Dm: {
        // Degrees are truncated toward zero and the remainder goes to minutes. For example, 49.5
        // gives "49" and "30".
        const long double d = std::trunc(angle);
        std::snprintf(text, sizeof text, "%2d", static_cast<int>(d));
        fields[first] = text;
        fields[first + 1] = Shortest((angle - d) * 60.0L);
        break;
    }
    // Decimal writes only the first field of the angle; the other two fields of toFields keep
    // their old text.
    case AngleFormat::Decimal:
        fields[first] = Shortest(angle);
        break;
    }
}

// Both ends are inclusive.
bool Within(long double v, long double low, long double high) { return v >= low && v <= high; }

} // namespace

const char* ReadJtskCentre(const std::string& yText, const std::string& xText, long double& x, long double& y)
{
    long double yy = 0.0L, xx = 0.0L;
    // A bad number in either field gives kCentreBadValues, which is checked before the range.
    if (!ReadField(yText, yy) || !ReadField(xText, xx))
        return kCentreBadValues;
    if (!Within(yy, 400000.0L, 950000.0L) || !Within(xx, 900000.0L, 1300000.0L))
        return kCentreOutOfRange;
    x = xx;
    y = yy;
    return nullptr;
}

const char* ReadWgsCentre(AngleFormat format, const AngleFields& fields, long double& latitude, long double& longitude)
{
    long double lat = 0.0L, lon = 0.0L;
    // Latitude is read from fields 0..2 and longitude from 3..5.
    if (!ReadAngle(format, fields, 0, lat) || !ReadAngle(format, fields, 3, lon))
        return kCentreBadValues;
    // The accepted box is latitude 48.5 to 51.2 and longitude 12 to 19 degrees, ends included.
    if (!Within(lat, 48.5L, 51.2L) || !Within(lon, 12.0L, 19.0L))
        return kCentreOutOfRange;
    latitude = lat;
    longitude = lon;
    return nullptr;
}

void WgsCentreToJtsk(long double latitude, long double longitude, long double& x, long double& y)
{
    const Wgs84OnJtsk p = Wgs84ToJtsk(latitude, longitude, kCentreHeight);
    x = p.x;
    y = p.y;
}

void FillEmptyAngleParts(AngleFormat format, AngleFields& fields)
{
    const int n = FieldCount(format);
    // Each angle is skipped when its degrees field is empty, so an untouched angle stays blank.
    for (std::size_t first : {std::size_t{0}, std::size_t{3}}) {
        if (fields[first].empty())
            continue;
        for (int i = 1; i < n; ++i) {
            std::string& part = fields[first + static_cast<std::size_t>(i)];
            // A part made only of spaces counts as empty, so the following ConvertAngleFields
            // reads it as 0 rather than failing.
            if (part.find_first_not_of(' ') == std::string::npos)
                part = "0";
        }
    }
}

bool ConvertAngleFields(AngleFormat from, const AngleFields& fromFields, AngleFormat to, AngleFields& toFields)
{
    long double lat = 0.0L, lon = 0.0L;
    // Both angles are read before anything is written, so a failure leaves toFields exactly as it
    // was.
    if (!ReadAngle(from, fromFields, 0, lat) || !ReadAngle(from, fromFields, 3, lon))
        return false;
    WriteAngle(to, lat, toFields, 0);
    WriteAngle(to, lon, toFields, 3);
    return true;
}

} // namespace zx
