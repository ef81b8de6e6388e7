/*
 * Searches the geographic-names service and the geoportal's query service for names and puts the
 * results as GeonameRow entries into a shared GeonamesStore. ReadGeoNamesAnswer and
 * ReadQueryServiceAnswer turn an XML answer into plain entries with negated coordinates.
 * ReadGeonamesPage and ReadQueryServicePage cut those entries into rows and pass each one through
 * KeepMatching, which drops rows whose name does not match and marks the page capped once the
 * store is full. SearchGeoNames reads group 1 and then group 2 page by page, and can then merge in
 * the defunct settlements. SearchGeoNamesQueryService first adds two fixed rows and then pages
 * through one query. Both searches clear the store first and check StopRequested before each page.
 */
#include "online/geonames_search.h"

#include "core/service_catalogue.h"
#include "core/text_conversion.h"
#include "core/text_trim.h"
#include "online/defunct_settlements.h"
#include "online/search_text.h"
#include "online/web_query.h"
#include "online/xml_answer.h"

#include <cmath>

namespace zx {

namespace {

// Records asked for per page; PagesOf divides each total by this value to bound the page loops.
constexpr int kPageSize = 50;
// Page bound used until a first answer gives a total; the loops replace it after page 1 or stop
// before reaching it.
constexpr int kUnknownPages = 1000;

// The element's content as text, an <i> child kept as its markers, so that
// the description's parts are cut the same whether the service sends the
// markup as elements or escaped.
std::string MarkedText(const pugi::xml_node& node)
{
    std::string text;
    // Nested elements are rebuilt recursively with their local names, so <i>x</i> sent as elements
    // reads the same as escaped markup; node kinds other than text, CDATA and element add nothing.
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
        else if (child.type() == pugi::node_element)
            text += "<" + std::string(LocalName(child)) + ">" + MarkedText(child) + "</" + std::string(LocalName(child))
                + ">";
    }
    return text;
}

std::string WithoutEnds(std::string text)
{
    // Drops the first and last character, so "[vrch]" gives "vrch"; a text of fewer than two
    // characters gives an empty string.
    if (text.size() < 2)
        return {};
    return text.substr(1, text.size() - 2);
}

// Four values of a box attribute, each negated; false when one does not read.
bool ReadNegatedBox(std::string_view text, std::array<long double, 4>& box)
{
    // The first three values end at a comma and the fourth takes the rest, so "1, 2,3,4" gives
    // {-1,-2,-3,-4}. A missing comma fails part way with the box partly written, so every caller
    // either zeroes the box or drops it.
    for (int k = 0; k < 4; ++k) {
        const std::size_t comma = k < 3 ? text.find(',') : text.size();
        if (comma == std::string_view::npos || !ReadServiceNumber(TrimBlanks(text.substr(0, comma)), box[std::size_t(k)]))
            return false;
        box[std::size_t(k)] = -box[std::size_t(k)];
        text.remove_prefix(k < 3 ? comma + 1 : text.size());
    }
    return true;
}

bool CanAdd(const GeonamesStore& store) { return int(store.Rows.size()) < GeonamesStore::kCapacity; }

// A row whose name matches is kept while the store has room; a full store
// marks the page capped, so the search can tell that rows were left out.
void KeepMatching(GeonameRow&& row, std::string_view text, int mode, GeonamesStore& store, GeonamesPage& page)
{
    if (!NameMatches(row.Name, text, mode))
        return;
    if (!CanAdd(store)) {
        // Capped is set only by a matching row, so a full store followed by no further matches
        // leaves it false.
        page.Capped = true;
        return;
    }
    store.Rows.push_back(std::move(row));
    ++page.Added;
}

} // namespace

