/*
 * Reads GPX, OV2, OziExplorer waypoint and LOC files into FilePoint records with Windows-1250
 * texts, then judges and imports them. ReadPointFile loads the file up to the size limit, clears
 * content and picks the reader by format. It presets the not-of-format message that a false return
 * carries. Every reader appends to content.Points, and UsablePoint then filters those records for
 * NoUsablePointMessage and ImportFilePoints.
 */
#include "mapdata/point_files.h"

#include "batch/geographic_readers.h"
#include "batch/text_lines.h"
#include "batch/xml_encoding.h"
#include "core/file_name_text.h"
#include "core/number_text.h"
#include "core/text_conversion.h"
#include "core/text_encoding.h"
#include "core/text_trim.h"
#include "core/vincenty_distance.h"
#include "core/whole_file.h"
#include "mapdata/point_positions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ranges>

namespace zx {

namespace {

// Comments and descriptions are kept to this many characters.
constexpr std::size_t kTextLimit = 100;
constexpr long double kFootInMetres = 0.3048L;
// OziExplorer's altitude for "none".
constexpr long double kOziNoAltitude = -777.0L;

// The limit counts bytes, which in Windows-1250 are characters.
std::string Cut(std::string text)
{
    if (text.size() > kTextLimit)
        text.resize(kTextLimit);
    return text;
}

// Only ASCII letters change, so ".gpx" and ".Gpx" both become ".GPX" and other bytes are kept.
std::string Upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The first two lines of a text (either line end).
std::string FirstTwoLines(std::string_view text)
{
    // Only the first 4096 bytes are split, so a large file is not split whole just to check its
    // header. The lines are rejoined with "\n" whatever their original ending.
    const std::vector<std::string_view> lines = SplitLines(text.substr(0, 4096));
    std::string two;
    for (std::size_t i = 0; i < 2 && i < lines.size(); ++i)
        two += std::string(lines[i]) + "\n";
    return two;
}

// The quoted value of attribute name in a start tag (double or single quotes).
bool AttributeValue(std::string_view tag, std::string_view name, std::string& value)
{
    // A match counts only at the start of the tag or after whitespace, and only when blanks and
    // '=' follow. So "lat" inside "flat" or "latitude" is passed over, and the search continues.
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at > 0 && tag[at - 1] != ' ' && tag[at - 1] != '\t' && tag[at - 1] != '\n' && tag[at - 1] != '\r')
            continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t'))
            ++i;
        if (i >= tag.size() || tag[i] != '=')
            continue;
        ++i;
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t'))
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\''))
            continue;
        // The value ends at the same quote it began with. A missing closing quote ends the search
        // with false at once.
        const std::size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos)
            return false;
        value = std::string(tag.substr(i + 1, end - i - 1));
        return true;
    }
    return false;
}

// Little-endian 32-bit read; the caller must ensure at + 3 lies inside b.
std::uint32_t U32(std::string_view b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::int32_t I32(std::string_view b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }

// The field is trimmed, then every byte of value 209 is replaced by a comma.
std::string OziText(std::string_view field)
{
    std::string s = TrimBlanks(field);
    for (char& c : s)
        if (static_cast<unsigned char>(c) == 209)
            c = ',';
    return s;
}

} // namespace

PointFileFormat PointFileFormatOf(const std::filesystem::path& file)
{
    // ".SHP" and anything not listed are recognised, but ReadPointFile reads nothing from them.
    const std::string ext = Upper(file.extension().string());
    if (ext == ".GPX")
        return PointFileFormat::Gpx;
    if (ext == ".OV2")
        return PointFileFormat::Ov2;
    if (ext == ".WPT")
        return PointFileFormat::OziWpt;
    if (ext == ".LOC")
        return PointFileFormat::Loc;
    if (ext == ".SHP")
        return PointFileFormat::Shp;
    return PointFileFormat::Other;
}

