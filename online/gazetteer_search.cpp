/*
 * Queries the gazetteer service in KML, once for addresses and once for geographic names, and
 * reads each answer's Placemark elements into the store. SearchGazetteerKml asks both URLs through
 * FetchGazetteer in up to 11 passes, emptying the store at the start of each pass. The service's
 * coordinate pairs (a, b) are stored negated, as Y = −a and X = −b. Each list stops growing at the
 * store's capacity, and reaching it sets TooMany.
 */
#include "online/gazetteer_search.h"

#include "core/service_catalogue.h"
#include "core/text_trim.h"
#include "online/web_query.h"
#include "online/xml_answer.h"

#include <algorithm>
#include <cctype>

namespace zx {

namespace {

constexpr const char* kGazetteerPath = "/php/gazet/index.php";
constexpr int kPasses = 11;

// The placemark's description up to its first "]", as the service ends it.
std::string DescriptionText(const pugi::xml_node& placemark)
{
    const std::string text = ElementText(FirstBelow(placemark, "description"));
    // Without "]" the whole description is kept.
    return text.substr(0, text.find(']'));
}

// The coordinate tuples "a,b[,c]" of a coordinates element, as (a, b).
std::vector<std::pair<long double, long double>> CoordinatePairs(const pugi::xml_node& placemark, bool& readable)
{
    std::vector<std::pair<long double, long double>> pairs;
    readable = true;
    const std::string text = ElementText(FirstBelow(placemark, "coordinates"));
    std::size_t start = 0;
    // Tuples are split on blanks; a third value is ignored, and the first unreadable tuple stops
    // the loop with readable false, after which callers discard the placemark.
    while (readable) {
        start = text.find_first_not_of(" \t\r\n", start);
        if (start == std::string::npos)
            break;
        std::size_t end = text.find_first_of(" \t\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view tuple(text.data() + start, end - start);
        const std::size_t comma = tuple.find(',');
        const std::size_t next = comma == std::string_view::npos ? comma : tuple.find(',', comma + 1);
        long double a = 0.0L, b = 0.0L;
        readable = comma != std::string_view::npos && ReadServiceNumber(tuple.substr(0, comma), a)
            && ReadServiceNumber(tuple.substr(comma + 1, next == std::string_view::npos ? next : next - comma - 1), b);
        pairs.emplace_back(a, b);
        start = end;
    }
    return pairs;
}

// For an address whose detail line is the bare "? ": the address less its
// digits and its " evid.č." (Lhota evid.č. 7 -> Lhota).
std::string SpecificationFromAddress(const std::string& address)
{
    std::string text;
    // Digits are removed and spaces trimmed before " evid.č." is looked for, so in the example the
    // trailing marker is found after "7" is gone.
    std::copy_if(address.begin(), address.end(), std::back_inserter(text), [](char c) { return c < '0' || c > '9'; });
    text = TrimBlanks(text, " ");
    if (const std::size_t at = text.find(" evid.č."); at != std::string::npos)
        text.erase(at, 8);
    return text;
}

// "<b>Obec</b>Praha-západ" -> "Obec  Praha-západ".
std::string NameSpecification(std::string text)
{
    // Everything up to the first ">" goes, then the text up to the next "<", two spaces, and up to
    // 300 characters after the following ">"; without "<" only the first part and the spaces
    // remain.
    text.erase(0, text.find('>') == std::string::npos ? 0 : text.find('>') + 1);
    const std::size_t open = text.find('<');
    std::string detail = text.substr(0, open) + "  ";
    if (open != std::string::npos) {
        const std::size_t close = text.find('>', open);
        if (close != std::string::npos)
            detail += text.substr(close + 1, 300);
    }
    return detail;
}

template <class Read>
bool ReadPlacemarks(std::string_view answer, Read&& read)
{
    pugi::xml_document document;
    // False only when the answer does not parse; an answer without any Placemark is still true.
    if (!ParseXmlAnswer(answer, document))
        return false;
    ForEachElement(document, [&](const pugi::xml_node& node) {
        // Placemarks are matched by local name, so a namespace prefix does not matter.
        if (LocalName(node) == "Placemark")
            read(node);
    });
    return true;
}

// The answer of one query: the first transport, one retry by the direct GET
// and, for an empty answer, that retry once more.  arrived: an answer came;
// the result: it was not empty.
bool FetchGazetteer(const std::string& url, const SearchRun& run, std::string& answer, bool& arrived)
{
    // The second call, with true, is the direct retry and runs only when the first transport
    // brings nothing.
    arrived = FetchSearchPage(url, run.Fresh, run, answer) || FetchSearchPage(url, true, run, answer);
    if (!arrived)
        return false;
    pugi::xml_document document;
    // An answer that does not parse is fetched directly once more and judged on that retry alone.
    if (ParseXmlAnswer(answer, document))
        return true;
    FetchSearchPage(url, true, run, answer);
    return ParseXmlAnswer(answer, document);
}

} // namespace

bool ReadGazetteerAddresses(std::string_view answer, GazetteerStore& store)
{
    return ReadPlacemarks(answer, [&](const pugi::xml_node& placemark) {
        // At capacity further placemarks are skipped, but parsing continues to the end of the
        // answer.
        if (int(store.Addresses.size()) >= GazetteerStore::kCapacity)
            return;
        GazetteerAddress row;
        row.Text = ElementText(FirstBelow(placemark, "name"));
        row.Specification = DescriptionText(placemark);
        if (row.Specification == "? ")
            row.Specification = SpecificationFromAddress(row.Text);
        bool readable = false;
        const auto pairs = CoordinatePairs(placemark, readable);
        // A placemark with any unreadable tuple or without coordinates is left out.
        if (!readable || pairs.empty())
            return;
        row.Y = -pairs[0].first;
        row.X = -pairs[0].second;
        store.Addresses.push_back(std::move(row));
    });
}

bool ReadGazetteerNames(std::string_view answer, GazetteerStore& store)
{
    return ReadPlacemarks(answer, [&](const pugi::xml_node& placemark) {
        if (int(store.Names.size()) >= GazetteerStore::kCapacity)
            return;
        GazetteerName row;
        row.Text = ElementText(FirstBelow(placemark, "name"));
        row.Specification = NameSpecification(DescriptionText(placemark));
        bool readable = false;
        const auto pairs = CoordinatePairs(placemark, readable);
        // The ring is the unit's rectangle: its first three corners give
        // the centre and the extent handed to the map.
        if (!readable || pairs.size() < 3)
            return;
        // Five corners are always filled; with only 3 or 4 pairs, the missing corners repeat the
        // first pair, which closes the ring.
        for (std::size_t k = 0; k < 5; ++k) {
            const auto& pair = pairs[k < pairs.size() ? k : 0];
            row.RingY[k] = -pair.first;
            row.RingX[k] = -pair.second;
        }
        // The centre takes X from corners 0 and 1 and Y from corners 0 and 2.
        row.CentreX = (row.RingX[0] + row.RingX[1]) / 2.0L;
        row.CentreY = (row.RingY[0] + row.RingY[2]) / 2.0L;
        store.Names.push_back(std::move(row));
    });
}

std::string GazetteerUrl(std::string_view text, bool addresses)
{
    QueryParams params{{"format", "kml"}};
    // Only the address query carries type=adr; the text is trimmed of spaces before it becomes q.
    if (addresses)
        params.push_back({"type", "adr"});
    params.push_back({"q", TrimBlanks(text, " ")});
    return QueryUrl(serviceCatalogue.Gazetteer, kGazetteerPath, params);
}

SearchOutcome SearchGazetteerKml(std::string_view text, const SearchRun& run, GazetteerStore& store)
{
    SearchOutcome outcome;
    const std::string addressUrl = GazetteerUrl(text, true);
    const std::string nameUrl = GazetteerUrl(text, false);
    for (int pass = 1; pass <= kPasses; ++pass) {
        // Each pass starts from an empty store, so only the last pass's rows remain.
        store.Addresses.clear();
        store.Names.clear();
        std::string answer;
        bool addressArrived = false, nameArrived = false;
        const bool addresses = FetchGazetteer(addressUrl, run, answer, addressArrived);
        if (addresses)
            ReadGazetteerAddresses(answer, store);
        const bool names = FetchGazetteer(nameUrl, run, answer, nameArrived);
        if (names)
            ReadGazetteerNames(answer, store);
        outcome.TooMany = int(store.Addresses.size()) >= GazetteerStore::kCapacity
            || int(store.Names.size()) >= GazetteerStore::kCapacity;
        // The search fails only when neither answer parsed; one readable answer is enough.
        outcome.Failed = !addresses && !names;
        // Only an empty answer is worth asking again; a silent service
        // would keep the user waiting through every pass.
        if (!outcome.Failed || (!addressArrived && !nameArrived))
            break;
    }
    return outcome;
}

} // namespace zx