GeoNamesAnswer ReadGeoNamesAnswer(std::string_view answer)
{
    GeoNamesAnswer read;
    pugi::xml_document document;
    if (!ParseXmlAnswer(answer, document))
        return read;
    // The first element anywhere with a totalRecords attribute that reads as a number in [0, 1e9)
    // gives the count; an unreadable one leaves Total at -1, so a later attribute is tried.
    ForEachElement(document, [&](const pugi::xml_node& node) {
        if (read.Total < 0 && node.attribute("totalRecords")) {
            long double total = 0.0L;
            if (ReadServiceNumber(node.attribute("totalRecords").value(), total) && total >= 0.0L && total < 1e9L)
                read.Total = int(total);
        }
    });
    // Each GeoName element becomes an entry even without an id or a point; the callers do the
    // filtering.
    ForEachElement(document, [&](const pugi::xml_node& node) {
        if (LocalName(node) != "GeoName")
            return;
        GeoNameEntry entry;
        entry.HasId = bool(node.attribute("id"));
        entry.Id = Utf8ToCp1250(node.attribute("id").value());
        if (!ReadNegatedBox(node.attribute("bbox").value(), entry.Box))
            entry.Box = {};
        entry.Name = ElementText(FirstBelow(node, "Name"));
        entry.Description = Utf8ToCp1250(MarkedText(FirstBelow(node, "Description")));
        const std::string coordinates = TrimBlanks(ElementText(FirstBelow(node, "Coordinates")));
        // Coordinates come as "Y X" split at the first blank, and both are negated: "-700000
        // -1000000" gives Y 700000 and X 1000000. A pair that does not read sets HasPoint false
        // and both values to zero.
        const std::size_t blank = coordinates.find(' ');
        entry.HasPoint = blank != std::string::npos && ReadServiceNumber(coordinates.substr(0, blank), entry.Y)
            && ReadServiceNumber(coordinates.substr(blank + 1), entry.X);
        if (entry.HasPoint) {
            entry.Y = -entry.Y;
            entry.X = -entry.X;
        } else {
            entry.X = entry.Y = 0.0L;
        }
        read.Entries.push_back(std::move(entry));
    });
    return read;
}

GeonamesPage ReadGeonamesPage(std::string_view answer, int group, std::string_view text, int mode,
                              GeonamesStore& store)
{
    GeonamesPage page;
    GeoNamesAnswer read = ReadGeoNamesAnswer(answer);
    page.Total = read.Total;
    for (GeoNameEntry& entry : read.Entries) {
        // Skipped entries do not count in Rows, so a page made only of them ends SearchGeoNames as
        // if it were empty.
        if (!entry.HasId || !entry.HasPoint)
            continue;
        ++page.Rows;
        GeonameRow row;
        row.Id = std::move(entry.Id);
        row.Box = entry.Box;
        row.Name = std::move(entry.Name);
        row.X = entry.X;
        row.Y = entry.Y;
        const std::string& description = entry.Description;
        // The kind stands before "<i>" and the localisation between it and "</i>", e.g. group 1
        // "[vrch] <i>okres A</i>": italic is 7, from is 10, the localisation is "okres A" and the
        // kind becomes "vrch".
        const std::size_t italic = description.find("<i>");
        row.Kind = TrimBlanks(std::string_view(description).substr(0, italic));
        if (italic != std::string::npos) {
            // Group 2 starts one character further after "<i>", and WithoutEnds then strips the
            // localisation's outer characters instead of the kind's.
            const std::size_t from = italic + (group == 1 ? 3 : 4);
            const std::size_t to = description.find("</i>", italic);
            // Keeps substr from throwing when from runs past the end, e.g. a group 2 description
            // that ends in "<i>".
            if (from <= description.size())
                row.Localisation = description.substr(from, to == std::string::npos ? std::string::npos : to - from);
        }
        if (group == 1)
            row.Kind = WithoutEnds(row.Kind);
        else
            row.Localisation = WithoutEnds(row.Localisation);
        KeepMatching(std::move(row), text, mode, store, page);
    }
    return page;
}

int MergeDefunctSettlements(const std::vector<DefunctSettlement>& table, std::string_view text, int mode,
                            GeonamesStore& store, bool* capped)
{
    int kept = 0;
    for (const DefunctSettlement& entry : table) {
        // An entry matches by its name or, when it has one, by its second name.
        if (!NameMatches(entry.Name, text, mode)
            && (entry.SecondName.empty() || !NameMatches(entry.SecondName, text, mode)))
            continue;
        // The first match that finds the store full sets *capped and ends the merge, so later
        // matches are neither added nor counted.
        if (!CanAdd(store)) {
            if (capped)
                *capped = true;
            break;
        }
        GeonameRow row;
        // Defunct rows get the id "Z" and the table's label, whichever of the entry's names
        // matched.
        row.Id = "Z";
        row.X = entry.X;
        row.Y = entry.Y;
        row.Name = entry.Label;
        row.Kind = std::string(DefunctCategoryText(entry.Category));
        row.Localisation = "okres " + entry.District;
        store.Rows.push_back(std::move(row));
        ++kept;
    }
    return kept;
}

