/*
 * Reads a point file in one of the program's own layouts and passes each line to the geographic
 * conversion. The first line picks the layout: a GRID header gives kind 3, and ZEMETRAX followed
 * by a digit from 0 to 3 gives that digit. CutOwnRecord then splits each later line into name,
 * latitude, longitude and height, by semicolons for kinds 0 to 2 and by tabs for kind 3.
 * ConvertGeographicRecord then takes each record with the datum chosen in the parameters.
 */
#include "batch/conversion_params.h"
#include "batch/geographic_readers.h"
#include "batch/text_lines.h"
#include "core/number_text.h"
#include "core/text_conversion.h"

#include <algorithm>

namespace zx {

namespace {

bool Number(std::string_view text, long double& value) { return TextToReal(text, value); }

// Fields of a semicolon line: count fields from the left, then the rest
// (without its final ";") as the height.
bool SemicolonFields(std::string_view line, std::size_t count, std::vector<std::string_view>& fields,
                     std::string_view& rest)
{
    std::string_view text = line;
    fields.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t semicolon = text.find(';');
        // A line with too few semicolons still gives count fields: the remaining text fills one
        // and the rest are empty, so callers may index up to count - 1 without checks. For
        // example, "P1;49.5" with count 3 gives "P1", "49.5", "" and an empty rest.
        if (semicolon == std::string_view::npos) {
            fields.push_back(text);
            text = {};
            continue;
        }
        fields.push_back(text.substr(0, semicolon));
        text.remove_prefix(semicolon + 1);
    }
    // For "P1;49.5;16.2;300;" and count 3, the fields are P1, 49.5 and 16.2, and the rest is 300.
    rest = text;
    if (!rest.empty() && rest.back() == ';')
        rest.remove_suffix(1);
    return true;
}

bool Degrees(std::string_view d, std::string_view m, std::string_view s, long double& value)
{
    long double dv = 0.0L, mv = 0.0L, sv = 0.0L;
    if (!Number(d, dv) || !Number(m, mv) || (!s.empty() && !Number(s, sv)))
        return false;
    // Minutes and seconds are fractions of a degree: 49, 12.345 and no seconds give 49 + 0.20575 =
    // 49.20575. An empty seconds field counts as 0.
    value = dv + mv / 60.0L + sv / 3600.0L;
    return true;
}

// "N49 12.345 E016 33.21": a skipped letter before each degree value.
bool GridPosition(std::string_view field, long double& lat, long double& lon)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // A run of blanks gives no empty parts, because a part is kept only when it has at least one
    // character.
    for (std::size_t i = 0; i <= field.size(); ++i) {
        if (i == field.size() || field[i] == ' ') {
            if (i > start)
                parts.push_back(field.substr(start, i - start));
            start = i + 1;
        }
    }
    // Exactly four parts are needed, and the first character of the first and third is cut off
    // before reading. So "N49 12.345 E016 33.21" gives 49.20575 and 16.5535.
    if (parts.size() != 4 || parts[0].size() < 2 || parts[2].size() < 2)
        return false;
    return Degrees(parts[0].substr(1), parts[1], {}, lat) && Degrees(parts[2].substr(1), parts[3], {}, lon);
}

} // namespace

// GRID in any case at the start gives kind 3. Otherwise the line must be exactly ten characters:
// ZEMETRAX in any case, then any ninth character, then a digit from 0 to 3, so "ZEMETRAX 2" gives
// 2.
std::optional<int> CheckOwnFileHeader(std::string_view firstLine)
{
    if (UpperCaseCp1250(firstLine.substr(0, 4)) == "GRID")
        return 3;
    if (firstLine.size() == 10 && UpperCaseCp1250(firstLine.substr(0, 8)) == "ZEMETRAX" && firstLine[9] >= '0' &&
        firstLine[9] <= '3')
        return firstLine[9] - '0';
    return std::nullopt;
}

// LogText keeps the whole line whatever follows. In kinds 0 to 2 the first field is the name,
// taken untrimmed, and the rest after the coordinates is the height. Kind 0 reads degrees, minutes
// and seconds, kind 2 degrees and minutes, and kind 1 decimal degrees.
GeoRecord CutOwnRecord(std::string_view line, int kind)
{
    GeoRecord r;
    r.LogText = std::string(line);
    std::vector<std::string_view> f;
    f.reserve(8);  // one allocation a line, not one per field added
    std::string_view rest;
    switch (kind) {
    case 0:
        SemicolonFields(line, 7, f, rest);
        r.CoordinatesRead = Degrees(f[1], f[2], f[3], r.Latitude) && Degrees(f[4], f[5], f[6], r.Longitude);
        break;
    case 1:
        SemicolonFields(line, 3, f, rest);
        r.CoordinatesRead = Number(f[1], r.Latitude) && Number(f[2], r.Longitude);
        break;
    case 2:
        SemicolonFields(line, 5, f, rest);
        r.CoordinatesRead = Degrees(f[1], f[2], {}, r.Latitude) && Degrees(f[3], f[4], {}, r.Longitude);
        break;
    // Kind 3 splits on tabs: field 1 is the trimmed name, field 4 the lettered position, and field
    // 5 up to its first blank the height. A line with fewer than five fields comes back with
    // nothing read.
    default: {
        f.clear();
        std::size_t start = 0;
        for (std::size_t i = 0; i <= line.size(); ++i) {
            if (i == line.size() || line[i] == '\t') {
                f.push_back(line.substr(start, i - start));
                start = i + 1;
            }
        }
        if (f.size() < 5)
            return r;
        r.Name = TrimBlanks(f[1]);
        r.CoordinatesRead = GridPosition(f[4], r.Latitude, r.Longitude);
        if (f.size() > 5)
            r.HeightRead = Number(f[5].substr(0, f[5].find(' ')), r.Height);
        return r;
    }
    }
    r.Name = std::string(f[0]);
    r.HeightRead = Number(rest, r.Height);
    return r;
}

void ConvertOwnPointFile(BatchFrame& frame)
{
    const std::vector<std::string_view> lines = SplitLines(frame.InputText());
    const std::optional<int> kind = lines.empty() ? std::nullopt : CheckOwnFileHeader(lines[0]);
    if (!kind) {
        frame.Refuse("Vstupní soubor není ve formátu ZEMETRAX");
        return;
    }
    // Only geographic system 3 is read as datum 3; every other setting reads the file as datum 1.
    const int datum = conversionParams.FileInputGeoSystem == 3 ? 3 : 1;
    frame.Begin(datum);
    // Kind 3 skips the first five lines; the other kinds skip only the header line.
    const std::size_t first = *kind == 3 ? 5 : 1;
    for (std::size_t i = first; i < lines.size(); ++i)
        ConvertGeographicRecord(frame, CutOwnRecord(lines[i], *kind), datum, conversionParams.FileInputHeightIsBpv);
}

} // namespace zx
