/*
 * Writes GPX 1.1 text and converts XML text both ways. The encoding kind decides the byte order
 * mark, the declaration and whether a point's Windows-1250 texts are converted to UTF-8. Every
 * text passes through XmlSafe and then XmlEscape before it enters an element. XmlUnescape turns
 * named and numeric references back into characters of the chosen encoding.
 */
#include "batch/gpx_writer.h"

#include "core/text_conversion.h"
#include "core/value_text.h"

#include <cstdlib>

namespace zx {

namespace {

// XML allows no control character but TAB, CR and LF, and a parser refuses a
// byte the declared code page leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98
// in Windows-1250): both become "?", so that every reader takes the file.
std::string XmlSafe(std::string text, GpxEncodingKind encoding)
{
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        // CR and LF are replaced as well, and only TAB is kept, so each text stays on its own
        // line.
        const bool control = u < 0x20 && c != '\t';
        const bool undefined = u == 0x81 || u == 0x83 || u == 0x88 || u == 0x90 || u == 0x98;
        if (control || undefined)
            c = '?';
    }
    // The replacement works on the Windows-1250 bytes, before any conversion to UTF-8.
    return encoding == GpxEncodingKind::Utf8 ? Cp1250ToUtf8(text) : text;
}

std::string Text(const std::string& cp1250, GpxEncodingKind encoding)
{
    // Escaping can follow the conversion because the five escaped characters are single bytes in
    // both encodings.
    return XmlEscape(XmlSafe(cp1250, encoding));
}

} // namespace

std::string GpxByteOrderMark(GpxEncodingKind encoding)
{
    return encoding == GpxEncodingKind::Utf8 ? std::string("\xEF\xBB\xBF") : std::string();
}

std::vector<std::string> GpxHeaderLines(GpxEncodingKind encoding)
{
    return {encoding == GpxEncodingKind::Utf8
                ? "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>"
                : "<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"no\" ?>",
            "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" creator=\"ZEMETRAX 10.04\" version=\"1.1\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 http://www.topografix.com/GPX/1/1/gpx.xsd\">",
            ""};
}

std::vector<std::string> GpxWaypointLines(const GpxWaypoint& w, GpxEncodingKind encoding, const std::string& timeElement)
{
    const std::string element = w.TrackPoint ? "trkpt" : "wpt";
    const int decimals = w.CoordinateDecimals;
    std::vector<std::string> lines{"<" + element + " lat=\"" + DecimalDegreesText(w.Latitude, decimals, decimals + 3) +
                                   "\" lon=\"" + DecimalDegreesText(w.Longitude, decimals, decimals + 3) + "\">"};
    // The elevation is left out only when ElevationWhenSet is true and the elevation is exactly 0;
    // without that flag a 0 elevation is written.
    if (!(w.ElevationWhenSet && w.Elevation == 0.0L))
        lines.push_back("<ele>" + HeightText(w.Elevation, 7, 11) + "</ele>");
    // timeElement is inserted as given between the elevation and the name, and each point ends
    // with an empty line.
    lines.insert(lines.end(), {timeElement, "<name>" + Text(w.Name, encoding) + "</name>",
                               "<cmt>" + Text(w.Comment, encoding) + "</cmt>",
                               "<desc>" + Text(w.Description, encoding) + "</desc>", "<sym>Waypoint</sym>",
                               "</" + element + ">", ""});
    return lines;
}

std::string XmlEscape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        // "A&B" becomes "A&amp;B".
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string XmlUnescape(const std::string& text, bool utf8)
{
    static const struct {
        const char* entity;
        char c;
    } kNamed[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '&') {
            out += text[i++];
            continue;
        }
        bool done = false;
        // Named entities are matched first; a match skips the numeric test below.
        for (const auto& n : kNamed) {
            if (text.compare(i, std::char_traits<char>::length(n.entity), n.entity) == 0) {
                out += n.c;
                i += std::char_traits<char>::length(n.entity);
                done = true;
                break;
            }
        }
        const std::size_t semicolon = text.find(';', i);
        // A numeric reference needs "#" and a ";" at most 10 characters after the "&". Its digits
        // must be read completely by strtoul, in hexadecimal after "x" or "X".
        if (!done && i + 2 < text.size() && text[i + 1] == '#' && semicolon != std::string::npos && semicolon - i <= 10) {
            const bool hex = text[i + 2] == 'x' || text[i + 2] == 'X';
            const std::string digits = text.substr(i + (hex ? 3 : 2), semicolon - i - (hex ? 3 : 2));
            char* end = nullptr;
            const unsigned long code = digits.empty() ? 0 : std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
            // Only values 1-0x10FFFF are accepted: "&#x41;" gives "A" and "&#10;" a blank, while
            // "&#0;" fails and its "&" is copied as it stands.
            if (!digits.empty() && end && *end == '\0' && code > 0 && code <= 0x10FFFF) {
                // A referenced tab or line break would split a name across the lines of a file.
                const auto character = code < 0x20 ? U' ' : static_cast<char32_t>(code);
                if (utf8)
                    AppendUtf8(out, character);
                else
                    out += Cp1250CharOf(character);
                i = semicolon + 1;
                done = true;
            }
        }
        if (!done)
            out += text[i++];
    }
    return out;
}

} // namespace zx
