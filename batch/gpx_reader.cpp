#include "batch/geographic_readers.h"
#include "batch/gpx_writer.h"
#include "batch/text_lines.h"
#include "batch/xml_encoding.h"
#include "core/number_text.h"

namespace zx {

namespace {

std::string_view ElementText(std::string_view record, std::string_view open, std::string_view close, bool& found)
{
    found = false;
    const std::size_t start = record.find(open);
    if (start == std::string_view::npos)
        return {};
    const std::size_t from = start + open.size();
    const std::size_t end = record.find(close, from);
    if (end == std::string_view::npos)
        return {};
    found = true;
    return record.substr(from, end - from);
}

// A name, comment or description: the text up to its closing tag on the same
// line, or, with no closing tag there, the rest of the line, so that a
// closing tag left out or put on a later line brings no line end into it.
// The rest of the line ends before another tag on it (text holds no "<").
std::string_view LineElementText(std::string_view record, std::string_view open, std::string_view close)
{
    const std::size_t start = record.find(open);
    if (start == std::string_view::npos)
        return {};
    const std::size_t from = start + open.size();
    const std::string_view line = record.substr(from, record.find_first_of("\r\n", from) - from);
    const std::size_t end = line.find(close);
    return line.substr(0, end != std::string_view::npos ? end : line.find('<'));
}

// The value of attribute name="..." (or '...') in a start tag.
bool Attribute(std::string_view tag, std::string_view name, std::string_view& value)
{
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        const bool boundary = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n' || tag[at - 1] == '\r');
        std::size_t i = at + name.size();
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t'))
            ++i;
        if (boundary && i < tag.size() && tag[i] == '=') {
            ++i;
            while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t'))
                ++i;
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                const std::size_t end = tag.find(tag[i], i + 1);
                if (end == std::string_view::npos)
                    return false;
                value = tag.substr(i + 1, end - i - 1);
                return true;
            }
        }
        at += name.size();
    }
    return false;
}

std::string OneLine(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        if (c == '\r' || c == '\n')
            c = ' ';
    return s;
}

} // namespace

std::optional<GpxHeader> CheckBatchGpxHeader(std::string_view text)
{
    const std::vector<std::string_view> lines = SplitLines(text.substr(0, 4096));
    std::string firstTwo;
    for (std::size_t i = 0; i < 2 && i < lines.size(); ++i)
        firstTwo += std::string(lines[i]) + "\n";
    if (firstTwo.find("gpx") == std::string::npos)
        return std::nullopt;
    return GpxHeader{XmlTextCodePage(text)};
}

std::vector<GeoRecord> CutGpxRecords(std::string_view text, DbfCodePage page)
{
    auto convert = [page](std::string_view raw) { return XmlTextToCp1250(raw, page); };
    // Reading ends at the closing tag of the document.
    text = text.substr(0, text.find(kGpxClosingTag));
    std::vector<GeoRecord> records;
    std::size_t pos = 0;
    // The next start of each kind, looked for again only once passed, so
    // that a file of one kind is not searched to its end for the other at
    // every record.
    std::size_t wpt = text.find("<wpt");
    std::size_t trkpt = text.find("<trkpt");
    while (true) {
        if (wpt < pos)
            wpt = text.find("<wpt", pos);
        if (trkpt < pos)
            trkpt = text.find("<trkpt", pos);
        const std::size_t start = std::min(wpt, trkpt);
        if (start == std::string_view::npos)
            break;
        const bool isWpt = start == wpt;
        const std::size_t tagEnd = text.find('>', start);
        if (tagEnd == std::string_view::npos)
            break;
        const std::string_view tag = text.substr(start, tagEnd - start);
        // A point without children closes its own start tag.
        std::size_t bodyEnd = tagEnd + 1, recordEnd = tagEnd + 1;
        if (tag.empty() || tag.back() != '/') {
            const std::string_view close = isWpt ? "</wpt>" : "</trkpt>";
            const std::size_t end = text.find(close, tagEnd);
            bodyEnd = end == std::string_view::npos ? text.size() : end;
            recordEnd = end == std::string_view::npos ? text.size() : end + close.size();
        }
        const std::string_view record = text.substr(start, recordEnd - start);
        const std::string_view body = text.substr(tagEnd + 1, bodyEnd - tagEnd - 1);
        pos = recordEnd;

        GeoRecord r;
        r.LogText = convert(OneLine(record));
        std::string_view lat, lon;
        r.CoordinatesRead = Attribute(tag, "lat", lat) && Attribute(tag, "lon", lon) && TextToReal(lat, r.Latitude) &&
                            TextToReal(lon, r.Longitude);
        r.Name = convert(LineElementText(body, "<name>", "</name>"));
        r.Comment = convert(LineElementText(body, "<cmt>", "</cmt>"));
        r.Details = convert(LineElementText(body, "<desc>", "</desc>"));
        if (!r.Comment.empty() && !r.Details.empty())
            r.Description = r.Comment + " (" + r.Details + ")";
        else
            r.Description = r.Details.empty() ? r.Comment : r.Details;
        r.TrackPoint = !isWpt;
        bool found = false;
        const std::string_view ele = ElementText(body, "<ele>", "</ele>", found);
        r.HeightRead = found && TextToReal(ele, r.Height);
        records.push_back(std::move(r));
    }
    return records;
}

void ConvertGpxFile(BatchFrame& frame)
{
    const std::optional<GpxHeader> header = CheckBatchGpxHeader(frame.InputText());
    if (!header) {
        frame.Refuse("Vstupní soubor není ve formátu GPX");
        return;
    }
    frame.Begin(1);
    for (const GeoRecord& record : CutGpxRecords(frame.InputText(), header->Page))
        ConvertGeographicRecord(frame, record, 1, true);
}

} // namespace zx
