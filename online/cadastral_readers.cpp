/*
 * Reads the cadastral answers into KatNemInfo: parcels from the feature service's GML, tested
 * against their rings; the map service's parcel and building answers; and the cadastral site's
 * parcel, parcel-buildings and building pages. Text answers and pages are read line by line, each
 * line converted from UTF-8 to CP1250 before matching its Czech markers. A later matching line
 * overwrites what an earlier one gave. The parcel and building map readers report success by
 * whether their key field was filled.
 */
#include "online/cadastral_readers.h"

#include "core/number_text.h"
#include "core/point_in_polygon.h"
#include "core/text_conversion.h"
#include "online/answer_text.h"
#include "online/cadastral_requests.h"
#include "online/xml_answer.h"

#include <charconv>
#include <cstdlib>
#include <vector>

namespace zx {
namespace {

// The ray of the parcel test ends this far away, beyond any S-JTSK X.
constexpr long double kParcelRayEnd = 5659000.0L;
// Greatest difference, in metres on each axis, allowed between the page's definition point and the
// queried point.
constexpr long double kDefinitionPointTolerance = 3.0L;

// A gml:posList of (-Y, -X) pairs as S-JTSK edges; a lone last value is dropped.
std::vector<PolygonEdge> RingOf(std::string_view list)
{
    std::vector<long double> values;
    std::size_t k = 0;
    // Parsing stops at the first token that is not a number; values before it are kept.
    while (k < list.size()) {
        while (k < list.size() && (list[k] == ' ' || list[k] == '\t' || list[k] == '\r' || list[k] == '\n'))
            ++k;
        std::size_t end = k;
        while (end < list.size() && !(list[end] == ' ' || list[end] == '\t' || list[end] == '\r' || list[end] == '\n'))
            ++end;
        if (end == k)
            break;
        long double value = 0.0L;
        if (!TextToReal(list.substr(k, end - k), value))
            break;
        values.push_back(value);
        k = end;
    }
    // A pair (a, b) becomes the vertex X = -b, Y = -a; e.g. "-700000 -1000000" gives X 1000000, Y
    // 700000. Edge v runs to vertex (v + 1) % count, closing the ring.
    const std::size_t count = values.size() / 2;
    std::vector<PolygonEdge> edges(count);
    for (std::size_t v = 0; v < count; ++v) {
        const std::size_t w = (v + 1) % count;
        edges[v] = {-values[2 * v + 1], -values[2 * v], -values[2 * w + 1], -values[2 * w]};
    }
    return edges;
}

bool RingHolds(const pugi::xml_node& boundary, long double x, long double y)
{
    // A boundary may hold several position lists; the point counts as held when any one of at
    // least three edges contains it.
    bool holds = false;
    ForEachElement(boundary, [&](const pugi::xml_node& element) {
        if (LocalName(element) != "posList")
            return;
        const std::vector<PolygonEdge> edges = RingOf(element.text().get());
        if (edges.size() >= 3 && PointInPolygon(static_cast<int>(edges.size()), edges, false, x, y, kParcelRayEnd))
            holds = true;
    });
    return holds;
}

// Every "<br/>"-ended text after the next "<td>", trimmed; empty ones take no place.
template <std::size_t N>
void ReadProtections(std::string_view line, std::array<std::string, N>& protections)
{
    const std::size_t cell = line.find("<td>");
    if (cell == std::string_view::npos)
        return;
    std::string_view rest = line.substr(cell + 4);
    // Cleared only once a cell is found; a line without "<td>" leaves the old values.
    protections = {};
    std::size_t count = 0;
    // At most N are kept and text after the last "<br/>" is ignored; e.g. "<td>A<br/> <br/>B<br/>"
    // gives A and B.
    for (std::size_t end = rest.find("<br/>"); end != std::string_view::npos && count < N; end = rest.find("<br/>")) {
        std::string text = Trimmed(rest.substr(0, end));
        if (!text.empty())
            protections[count++] = std::move(text);
        rest.remove_prefix(end + 5);
    }
}

// Owner pages: the site's base + the text from the marker to the next quote,
// with its first "amp;" gone.
std::string OwnersAddress(std::string_view line)
{
    // A missing marker gives an empty path.
    std::string path(BeforeMarker(FromMarker(line, "vdp/ruian/vlastnici"), "\""));
    // Only the first "amp;" goes here, unlike the subordinate-items path, which loses every one.
    const std::size_t amp = path.find("amp;");
    if (amp != std::string::npos)
        path.erase(amp, 4);
    return SiteAddressOrEmpty(CadastralSiteAddress(path));
}

void ReadDefinitionPoint(std::string_view line, long double& x, long double& y)
{
    const std::string_view from = FromMarker(line, "Definiční bod");
    // Y is the text between "Y:" and "X:", X the text between "X:" and the next "<".
    TextToReal(Trimmed(TextAfter(from, "Y:", "X:")), y);
    TextToReal(Trimmed(TextAfter(from, "X:", "<")), x);
}

int ParseCount(std::string_view text)
{
    const std::string trimmed = Trimmed(text);
    int value = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // Digits followed by other text still count; zero, a negative or no number gives 0.
    return error == std::errc() && value > 0 ? value : 0;
}

} // namespace

WfsParcel ReadParcelWfsAnswer(std::string_view answer, long double x, long double y)
{
    WfsParcel parcel;
    pugi::xml_document document;
    if (!ParseXmlAnswer(answer, document))
        return parcel;
    const pugi::xml_node collection = document.document_element();
    // Only as many member children are read as numberReturned states; a missing attribute reads
    // none.
    const int returned = collection.attribute("numberReturned").as_int(0);
    int read = 0;
    for (pugi::xml_node member = collection.first_child(); member && read < returned; member = member.next_sibling()) {
        if (LocalName(member) != "member")
            continue;
        ++read;
        bool inExterior = false;
        bool inHole = false;
        WfsParcel candidate;
        ForEachElement(member, [&](const pugi::xml_node& element) {
            const std::string_view name = LocalName(element);
            if (name == "exterior")
                inExterior = inExterior || RingHolds(element, x, y);
            else if (name == "interior")
                inHole = inHole || RingHolds(element, x, y);
            else if (name == "label")
                candidate.number = ElementText(element);
            else if (name == "areaValue")
                candidate.area = ElementText(element);
            else if (name == "nationalCadastralReference")
                candidate.territoryCode = std::string(BeforeMarker(ElementText(element), "-"));
            for (const pugi::xml_attribute& attribute : element.attributes()) {
                const std::string_view attributeName = attribute.name();
                const std::string_view value = attribute.value();
                // An id in any namespace starting with "R.CP." gives the identifier, the text
                // after those five characters converted to CP1250.
                if ((attributeName == "id" || attributeName.ends_with(":id")) && value.starts_with("R.CP."))
                    candidate.identifier = Utf8ToCp1250(value.substr(5));
            }
        });
        // A member must hold the point outside every hole and carry an identifier; a later such
        // member replaces an earlier one.
        if (inExterior && !inHole && !candidate.identifier.empty()) {
            candidate.found = true;
            parcel = std::move(candidate);
        }
    }
    return parcel;
}

bool ReadParcelFeatureInfoAnswer(std::string_view answer, KatNemInfo& info)
{
    pugi::xml_document document;
    if (ParseXmlAnswer(answer, document)) {
        ForEachElement(document, [&](const pugi::xml_node& element) {
            const std::string name = NameAttribute(element);
            const std::string text = ElementText(element);
            if (name == "Katastrální území") {
                // The value may begin with markup; only the text after its first ">" is split into
                // name and code.
                const std::size_t tag = text.find('>');
                SplitNameAndCode(tag == std::string::npos ? std::string_view(text) : std::string_view(text).substr(tag + 1),
                                 info.CadastralTerritory, info.CadastralTerritoryCode);
            } else if (name == "Parcelní číslo") {
                info.ParcelNumber = text;
            } else if (name == "Výměra") {
                info.Area = text;
            } else if (name == "Odkaz do VDP") {
                info.ParcelPageAddress = SiteAddressOrEmpty(TextAfter(text, "href=\"", "\""));
            }
        });
    }
    // Success rests on the parcel number alone; other fields may already be set when it fails.
    return !info.ParcelNumber.empty();
}

bool ReadBuildingFeatureInfoAnswer(std::string_view answer, KatNemInfo& info)
{
    for (const std::string& raw : AnswerLines(answer)) {
        const std::string line = Utf8ToCp1250(raw);
        if (Contains(line, "Stavba"))
            info.Building = TextAfter(FromMarker(line, "Stavba"), "string\">", "</");
        if (Contains(line, "Na parcele")) {
            const std::string_view from = FromMarker(line, "Na parcele");
            info.BuildingParcelPageAddress = SiteAddressOrEmpty(TextAfter(from, "href=\"", "\""));
            // The parcel is the text between the first ";" after the marker and the next ",".
            info.BuildingParcel = TextAfter(from, ";", ",");
            SplitNameAndCode(AfterMarker(from, "k.ú. "), info.BuildingTerritory, info.BuildingTerritoryCode);
        }
        if (Contains(line, ">Typ<"))
            info.BuildingType = TextAfter(FromMarker(line, ">Typ<"), "string\">", "</");
        if (Contains(line, "Část obce")) {
            // The part sits between "gt;" and the next "&" in the escaped markup.
            const std::string part = TextAfter(FromMarker(line, "Část obce"), "gt;", "&");
            info.MunicipalityPart = part;
        }
        if (Contains(line, "Odkaz do VDP"))
            info.BuildingPageAddress = SiteAddressOrEmpty(TextAfter(FromMarker(line, "Odkaz do VDP"), "href=\"", "\""));
    }
    return !info.Building.empty();
}

bool ReadParcelPage(std::string_view page, KatNemInfo& info, bool checkDistance)
{
    for (const std::string& raw : AnswerLines(page)) {
        const std::string line = Utf8ToCp1250(raw);
        if (Contains(line, "Katastrální území:"))
            info.CadastralTerritoryCode = TextAfter(FromMarker(line, "Katastrální území:"), "/katastralniuzemi/", "\"");
        if (Contains(line, "Zobrazí detail katastrálního území"))
            info.CadastralTerritory = TextAfter(FromMarker(line, "Zobrazí detail katastrálního území"), ">", "<");
        if (Contains(line, "/vdp/ruian/vlastnici"))
            info.ParcelOwnersAddress = OwnersAddress(line);
        // Every "amp;" is removed from this path before it is prefixed with "vdp/ruian/".
        constexpr std::string_view kSubordinate = "\"Podřazené prvky\"><option value=\"";
        if (Contains(line, kSubordinate)) {
            std::string path = TextAfter(FromMarker(line, kSubordinate), "value=\"/", "\"");
            for (std::size_t amp = path.find("amp;"); amp != std::string::npos; amp = path.find("amp;"))
                path.erase(amp, 4);
            info.ParcelBuildingsAddress = SiteAddressOrEmpty(CadastralSiteAddress("vdp/ruian/" + path));
        }
        if (Contains(line, "Kmenové číslo / poddělení:"))
            info.ParcelNumber = TextAfter(FromMarker(line, "Kmenové číslo / poddělení:"), "\">", "</");
        // Recomputed on every line from the current parcel number: a number containing "st" gives
        // the first kind.
        info.NumberingKind = Contains(info.ParcelNumber, "st") ? "stavební" : "pozemková";
        if (Contains(line, "Druh pozemku:"))
            info.LandType = TextAfter(FromMarker(line, "Druh pozemku:"), "<td>", "</");
        if (Contains(line, ">Výměra parcely"))
            info.Area = TextAfter(FromMarker(line, ">Výměra parcely"), "<td>", "</");
        if (Contains(line, "Způsob využití:"))
            info.LandUse = TextAfter(FromMarker(line, "Způsob využití:"), "<td>", "</");
        // Read only when the protections line also holds its "<br/>" breaks.
        if (Contains(line, "Způsoby ochrany:") && Contains(line, "<br/>"))
            ReadProtections(FromMarker(line, "Způsoby ochrany:"), info.ParcelProtections);
        if (Contains(line, "Definiční bod")) {
            ReadDefinitionPoint(line, info.ParcelDefinitionX, info.ParcelDefinitionY);
            // E.g. point X 1000000 and definition X 1000004 fail the check; ParcelStatus becomes 1
            // and the remaining lines are not read.
            if (checkDistance && !(std::abs(info.ParcelDefinitionX - info.PointX) <= kDefinitionPointTolerance &&
                                   std::abs(info.ParcelDefinitionY - info.PointY) <= kDefinitionPointTolerance)) {
                info.ParcelStatus = 1;
                return false;
            }
        }
    }
    return true;
}

void ReadParcelBuildingsPage(std::string_view page, KatNemInfo& info)
{
    // Only the first building slot is filled; each detail line overwrites it, so the last one
    // listed wins.
    CadastralBuilding& first = info.Buildings[0];
    for (const std::string& raw : AnswerLines(page)) {
        const std::string line = Utf8ToCp1250(raw);
        const std::string_view detail = FromMarker(line, ">Detail<");
        // A detail line with "Nebyla nalezena" after its marker is skipped.
        if (!detail.empty() && !Contains(detail, "Nebyla nalezena")) {
            first.Number = TextAfter(line, "\"o\"><td>", "</");
            first.Name = DecodeHtmlEntities(TextAfter(FromMarker(line, "\"o\"><td>"), "</td><td>", "</"));
            first.PageAddress = SiteAddressOrEmpty(
                CadastralSiteAddress(BeforeMarker(FromMarker(line, "vdp/ruian/stavebniobjekty"), "\"")));
        }
        if (Contains(line, "Celkem záznamů:"))
            info.BuildingCount = ParseCount(TextAfter(FromMarker(line, "Celkem záznamů:"), ">", "</"));
    }
}

void ReadBuildingPage(std::string_view page, KatNemInfo& info, int n)
{
    // n is 1-based; out of range does nothing.
    if (n < 1 || n > static_cast<int>(info.Buildings.size()))
        return;
    CadastralBuilding& building = info.Buildings[static_cast<std::size_t>(n - 1)];
    for (const std::string& raw : AnswerLines(page)) {
        const std::string converted = Utf8ToCp1250(raw);
        std::string_view line = converted;
        if (Contains(line, "Část obce:")) {
            const std::string_view after = AfterMarker(line, "Část obce:");
            // When only the empty-cell sequence stands before the next "Městská", the part is
            // empty. The line is then cut at "Městská" so later markers search from there.
            info.MunicipalityPart = BeforeMarker(after, "Městská") == "</td><td></td></tr><tr><td>"
                                        ? std::string()
                                        : TextAfter(after, "\">", "</");
            if (Contains(line, "Městská"))
                line = FromMarker(line, "Městská");
        }
        if (Contains(line, "Městská část/obvod:")) {
            const std::string_view after = AfterMarker(line, "Městská část/obvod:");
            // Same rule as the municipality part, up to "Parcela".
            info.CityDistrict =
                BeforeMarker(after, "Parcela") == "</td><td></td></tr><tr><td>" ? std::string() : TextAfter(after, "\">", "</");
            if (Contains(line, "Parcela"))
                line = FromMarker(line, "Parcela");
        }
        if (Contains(line, "Parcela a katastrální území:")) {
            // "st." is normalised to "st. ", the number runs to the first blank and the rest is
            // the territory; e.g. "st.45 Abc" gives "st. 45" and "Abc".
            std::string text = TextAfter(FromMarker(line, "Parcela a katastrální území:"), "parcely.\">", "</");
            std::string prefix;
            if (Contains(text, "st.")) {
                prefix = "st. ";
                text = std::string(AfterMarker(text, "st."));
                if (!text.empty() && text.front() == ' ')
                    text.erase(0, 1);
            }
            const std::size_t blank = text.find(' ');
            info.BuildingParcel = prefix + text.substr(0, blank);
            info.BuildingTerritory = blank == std::string::npos ? std::string() : text.substr(blank + 1);
        }
        if (Contains(line, "/vdp/ruian/vlastnici"))
            building.OwnersAddress = OwnersAddress(line);
        if (Contains(line, "Čísla popisná nebo evidenční:")) {
            const std::string_view from = FromMarker(line, "Čísla popisná nebo evidenční:");
            info.Building = TextAfter(from, "\">", "</");
            // The type is searched for after the number's "\">" and then after "Typ".
            info.BuildingType = TextAfter(AfterMarker(AfterMarker(from, "\">"), "Typ"), "\">", "</");
        }
        if (Contains(line, "Způsob využití:"))
            building.LandUse = TextAfter(FromMarker(line, "Způsob využití:"), "<td>", "</");
        if (Contains(line, "Způsoby ochrany:") && Contains(line, "<br/>"))
            ReadProtections(FromMarker(line, "Způsoby ochrany:"), building.Protections);
        // The definition point goes to this building, not to the parcel's fields.
        if (Contains(line, "Definiční bod"))
            ReadDefinitionPoint(line, building.DefinitionX, building.DefinitionY);
    }
}

} // namespace zx
