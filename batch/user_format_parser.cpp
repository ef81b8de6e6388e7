/*
 * Cuts a text line or a dBase record into item fields, reads them by meaning code into the values
 * of one record, and converts the point through the conversion entry of the format's kind.
 * UserFormatParser keeps a copy of the format. SplitUserLine fills fields_ by item, and
 * fieldOfCode_ holds the format's code-to-item map. ReadDbfRecordFields instead fills fields_ by
 * code and maps each assigned code to itself. InterpretUserFields then reads values_ through
 * fieldOfCode_. ReadUserFormatRecord runs these steps in that order for each record, and writes
 * the input and echo of the shared conversion state before it calls the entry.
 */
#include "batch/user_format_parser.h"

#include "core/angle_text.h"
#include "core/conversion_entries.h"
#include "core/input_kinds.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_conversion.h"

#include <sstream>
#include <vector>

namespace zx {

namespace {

// A height outside 100..2000 is not taken, and the default height stays.
constexpr long double kLowestHeight = 100.0L;
constexpr long double kHighestHeight = 2000.0L;
constexpr char kDegreeSign = '\xB0';  // Windows-1250

// A reading that converts completely; a malformed number is refused rather
// than read as 0.
bool ReadNumber(const std::string& text, long double& value)
{
    // Code 0 means the whole text converted.
    int code = 0;
    ParseNumberText(text, value, code);
    return code == 0;
}

// The parse code is ignored, so the result is whatever ParseNumberText leaves in a value that
// starts at 0.
long double NumberOrZero(const std::string& text)
{
    long double value = 0.0L;
    int code = 0;
    ParseNumberText(text, value, code);
    return value;
}

// Splits at whitespace; a run of blanks separates two words only once.
std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Joins at most count words from index from with single blanks. Past the end it gives fewer words,
// or an empty text.
std::string Join(const std::vector<std::string>& words, std::size_t from, std::size_t count)
{
    std::string text;
    for (std::size_t i = from; i < from + count && i < words.size(); ++i)
        text += (text.empty() ? "" : " ") + words[i];
    return text;
}

// Only blanks are trimmed, not tabs; an all-blank text gives an empty string.
std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Format 3 is decimal degrees. Format 2 adds the rest of the words as minutes. Any other format
// reads degrees, minutes and seconds. For example, "50 5 30" in format 1 gives 50 + 5/60 + 30/3600
// = 50.091666…, and "50 5.5" in format 2 gives the same.
long double AngleOfText(const std::string& text, int angleFormat)
{
    if (angleFormat == 3)
        return NumberOrZero(text);
    const std::vector<std::string> parts = Words(text);
    const long double degrees = parts.empty() ? 0.0L : NumberOrZero(parts[0]);
    if (angleFormat == 2)
        return degrees + NumberOrZero(Join(parts, 1, parts.size())) / 60.0L;
    const long double minutes = parts.size() > 1 ? NumberOrZero(parts[1]) : 0.0L;
    return degrees + minutes / 60.0L + NumberOrZero(Join(parts, 2, parts.size())) / 3600.0L;
}

// "ZS" and "VS" sheets of the 1:2880 maps get their system's prefix, and the
// sheet letters in brackets with the blank before them go.
std::string PrepareDesignation(std::string designation, int cadastralSystem)
{
    // The comparison is done in upper case, so "zs" also counts. Cadastral system 0 gives "G-",
    // any other "S-": for example, "ZS 12" becomes "G-ZS 12".
    const std::string start = UpperCaseCp1250(designation.substr(0, 2));
    if (start == "ZS" || start == "VS")
        designation = (cadastralSystem == 0 ? "G-" : "S-") + designation;
    const std::string prefix = UpperCaseCp1250(designation.substr(0, 2));
    // The blank before the bracket and the four characters from the bracket on are erased: "G-ZS
    // 12 (ab)" becomes "G-ZS 12".
    const auto bracket = designation.find('(');
    if ((prefix == "G-" || prefix == "S-") && bracket != std::string::npos && bracket >= 1)
        designation.erase(bracket - 1, 5);
    return designation;
}

} // namespace

// For text lines, the code-to-item map comes from the format, as Close built it.
UserFormatParser::UserFormatParser(const UserInputFormat& format, bool inputIsCsv)
    : format_(format), inputIsCsv_(inputIsCsv), fieldOfCode_(format.UserFormatFieldOfCode)
{
}

bool UserFormatParser::SplitUserLine(std::string_view lineView)
{
    const UserInputFormat& f = format_;
    std::string line(lineView);
    // Each item with a meaning is cut from its 1-based start to its inclusive end: start 5 and end
    // 12 give characters 5..12. A start past the line gives an empty field. Items without a
    // meaning keep what the field held before.
    if (f.UserFormatFixed) {
        for (int k = 1; k <= f.UserFormatItemCount && k <= kUserFormatItems; ++k) {
            if (f.UserFormatItemCodes[k] == kCodeUnused)
                continue;
            const std::size_t start = f.FixedItemStarts[k] > 0 ? f.FixedItemStarts[k] - 1 : 0;
            const std::size_t end = f.FixedItemEnds[k] > 0 ? f.FixedItemEnds[k] : 0;
            fields_[k] = start < line.size() && end > start ? line.substr(start, end - start) : std::string();
        }
        // Fixed-width lines are always accepted, however short.
        return true;
    }
    // Each run of three blanks loses one blank until none is left, so any longer run ends as two
    // blanks: 5 blanks become 2.
    if (f.UserFormatCollapseBlanks)
        for (std::size_t run; (run = line.find("   ")) != std::string::npos;)
            line.erase(run, 1);
    // Quotes are dropped, and semicolons inside them become commas, so quoted text does not split.
    if (inputIsCsv_ && f.UserFormatCsvQuotes) {
        bool inside = false;
        std::string unquoted;
        for (char c : line) {
            if (c == '"')
                inside = !inside;
            else
                unquoted += c == ';' && inside ? ',' : c;
        }
        line = unquoted;
    }
    const std::string& separator = f.UserFormatSeparator;
    int taken = 0;
    std::string_view rest = line;
    // Items are cut in order, each up to the next separator. Text past the last item is ignored.
    // Cutting stops when the line runs out, so later items keep their earlier contents. With no
    // separator, the whole line is item 1.
    for (int k = 1; !rest.empty() && k <= f.UserFormatItemCount && k <= kUserFormatItems; ++k) {
        const auto at = separator.empty() ? std::string_view::npos : rest.find(separator);
        fields_[k] = std::string(rest.substr(0, at));
        rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + separator.size());
        // With a blank separator, any further blanks after it are skipped, so blank runs separate
        // once.
        if (separator == " ")
            while (!rest.empty() && rest.front() == ' ')
                rest.remove_prefix(1);
        ++taken;
    }
    // For example, "a;b" with last item 3 gives 2 items and is refused.
    return taken >= f.UserFormatLastItem;
}