std::string GeoNamesPageUrl(std::string_view keyword, int group, int page)
{
    QueryParams params{{"request", "GetGeoNames"}, {"NAMES", std::string(keyword)}, {"srs", "EPSG:102067"},
                       {"page", std::to_string(page)}, {"size", std::to_string(kPageSize)},
                       {"group", std::to_string(group)}, {"searchaddress", "0"}};
    // Only group 2 asks for a stylesheet.
    if (group == 2)
        params.push_back({"xsl", "iqsGetGeoNames.xsl"});
    return QueryUrl(serviceCatalogue.GeographicNames, kGeoNamesPath, params);
}

SearchOutcome SearchGeoNames(const GeonamesQuery& query, const SearchRun& run, GeonamesStore& store)
{
    SearchOutcome outcome;
    store.Rows.clear();
    store.Total = 0;
    // The same text is used for matching and for picking the keyword, so blanks kept at its ends
    // take part in both.
    const std::string text = query.KeepBlanks ? query.Text : TrimBlanks(query.Text, " ");
    const std::string keyword = PickSearchKeyword(text);
    int kept = 0;
    // Group 2 is not asked once group 1 has filled the store.
    for (int group = 1; group <= 2 && CanAdd(store); ++group) {
        int pages = kUnknownPages;
        int groupTotal = 0;
        int groupRows = 0;
        for (int page = 1; page <= pages; ++page) {
            if (StopRequested(run)) {
                outcome.Aborted = true;
                return outcome;
            }
            std::string answer;
            // A page that does not arrive leaves Failed unchanged: it stays true unless an earlier
            // page answered.
            if (!FetchSearchPage(GeoNamesPageUrl(keyword, group, page), run.Fresh, run, answer))
                break;
            const GeonamesPage read = ReadGeonamesPage(answer, group, text, query.MatchMode, store);
            outcome.TooMany = outcome.TooMany || read.Capped;
            kept += read.Added;
            groupRows += read.Added;
            // A page without its record count ends the group: without it the
            // pages would run on to the thousandth.
            if (read.Total < 0)
                break;
            outcome.Failed = false;
            // A text shorter than three characters sets pages to 0, so only page 1 of the group is
            // read.
            if (page == 1) {
                groupTotal = read.Total;
                // The sent word is only part of the text: the names kept may stand on any page.
                pages = text.size() < 3 ? 0 : PagesOf(groupTotal, kPageSize);
            }
            // The percentage of the group total kept so far, e.g. 30 rows of 120 gives 25; group 1
            // reports nothing.
            if (group == 2 && groupTotal > 0 && run.Progress)
                run.Progress(int(std::nearbyint(100.0L * groupRows / groupTotal)));
            if (read.Rows == 0)
                break;
            // The full store ends the reading; the names left unread may match too.
            if (!CanAdd(store)) {
                // More pages left, or being in group 1 (group 2 is then never asked), means rows
                // went unread. On the last page of group 2 only a Capped page sets TooMany.
                outcome.TooMany = outcome.TooMany || page < pages || group == 1;
                break;
            }
        }
    }
    // Reached only when the search was not stopped; runs even when the store is full, and then
    // only flags TooMany at the first match.
    if (query.WithDefunct)
        kept += MergeDefunctSettlements(query.Defunct ? *query.Defunct : DefunctSettlements().Entries, text,
                                        query.MatchMode, store, &outcome.TooMany);
    // Total counts the rows added by this search, from the service and from the table together.
    store.Total = kept;
    return outcome;
}

std::string QueryServiceItem::Field(std::string_view name) const
{
    // Gives the first field with that name; later fields of the same name are never returned.
    for (const auto& [key, value] : Fields)
        if (key == name)
            return value;
    return {};
}