bool ReadLocPoints(std::string_view text, PointFileContent& content)
{
    // The format test is only that "loc" (lower case) appears in the first two lines.
    const std::string head = FirstTwoLines(text);
    if (head.find("loc") == std::string::npos)
        return false;
    // The code page comes from the XML text. Names go through XmlTextToCp1250, while CDATA text is
    // converted by code page alone.
    const DbfCodePage page = XmlTextCodePage(text);
    const auto convert = [page](std::string_view raw) { return XmlTextToCp1250(raw, page); };
    // Everything after "</loc>" is ignored; without it the whole text is searched.
    text = text.substr(0, text.find("</loc>"));
    std::size_t pos = 0;
    while ((pos = text.find("<waypoint>", pos)) != std::string_view::npos) {
        // 10 is the length of "<waypoint>" and 11 that of "</waypoint>". A waypoint without its
        // closing tag runs to the end and ends the loop.
        const std::size_t from = pos + 10;
        const std::size_t end = text.find("</waypoint>", from);
        const std::string_view body = text.substr(from, end == std::string_view::npos ? text.size() - from : end - from);
        pos = end == std::string_view::npos ? text.size() : end + 11;
        FilePoint p;
        const std::size_t name = body.find("<name");
        if (name != std::string_view::npos) {
            const std::size_t tagEnd = body.find('>', name);
            const std::string_view tag = body.substr(name, tagEnd == std::string_view::npos ? body.size() - name : tagEnd - name);
            std::string id;
            if (AttributeValue(tag, "id", id))
                p.Name = convert(id);
            // The CDATA description is looked for anywhere in the waypoint after the name tag.
            const std::size_t cdata = body.find("![CDATA[", name);
            if (cdata != std::string_view::npos) {
                const std::size_t close = body.find("]]>", cdata + 8);
                // Character data: no references to resolve.
                if (close != std::string_view::npos)
                    p.Description = Cut(DbfTextToCp1250(page, body.substr(cdata + 8, close - cdata - 8)));
            }
        }
        const std::size_t coord = body.find("<coord");
        if (coord != std::string_view::npos) {
            const std::size_t tagEnd = body.find('>', coord);
            const std::string_view tag = body.substr(coord, tagEnd == std::string_view::npos ? body.size() - coord : tagEnd - coord);
            std::string lat, lon;
            // Both attributes must be present and parse; otherwise the point stays without
            // coordinates.
            p.CoordinatesRead = AttributeValue(tag, "lat", lat) && AttributeValue(tag, "lon", lon) &&
                                TextToReal(lat, p.Latitude) && TextToReal(lon, p.Longitude);
        }
        // Every waypoint is kept, with or without coordinates, for the usability check later.
        content.Points.push_back(std::move(p));
    }
    return true;
}

namespace {

// The records of an OV2 file, texts as they stand.
void CutOv2Records(std::string_view b, PointFileContent& content)
{
    std::size_t pos = 0;
    // Sets Damage and stops parsing, so the points already pushed are kept.
    const auto damaged = [&content](const char* what) {
        content.Damage = std::string("Soubor OV2 je poškozen (") + what + "); načteny jsou body před poškozeným záznamem.";
    };
    while (pos < b.size()) {
        const unsigned type = static_cast<unsigned char>(b[pos]);
        // A type 1 record has a fixed size of 21 bytes and is skipped without reading.
        if (type == 1) {
            if (b.size() - pos < 21)
                return damaged("zkrácený záznam");
            pos += 21;
            continue;
        }
        if (type > 3)
            return damaged("neznámý typ záznamu");
        if (b.size() - pos < 5)
            return damaged("zkrácený záznam");
        const std::uint32_t length = U32(b, pos + 1);
        // The length covers the whole record, type byte included. The minimum is 5 for the type
        // and length alone. Type 2 needs 14 for the type, length, two coordinates and one text
        // terminator, and type 3 needs 15 for a second terminator. A length running past the data
        // counts as damage.
        const std::size_t least = type == 0 ? 5 : type == 2 ? 14 : 15;
        if (length < least || length > b.size() - pos)
            return damaged("chybná délka záznamu");
        const std::string_view record = b.substr(pos, length);
        pos += length;
        // Type 0 records carry no point and are stepped over.
        if (type == 0)
            continue;
        FilePoint p;
        // Longitude comes first, in hundred-thousandths of a degree: 1442100 becomes 14.421.
        p.Longitude = I32(record, 5) / 100000.0L;
        p.Latitude = I32(record, 9) / 100000.0L;
        p.CoordinatesRead = true;
        const std::string_view texts = record.substr(13);
        const std::size_t nameEnd = texts.find('\0');
        if (nameEnd == std::string_view::npos)
            return damaged("text bez ukončení");
        p.Name = std::string(texts.substr(0, nameEnd));
        // A type 3 record has a second zero-terminated text, the description.
        if (type == 3) {
            const std::size_t descEnd = texts.find('\0', nameEnd + 1);
            if (descEnd == std::string_view::npos)
                return damaged("text bez ukončení");
            p.Description = std::string(texts.substr(nameEnd + 1, descEnd - nameEnd - 1));
        }
        content.Points.push_back(std::move(p));
    }
}

} // namespace