bool UserFormatParser::ReadDbfRecordFields(const DbfTable& table)
{
    // Table fields are stored by code. Each code with a column maps to itself, and the others map
    // to 0. The result is always true.
    for (int c = 1; c <= kUserFormatCodes; ++c) {
        const int column = format_.UserFormatDbfColumnOfCode[c];
        fields_[c] = column > 0 ? table.Value(column - 1) : std::string();
        fieldOfCode_[c] = column > 0 ? c : 0;
    }
    return true;
}

const std::string& UserFormatParser::FieldOfCode(int code) const
{
    static const std::string none;
    const int index = fieldOfCode_[code];
    // An unmapped or out-of-range index gives a shared empty string.
    return index >= 1 && index <= kUserFormatCodes ? fields_[index] : none;
}

bool UserFormatParser::InterpretUserFields()
{
    const UserInputFormat& f = format_;
    auto present = [this](int code) { return fieldOfCode_[code] > 0; };
    UserRecordValues& v = values_;
    v.Name = present(kCodeName) ? FieldOfCode(kCodeName) : std::string();
    // Unreadable text reads as 0, which is below the range, so the default height stays.
    v.Height = settings.DefaultHeight;
    if (present(kCodeHeight)) {
        const long double height = NumberOrZero(FieldOfCode(kCodeHeight));
        if (height >= kLowestHeight && height <= kHighestHeight)
            v.Height = height;
    }
    bool acceptable = true;
    if (present(kCodeSheet)) {
        v.Sheet = FieldOfCode(kCodeSheet);
        // A sheet needs both map coordinates to read fully as numbers.
        acceptable = ReadNumber(FieldOfCode(kCodeMapZ), v.MapZ) && ReadNumber(FieldOfCode(kCodeMapJ), v.MapJ);
    }
    // Separate latitude and longitude items take precedence over a combined one. Each later check
    // keeps an earlier refusal.
    if (present(kCodeLatitude) && present(kCodeLongitude))
        acceptable = acceptable && ParseLatLonPair(FieldOfCode(kCodeLatitude), FieldOfCode(kCodeLongitude),
                                                   f.UserFormatPrefix, f.UserFormatAngleFormat, v.Latitude,
                                                   v.Longitude);
    else if (present(kCodeLatLon))
        acceptable = acceptable && ParseCombinedLatLon(FieldOfCode(kCodeLatLon), f.UserFormatPrefix,
                                                       f.UserFormatAngleFormat, v.Latitude, v.Longitude);
    // The presence of the X item decides; then X, Y and Z must all read fully.
    if (present(kCodeGeocentricX))
        acceptable = acceptable && ReadNumber(FieldOfCode(kCodeGeocentricX), v.GeocentricX) &&
                     ReadNumber(FieldOfCode(kCodeGeocentricY), v.GeocentricY) &&
                     ReadNumber(FieldOfCode(kCodeGeocentricZ), v.GeocentricZ);
    // Plane coordinates are read leniently, with unreadable text as 0.
    if (present(kCodePlaneFirst)) {
        v.PlaneFirst = NumberOrZero(FieldOfCode(kCodePlaneFirst));
        v.PlaneSecond = NumberOrZero(FieldOfCode(kCodePlaneSecond));
    }
    v.Zone.clear();
    // The trimmed zone is kept as written, but only 33U or 34U is accepted, in any case.
    if (present(kCodeZone)) {
        v.Zone = Trimmed(FieldOfCode(kCodeZone));
        const std::string zone = UpperCaseCp1250(v.Zone);
        acceptable = acceptable && (zone == "33U" || zone == "34U");
    }
    v.Code = present(kCodeGridCode) ? FieldOfCode(kCodeGridCode) : std::string();
    v.Description = present(kCodeDescription) ? FieldOfCode(kCodeDescription) : std::string();
    v.SecondDescription = present(kCodeSecondDescription) ? FieldOfCode(kCodeSecondDescription) : std::string();
    return acceptable;
}

