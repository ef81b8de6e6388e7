/*
 * Reads a G7T waypoint file into batch points. The header check looks for the WGS-84 datum line
 * among the second to fifth lines and takes the angle format from the line after it; records start
 * two lines after the datum line. Each "W" line is cut by fixed columns into a pending record. The
 * "cA" and "cC" lines that follow can replace its name and supply its height. The record is
 * converted when the next "W" line or the end of the file arrives.
 */
#include "batch/conversion_params.h"
#include "batch/geographic_readers.h"
#include "batch/text_lines.h"
#include "core/number_text.h"

namespace zx {

namespace {

constexpr std::string_view kWgs84Line = "D WGS-84";

int AngleFormatOf(std::string_view line)
{
    // DMS is tested before DMM. A format line naming neither, or a datum line with nothing after
    // it, leaves decimal degrees (3).
    if (line.find("DMS") != std::string_view::npos)
        return 1;
    if (line.find("DMM") != std::string_view::npos)
        return 2;
    return 3;
}

bool Field(std::string_view line, std::size_t first, std::size_t last, long double& value)
{
    return TextToReal(Columns(line, first, last), value);
}

// The text of a "cA"/"cC" line after its marker, up to the first "|".
std::string AfterMarker(std::string_view line)
{
    std::string_view text = line.substr(2);
    return TrimBlanks(text.substr(0, text.find('|')));
}

} // namespace

std::optional<G7tHeader> CheckG7tHeader(const std::vector<std::string_view>& lines)
{
    if (lines.empty())
        return std::nullopt;
    // The datum line is looked for among the four lines after the first; a
    // file that names no WGS84 datum there is refused, with or without "Version".
    for (std::size_t i = 1; i <= 4 && i < lines.size(); ++i) {
        if (lines[i] != kWgs84Line)
            continue;
        G7tHeader header;
        if (i + 1 < lines.size())
            header.AngleFormat = AngleFormatOf(lines[i + 1]);
        // When the datum line is the last line, this index lies past the end and the record loop
        // reads nothing.
        header.FirstRecordLine = i + 2;
        return header;
    }
    return std::nullopt;
}

GeoRecord CutG7tWaypoint(std::string_view line, int angleFormat)
{
    GeoRecord r;
    r.LogText = std::string(line);
    r.Name = TrimBlanks(Columns(line, 4, 19));
    long double d = 0.0L, m = 0.0L, s = 0.0L, ld = 0.0L, lm = 0.0L, ls = 0.0L;
    std::size_t descriptionColumn = 70;
    switch (angleFormat) {
    case 1:
        // Every field must parse, or CoordinatesRead is false. In DMS the description starts two
        // columns later.
        r.CoordinatesRead = Field(line, 21, 22, d) && Field(line, 24, 25, m) && Field(line, 27, 31, s) &&
                            Field(line, 34, 36, ld) && Field(line, 38, 39, lm) && Field(line, 41, 45, ls);
        descriptionColumn = 72;
        break;
    case 2:
        r.CoordinatesRead =
            Field(line, 21, 22, d) && Field(line, 24, 30, m) && Field(line, 33, 35, ld) && Field(line, 37, 43, lm);
        break;
    default: r.CoordinatesRead = Field(line, 21, 30, d) && Field(line, 33, 43, ld); break;
    }
    // Minutes and seconds that the shorter formats leave at 0 add nothing; 49, 30, 36 gives 49 +
    // 0.5 + 0.01 = 49.51.
    r.Latitude = d + m / 60.0L + s / 3600.0L;
    r.Longitude = ld + lm / 60.0L + ls / 3600.0L;
    if (line.size() >= descriptionColumn) {
        std::string_view text = line.substr(descriptionColumn - 1);
        const std::size_t caret = text.find('^');
        // The description runs to the first "^" or, without one, to at most 100 characters. A line
        // shorter than the description column has none.
        r.Description = TrimBlanks(caret != std::string_view::npos ? text.substr(0, caret) : text.substr(0, 100));
    }
    return r;
}

void ConvertG7tFile(BatchFrame& frame)
{
    const std::vector<std::string_view> lines = SplitLines(frame.InputText());
    const std::optional<G7tHeader> header = CheckG7tHeader(lines);
    if (!header) {
        frame.Refuse("Vstupní soubor není ve formátu G7T");
        return;
    }
    // Only the S-42 setting (3) keeps its datum; every other setting reads the file as WGS84 (1).
    const int datum = conversionParams.FileInputGeoSystem == 3 ? 3 : 1;
    frame.Begin(datum);
    GeoRecord pending;
    bool hasPending = false;
    auto flush = [&] {
        if (hasPending)
            ConvertGeographicRecord(frame, pending, datum, conversionParams.FileInputHeightIsBpv);
        hasPending = false;
    };
    // A "W" line's long name and height follow it on its "cA" and "cC" lines.
    for (std::size_t i = header->FirstRecordLine; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (!line.empty() && line[0] == 'W') {
            flush();
            pending = CutG7tWaypoint(line, header->AngleFormat);
            hasPending = true;
        } else if (hasPending && line.rfind("cA", 0) == 0) {
            const std::string name = AfterMarker(line);
            if (!name.empty())
                pending.Name = name;
        } else if (hasPending && line.rfind("cC", 0) == 0) {
            pending.HeightRead = TextToReal(AfterMarker(line), pending.Height);
        }
    }
    flush();
}

} // namespace zx