QueryServiceAnswer ReadQueryServiceAnswer(std::string_view answer)
{
    QueryServiceAnswer read;
    pugi::xml_document document;
    if (!ParseXmlAnswer(answer, document))
        return read;
    // Uses the first element of that name; a missing or unreadable value, or one outside [0, 1e9),
    // gives -1.
    const auto count = [&](std::string_view name) {
        long double value = 0.0L;
        if (const pugi::xml_node node = FirstBelow(document, name))
            if (ReadServiceNumber(TrimBlanks(ElementText(node)), value) && value >= 0.0L && value < 1e9L)
                return int(value);
        return -1;
    };
    read.Pages = count("PagesCount");
    read.Total = count("RecordsCount");
    ForEachElement(document, [&](const pugi::xml_node& node) {
        // Only Item elements with a bbox count, and an item whose box does not read is dropped
        // whole.
        if (LocalName(node) != "Item" || !node.attribute("bbox"))
            return;
        QueryServiceItem item;
        if (!ReadNegatedBox(node.attribute("bbox").value(), item.Box))
            return;
        ForEachElement(node, [&](const pugi::xml_node& field) {
            item.Fields.emplace_back(std::string(LocalName(field)), ElementText(field));
        });
        read.Items.push_back(std::move(item));
    });
    return read;
}

GeonamesPage ReadQueryServicePage(std::string_view answer, std::string_view text, int mode, GeonamesStore& store)
{
    GeonamesPage page;
    QueryServiceAnswer read = ReadQueryServiceAnswer(answer);
    page.Total = read.Total;
    for (const QueryServiceItem& item : read.Items) {
        // Every item read counts in Rows, whether it matches or not.
        ++page.Rows;
        GeonameRow row;
        row.Box = item.Box;
        // The point is the centre of the box, which is already negated: box {1,2,3,4} gives X 3
        // and Y 2.
        row.X = (row.Box[1] + row.Box[3]) / 2.0L;
        row.Y = (row.Box[0] + row.Box[2]) / 2.0L;
        row.Id = item.Field("ID");
        row.Name = item.Field("JMENO");
        row.Kind = item.Field("DRUH");
        row.Localisation = item.Field("LOKALIZACE");
        KeepMatching(std::move(row), text, mode, store, page);
    }
    return page;
}

std::string GeoNamesQueryServiceUrl(std::string_view text, int page)
{
    const std::string filter = "<Filter><PropertyIsEqualTo><PropertyName>JMENO_UPP</PropertyName><Literal>" +
                               std::string(text) + "</Literal></PropertyIsEqualTo></Filter>";
    return GeoportalQueryUrl("3100", filter, kPageSize, page);
}

SearchOutcome SearchGeoNamesQueryService(const GeonamesQuery& query, const SearchRun& run, GeonamesStore& store)
{
    SearchOutcome outcome;
    store.Rows.clear();
    store.Total = 0;
    // Trimmed whatever KeepBlanks says.
    const std::string text = TrimBlanks(query.Text, " ");
    // The service does not know the town itself: its municipality and its
    // cadastral territory stand first, once.
    GeonameRow town;
    town.Name = "Aš";
    town.Localisation = "okr. Cheb";
    town.Kind = "obec";
    town.Y = 895712.0L;
    town.X = 1004805.0L;
    store.Rows.push_back(town);
    town.Kind = "k.ú.";
    town.Y = 898179.0L;
    town.X = 1004059.0L;
    store.Rows.push_back(town);

    int pages = kUnknownPages;
    for (int page = 1; page <= pages; ++page) {
        if (StopRequested(run)) {
            outcome.Aborted = true;
            return outcome;
        }
        std::string answer;
        // Always asks for a fresh page, whereas SearchGeoNames follows run.Fresh.
        if (!FetchSearchPage(GeoNamesQueryServiceUrl(text, page), true, run, answer))
            break;
        const GeonamesPage read = ReadQueryServicePage(answer, text, query.MatchMode, store);
        if (read.Total < 0)
            break;
        outcome.Failed = false;
        // Store.Total is the service's record count, not the number of rows kept, and each page
        // overwrites it.
        store.Total = read.Total;
        pages = PagesOf(read.Total, kPageSize);
        if (read.Total > 0 && run.Progress)
            run.Progress(int(std::nearbyint(100.0L * (int(store.Rows.size()) - 2) / read.Total)));
        if (read.Rows == 0 || !CanAdd(store))
            break;
    }
    // Compares the service's count with the capacity, so it can be true even when no page was
    // capped.
    outcome.TooMany = store.Total > GeonamesStore::kCapacity;
    return outcome;
}

} // namespace zx