bool ParseLatLonPair(std::string latitudeText, std::string longitudeText, bool prefix, int angleFormat,
                     long double& latitude, long double& longitude)
{
    // With prefix set, each text loses its first character. Quotes, apostrophes and degree signs
    // become blanks, so 50°05'30" reads as "50 05 30".
    for (std::string* text : {&latitudeText, &longitudeText}) {
        if (prefix && !text->empty())
            text->erase(0, 1);
        for (char& c : *text)
            if (c == '"' || c == '\'' || c == kDegreeSign)
                c = ' ';
    }
    latitude = AngleOfText(latitudeText, angleFormat);
    longitude = AngleOfText(longitudeText, angleFormat);
    // Both angles are always computed; the range check decides the result.
    return longitude >= 12.0L && longitude <= 19.0L && latitude >= 48.5L && latitude <= 51.2L;
}

bool ParseCombinedLatLon(std::string_view text, bool prefix, int angleFormat, long double& latitude,
                         long double& longitude)
{
    const std::vector<std::string> words = Words(text);
    // Format 3 splits at the first blank, and the longitude takes at most 30 characters after it.
    // The other formats take 2 or 3 words per angle: "50 05 30 14 25 10" in format 1 splits as "50
    // 05 30" and "14 25 10".
    if (angleFormat == 3) {
        const auto blank = text.find(' ');
        const std::string_view first = text.substr(0, blank);
        const std::string_view after = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
        return ParseLatLonPair(std::string(first), std::string(after.substr(0, 30)), prefix, angleFormat, latitude,
                               longitude);
    }
    const std::size_t each = angleFormat == 2 ? 2 : 3;
    return ParseLatLonPair(Join(words, 0, each), Join(words, each, each), prefix, angleFormat, latitude, longitude);
}