// The texts are in the code page of the device or tool that wrote the file,
// or UTF-8; the texts of the whole file tell which.
void ReadOv2Points(std::string_view b, PointFileContent& content)
{
    // Only the records this call appends are converted, even if content already held points.
    const auto first = static_cast<std::ptrdiff_t>(content.Points.size());
    CutOv2Records(b, content);
    const auto read = std::ranges::subrange(content.Points.begin() + first, content.Points.end());
    std::string all;
    for (const FilePoint& p : read)
        all += p.Name + '\n' + p.Description + '\n';
    // The choice is made once for the whole file. If all its texts are valid UTF-8 they are
    // converted; otherwise every text is kept as its bytes stand.
    const bool utf8 = IsUtf8Text(all);
    for (FilePoint& p : read) {
        if (utf8) {
            p.Name = Utf8ToCp1250(p.Name);
            p.Description = Utf8ToCp1250(p.Description);
        }
        // Cut after the conversion, so the limit applies to Windows-1250 bytes.
        p.Description = Cut(std::move(p.Description));
    }
}

bool ReadOziWptPoints(std::string_view bytes, PointFileContent& content)
{
    // OziExplorer writes the system's code page; gpsbabel and newer tools may write UTF-8.
    const std::string text = TextInputToCp1250(bytes);
    const std::vector<std::string_view> lines = SplitLines(text);
    // The first line must carry the format's title; the first four lines are the header, and data
    // starts at the fifth.
    if (lines.empty() || lines[0].find("OziExplorer Waypoint File") == std::string_view::npos)
        return false;
    for (std::size_t i = 4; i < lines.size(); ++i) {
        if (TrimBlanks(lines[i]).empty())
            continue;
        std::vector<std::string_view> fields;
        std::string_view rest = lines[i];
        // Splits at every comma, so "a,,b" gives three fields and a line without commas gives one.
        while (true) {
            const std::size_t comma = rest.find(',');
            fields.push_back(rest.substr(0, comma));
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
        // Fields are numbered from 1, and a field past the end of a short line reads as empty.
        const auto field = [&fields](std::size_t n) { return n <= fields.size() ? fields[n - 1] : std::string_view{}; };
        FilePoint p;
        p.Name = OziText(field(2));
        p.CoordinatesRead = TextToReal(TrimBlanks(field(3)), p.Latitude) && TextToReal(TrimBlanks(field(4)), p.Longitude);
        p.Description = Cut(OziText(field(11)));
        long double feet = 0.0L;
        // The format stores the altitude in feet (−777 says there is none):
        // taken as metres unconverted it would be 3.28 times too high.
        if (TextToReal(TrimBlanks(field(15)), feet) && feet != kOziNoAltitude)
            p.Height = std::nearbyint(feet * kFootInMetres * 100.0L) / 100.0L;
        content.Points.push_back(std::move(p));
    }
    return true;
}

bool ReadGpxPoints(std::string_view text, PointFileContent& content)
{
    // The header check decides both the format and the code page the records are read in.
    const std::optional<GpxHeader> header = CheckBatchGpxHeader(text);
    if (!header)
        return false;
    bool anyWaypoint = false, anyTrackPoint = false;
    for (GeoRecord& r : CutGpxRecords(text, header->Page)) {
        FilePoint p;
        p.Latitude = r.Latitude;
        p.Longitude = r.Longitude;
        p.CoordinatesRead = r.CoordinatesRead;
        p.Name = std::move(r.Name);
        p.Description = Cut(std::move(r.Comment));
        p.ExtraDescription = Cut(std::move(r.Details));
        // A point without an elevation gets 0, which FilePoint treats as none.
        p.Height = r.HeightRead ? r.Height : 0.0L;
        (r.TrackPoint ? anyTrackPoint : anyWaypoint) = true;
        content.Points.push_back(std::move(p));
    }
    // A file of track points alone is a track; a file with any waypoint, or with no points, is
    // not.
    content.IsTrack = anyTrackPoint && !anyWaypoint;
    return true;
}

bool ReadPointFile(const std::filesystem::path& file, PointFileFormat format, PointFileContent& content,
                   std::string& message)
{
    // Cleared here because the readers only append.
    content = {};
    std::string bytes;
    if (!ReadFileUpTo(file, kPointFileMostBytes, bytes)) {
        message = "Soubor " + FileNameShown(file) + " nelze otevřít";
        return false;
    }
    // A file longer than the limit is refused with its own message instead of being parsed.
    if (bytes.size() > kPointFileMostBytes) {
        message = "Soubor " + FileNameShown(file) + " je větší než 128 MB, soubor bodů tak velký není";
        return false;
    }
    switch (format) {
    case PointFileFormat::Gpx:
        // The message is set before the reader runs so that a false return already carries it.
        // After success it still holds the text and means nothing.
        message = kNotGpxMessage;
        return ReadGpxPoints(bytes, content);
    case PointFileFormat::Loc:
        message = kNotLocMessage;
        return ReadLocPoints(bytes, content);
    case PointFileFormat::OziWpt:
        message = kNotOziMessage;
        return ReadOziWptPoints(bytes, content);
    case PointFileFormat::Ov2:
        // OV2 always succeeds; damage is reported in content.Damage, not through the result.
        ReadOv2Points(bytes, content);
        return true;
    case PointFileFormat::Shp:
    // Nothing is read, and the result is true with empty content.
    case PointFileFormat::Other:
        break;
    }
    return true;
}

bool UsablePoint(const FilePoint& p) { return p.CoordinatesRead && InsideRepublicBox(p.Latitude, p.Longitude); }

long double TrackLength(const PointFileContent& content)
{
    long double length = 0.0L;
    const FilePoint* previous = nullptr;
    for (const FilePoint& p : content.Points) {
        // Records without coordinates are skipped, and distances join successive read records
        // wherever they lie.
        if (!p.CoordinatesRead)
            continue;
        if (previous) {
            long double d = 0.0L;
            // A distance that cannot be computed adds nothing, but the point still becomes the
            // previous one.
            if (VincentyDistance(1, d, previous->Latitude, previous->Longitude, p.Latitude, p.Longitude))
                length += d;
        }
        previous = &p;
    }
    return length;
}

std::string NoUsablePointMessage(const PointFileContent& content, std::string_view outcome)
{
    if (std::ranges::any_of(content.Points, UsablePoint))
        return {};
    // There are three cases. Records exist but none lies in the box, for example "počet záznamů:
    // 12". There are no records and no damage. Or there are no records because the file is
    // damaged.
    std::string why;
    if (!content.Points.empty())
        why = "Žádný záznam vstupního souboru (počet záznamů: " + std::to_string(content.Points.size()) +
              ") není bod na území ČR (48.5° až 51.2° s. š., 12° až 19° v. d.)";
    else if (content.Damage.empty())
        why = "Vstupní soubor neobsahuje žádný bod";
    else
        why = "Vstupní soubor je poškozen a neobsahuje žádný čitelný bod";
    return why + "; " + std::string(outcome);
}

int ImportFilePoints(UserPointStore& store, const PointFileContent& content, bool numberUnnamed)
{
    // Checked before the store is emptied, so a file without a usable point leaves the user's
    // points untouched.
    if (std::ranges::none_of(content.Points, UsablePoint))
        return 0;
    store.UserPointCount = 0;
    for (const FilePoint& p : content.Points) {
        // Once the store is full, the remaining records are skipped.
        if (!UsablePoint(p) || store.UserPointCount >= kUserPointCapacity)
            continue;
        JTSKUser u;
        PlaceFromWgs84(u, p.Latitude, p.Longitude, 3);
        // Numbers follow the kept points only: the third point imported, if unnamed, becomes "3".
        u.Name = p.Name.empty() && numberUnnamed ? std::to_string(store.UserPointCount + 1) : p.Name;
        u.Description = p.Description;
        u.ExtraDescription = p.ExtraDescription;
        u.Height = p.Height;
        AddUserPoint(store, u);
    }
    return store.UserPointCount;
}

} // namespace zx