void FormatUserLatLonText(long double latitude, long double longitude, InputMem& echo)
{
    echo.Value1 = latitude;
    echo.Value2 = longitude;
    auto text = [](long double angle) {
        long double degrees, minutes, seconds;
        DegToDmsValues(degrees, minutes, seconds, angle, 3);
        std::string m = FormatFixed(minutes, 2, 0);
        std::string s = FormatFixed(seconds, 6, 3);
        // A leading blank of minutes or seconds becomes a zero, so 5 minutes shows as 05.
        if (m[0] == ' ')
            m[0] = '0';
        if (s[0] == ' ')
            s[0] = '0';
        return "  " + FormatFixed(degrees, 2, 0) + "\xB0 " + m + "' " + s + "\"";
    };
    echo.Text1 = text(latitude);
    echo.Text2 = text(longitude);
}

bool ReadUserFormatRecord(UserFormatParser& parser, std::string_view line, const DbfTable* table, bool gpxOutput,
                          SheetListArray& sheets, UserRecordResult& result, SheetSearch search)
{
    // Each record starts from an empty result and a cleared TopoWgsInput flag.
    result = UserRecordResult{};
    flags.TopoWgsInput = false;
    // A given table takes precedence over the line, and its read never refuses.
    if (table)
        parser.ReadDbfRecordFields(*table);
    else if (!parser.SplitUserLine(line))
        return false;
    const bool acceptable = parser.InterpretUserFields();
    const UserRecordValues& v = parser.Values();
    // The name is set before the acceptance check, so a refused record still reports it.
    result.Name = Trimmed(v.Name);
    if (!acceptable)
        return false;
    result.Description = v.Description;
    result.SecondDescription = v.SecondDescription;
    // A lone second description moves up. Outside GPX output the two are joined: "well" and
    // "north" give "well (north)".
    if (result.Description.empty() && !result.SecondDescription.empty())
        std::swap(result.Description, result.SecondDescription);
    if (!gpxOutput && !result.Description.empty() && !result.SecondDescription.empty())
        result.Description += " (" + result.SecondDescription + ")";

    const UserInputFormat& f = parser.Format();
    InputMem& in = conversion.CurrentInput;
    InputMem& echo = conversion.InputEcho;
    conversion.InputHeight = v.Height;
    const long double H = v.Height;
    const bool perSystem = f.UserFormatEllipsoidalPerSystem;
    const HeightInput heights = HeightInputOf(f);
    long double& X = result.X;
    long double& Y = result.Y;
    echo.Kind = kKindNone;
    switch (f.UserFormatKind) {
    case kFormatMap: {
        in.Kind = kKindNone;
        // Value1 is 0 for height kind 1, else the system. The topographic WGS84 option overrides
        // it with the map-sheet kind.
        in.Value1 = f.UserFormatHeightKind == 1 ? 0.0L : f.UserFormatSystem;
        if (f.UserFormatTopoWgs84) {
            in.Value1 = kKindMapSheet;
            flags.TopoWgsInput = true;
        }
        return ConvertFromMapSheet(PrepareDesignation(v.Sheet, f.UserFormatCadastralSystem), f.UserFormatTopoWgs84,
                                   f.UserFormatMapOrientation, v.MapZ, v.MapJ, H, f.UserFormatMapMethod,
                                   sheets, X, Y, result.Code, nullptr, heights, search);
    }
    case kFormatGeographic: {
        in.Kind = f.UserFormatSystem;
        echo.Kind = f.UserFormatSystem;
        in.Value1 = v.Latitude;
        in.Value2 = v.Longitude;
        in.Value3 = H;
        in.PerSystem = perSystem;
        FormatUserLatLonText(v.Latitude, v.Longitude, echo);
        // The texts as read are put back over the computed ones after the conversion.
        in.Text1 = echo.Text1;
        in.Text2 = echo.Text2;
        long double hBessel = 0.0L;
        // Latitude first, as the entry takes it; a point the entry refuses is refused here too.
        return ConvertFromGeographic(f.UserFormatSystem, perSystem, sheets, v.Latitude, v.Longitude, H, X, Y,
                                     hBessel, result.Code, heights, search);
    }
    case kFormatGeocentric:
        // The kind is offset by the system, so system 1 is kKindXyzWgs84.
        in.Kind = kKindXyzWgs84 + f.UserFormatSystem - 1;
        in.Value1 = v.GeocentricX;
        in.Value2 = v.GeocentricY;
        in.Value3 = v.GeocentricZ;
        in.Text1 = FormatFixed(v.GeocentricX, 12, 3);
        in.Text2 = FormatFixed(v.GeocentricY, 12, 3);
        in.Text3 = FormatFixed(v.GeocentricZ, 12, 3);
        in.PerSystem = true;
        return ConvertFromXyz(f.UserFormatSystem, X, Y, v.GeocentricX, v.GeocentricY, v.GeocentricZ, sheets, heights,
                              search);
    case kFormatJtsk: {
        in.Kind = kKindJtsk;
        // Without the GIS switch the items are Y, X; with it −Y, −X, the pair the entry takes negated.
        const bool ok =
            f.UserFormatGisXy
                ? ConvertFromJtsk(true, perSystem, true, v.PlaneFirst, v.PlaneSecond, H, H, sheets, heights, search)
                : ConvertFromJtsk(true, perSystem, false, v.PlaneSecond, v.PlaneFirst, H, H, sheets, heights, search);
        // The result keeps the items as read, negated under the GIS switch. After a successful
        // conversion with Jtsk05 set, it takes the entry's JTSK values instead.
        Y = f.UserFormatGisXy ? -v.PlaneFirst : v.PlaneFirst;
        X = f.UserFormatGisXy ? -v.PlaneSecond : v.PlaneSecond;
        if (ok && entryState.Jtsk05) {
            X = entryState.JtskFromJtsk05X;
            Y = entryState.JtskFromJtsk05Y;
        }
        return ok;
    }
    case kFormatS42:
        in.Kind = kKindS42;
        // Value1 gets the second item and Value2 the first, the same order the entry is called
        // with.
        in.Value1 = v.PlaneSecond;
        in.Value2 = v.PlaneFirst;
        return ConvertFromS42(perSystem, X, Y, v.PlaneSecond, v.PlaneFirst, H, sheets, heights, search);
    case kFormatUtm:
        in.Kind = kKindUtm;
        in.Value1 = v.PlaneSecond;
        in.Value2 = v.PlaneFirst;
        in.Text1 = v.Zone;
        return ConvertFromUtm(1, v.Zone, X, v.PlaneSecond, v.PlaneFirst, H, Y, sheets, heights, search);
    case kFormatEtrsLaea:
    case kFormatEtrsLcc:
    case kFormatEtrsTm: {
        // The system number is the kind's offset from kFormatEtrsLaea plus 1, so LAEA is system 1.
        const int system = f.UserFormatKind - kFormatEtrsLaea + 1;
        // Only the transverse Mercator kind uses the zone.
        const std::string zone = f.UserFormatKind == kFormatEtrsTm ? v.Zone : std::string();
        in.Kind = kKindEtrsLaea + system - 1;
        in.Value1 = v.PlaneSecond;
        in.Value2 = v.PlaneFirst;
        in.Value3 = H;
        in.Text1 = zone;
        in.PerSystem = perSystem;
        return ConvertFromEtrsPlane(system, perSystem, zone, v.PlaneSecond, v.PlaneFirst, H, X, Y, sheets, heights,
                                    search);
    }
    case kFormatMgrs:
        in.Kind = kKindMgrs;
        in.Text1 = v.Code;
        return ConvertFromMgrs(v.Code, X, Y, H, sheets, heights, search);
    case kFormatGeoref: {
        in.Kind = kKindGeoref;
        in.Text1 = v.Code;
        long double latitude = 0.0L, longitude = 0.0L;
        // The geographic position the entry returns is not used.
        return ConvertFromGeoref(v.Code, X, Y, H, sheets, latitude, longitude, heights, search);
    }
    case kFormatKfme:
        in.Kind = kKindKfmeSquare;
        in.Value3 = H;
        in.PerSystem = perSystem;
        return ConvertFromKfmeSquare(v.Code, 4, perSystem, H, sheets, X, Y, heights, search);
    default:
        // An unknown kind refuses the record.
        return false;
    }
}

} // namespace zx
