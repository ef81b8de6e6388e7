/*
 * Runs one address-point search into a store. The mode, picked from the trimmed fields, decides
 * whether street and number go to the query service or a name goes to the geographic-names
 * service. Both page loops start with an unknown page count and take the page and record counts
 * from the pages that report them. They end on a failed fetch, a stop, a page without counts or
 * rows, or the last counted page, and no row is added once the store is full. Rows from the query
 * service and municipality rows are completed with their point's attributes and territory
 * municipality; street-only rows come from the name entry alone. A row at the position of an
 * earlier one is dropped.
 */
#include "online/address_point_search.h"

#include "core/text_conversion.h"
#include "core/text_trim.h"
#include "online/address_points.h"
#include "online/geonames_search.h"
#include "online/municipality_parts.h"
#include "online/search_text.h"

#include <algorithm>
#include <cmath>

namespace zx {

namespace {

// Upper bound for the page loop until a page reports its real count; the loop usually ends sooner,
// on a page without counts or rows.
constexpr int kUnknownPages = 1000;
// The records the service reports are read up to the store's capacity; a
// search by municipality reads one page when the name is common.
constexpr int kMostRecords = AddressPointStore::kCapacity;
// A municipality search reporting more than 30 records has its total set to 10, which then sets
// store.Total, the progress base and the page count.
constexpr int kCommonMunicipalityRecords = 30;
constexpr int kCommonMunicipalityReads = 10;

// The query fields after TrimBlanks, so a field of blanks counts as empty everywhere below.
struct Fields {
    std::string Street, Municipality, OrientationNumber, HouseNumber;
};

Fields Trimmed(const AddressQuery& query)
{
    return {TrimBlanks(query.Street), TrimBlanks(query.Municipality), TrimBlanks(query.OrientationNumber),
            TrimBlanks(query.HouseNumber)};
}

// Does nothing without a progress callback; the percentage is clamped to 0..100 and rounded, so 1
// row read of 3 reports 33.
void Report(const SearchRun& run, long double percent)
{
    if (run.Progress)
        run.Progress(int(std::nearbyint(std::clamp(percent, 0.0L, 100.0L))));
}

// Rows are added only while this holds, so these loops never grow the store past kCapacity.
bool HasRoom(const AddressPointStore& store) { return int(store.Rows.size()) < AddressPointStore::kCapacity; }

// Modes 1 and 2: the query service by street and number, page by page.
void QueryAddressPoints(const Fields& in, const AddressMode& mode, const SearchRun& run, AddressPointStore& store,
                        AddressSearchOutcome& outcome)
{
    // Mode 1 filters on the orientation-number field and mode 2 on the house-number field; the
    // typed municipality is upper-cased once for the comparisons below.
    const bool byOrientation = mode.Mode == kStreetAndOrientationNumber;
    const std::string wanted = UpperCaseCp1250(in.Municipality);
    int pages = kUnknownPages;
    int total = 0;
    int read = 0;
    for (int page = 1; page <= pages && !StopRequested(run); ++page) {
        std::string answer;
        // A failed fetch ends the paging. Failed is cleared only by a page that reports its page
        // count, so a first page that fails leaves it set.
        if (!FetchSearchPage(AddressPointQueryUrl(in.Street, byOrientation ? "ORIENCIS" : "DOMCIS",
                                                  byOrientation ? in.OrientationNumber : in.HouseNumber, page),
                             true, run, answer))
            break;
        AddressPointPage got = ReadAddressPointPage(answer);
        if (got.Pages >= 0) {
            outcome.Failed = false;
            // The service's page count, but no more pages than hold the records read at most.
            pages = std::min(got.Pages, PagesToRead(kMostRecords, kAddressPageSize, kMostRecords));
        }
        // A reported total above kMostRecords sets TooMany, caps the total used for progress and
        // the store, and cuts the page count to whole pages of kAddressPageSize records.
        if (got.Total >= 0) {
            outcome.TooMany = got.Total > kMostRecords;
            total = std::min(got.Total, kMostRecords);
            if (got.Total > kMostRecords)
                pages = kMostRecords / kAddressPageSize;
            store.Total = total;
        }
        for (AddressPointRow& row : got.Rows) {
            // A stop heard during a row's queries leaves the later rows unasked.
            if (!HasRoom(store) || run.Stopped)
                break;
            // Counts every row looked at, kept or not, so progress follows the service's rows
            // against the capped total.
            ++read;
            if (total > 0)
                Report(run, 100.0L * read / total);
            // With WithMunicipality, a row is kept below when its upper-cased municipality matches
            // the typed one, taken from the attributes when they arrived and from the row
            // otherwise. With attributes, a match on the municipality part also keeps it, so
            // typing Libeň keeps a point whose part is Libeň.
            AdrBlock attributes;
            const bool arrived = QueryAddressPointAttributes(row.X, row.Y, run, attributes);
            if (arrived) {
                // Fetched only when attributes arrived, because the territory page needs their
                // territory code; AddressLocality then joins both.
                FetchTerritoryMunicipality(run, attributes);
                row.Locality = AddressLocality(attributes);
                row.HouseNumber = HouseNumberText(row.HouseNumber, attributes);
            }
            // Without attributes the row's own municipality is what can be compared.
            if (mode.WithMunicipality
                && UpperCaseCp1250(arrived ? attributes.Municipality : row.Municipality) != wanted
                && (!arrived || UpperCaseCp1250(attributes.MunicipalityPart) != wanted))
                continue;
            // Any earlier row at exactly the same X and Y drops this one, whatever its
            // municipality.
            if (IsAtEarlierPoint(store, row, false))
                continue;
            store.Rows.push_back(std::move(row));
        }
        // A page without its page count or without a row ends the paging:
        // the counts are only the service's word.
        if (got.Pages < 0 || got.Rows.empty())
            break;
    }
}

// The row of a municipality's address name ("LIBEŇ 12"), checked against its
// attributes: it stays when it lies in the typed part (or the part begins
// with the typed name) and has the house number.  Without attributes it
// stays unchecked, its locality unknown.
bool MakeMunicipalityRow(const Fields& in, const std::string& name, const SearchRun& run, AddressPointRow& row)
{
    // The name is split at the first blank followed by the house number: for "LIBEŇ 12" and number
    // 12 the municipality is "LIBEŇ". When the number is not found, the whole name becomes the
    // municipality.
    const std::string number = " " + in.HouseNumber;
    const std::size_t at = name.find(number);
    row.Municipality = name.substr(0, at);
    row.Street = name;
    // Placeholder locality that stays when the attributes do not arrive and the row is returned
    // unchecked.
    row.Locality = "obec ";
    AdrBlock attributes;
    if (!QueryAddressPointAttributes(row.X, row.Y, run, attributes))
        return true;
    row.Locality = "obec " + attributes.Municipality;
    // A registration number gets "č.ev. " after the blank, turning "LIBEŇ 12" into "LIBEŇ č.ev.
    // 12".
    if (attributes.HouseNumberKind == "2" && at != std::string::npos)
        row.Street = name.substr(0, at + 1) + "č.ev. " + name.substr(at + 1);
    const std::string typed = UpperCaseCp1250(in.Municipality);
    // The part check is a prefix test on upper-cased text, so typing "LIB" accepts the part Libeň,
    // while the house number must equal the typed one exactly.
    if (UpperCaseCp1250(attributes.MunicipalityPart).substr(0, typed.size()) != typed
        || attributes.HouseNumber != in.HouseNumber)
        return false;
    // The territory page is requested only after the row has passed the checks, which saves a
    // request for every rejected row.
    FetchTerritoryMunicipality(run, attributes);
    row.Locality = AddressLocality(attributes);
    return true;
}

// A street's name ("Praha, Náměstí Míru" or "Náměstí Míru") with its kind
// and localisation from the description.
void MakeStreetRow(const GeoNameEntry& entry, AddressPointRow& row)
{
    // The text before the first comma is the municipality and the trimmed rest is the street;
    // without a comma the whole name is the street and the municipality stays empty.
    const std::size_t comma = entry.Name.find(',');
    row.Municipality = comma == std::string::npos ? std::string() : entry.Name.substr(0, comma);
    row.Street = comma == std::string::npos ? entry.Name : TrimBlanks(entry.Name.substr(comma + 1));
    const std::string& description = entry.Description;
    // The kind is the description before "<i>" and the localisation is the text inside "<i>…</i>",
    // running to the end when "</i>" is missing; without "<i>" the whole description is the kind.
    const std::size_t italic = description.find("<i>");
    const std::string kind = TrimBlanks(description.substr(0, italic));
    std::string localisation;
    if (italic != std::string::npos) {
        const std::size_t end = description.find("</i>", italic);
        localisation = TrimBlanks(description.substr(italic + 3, end == std::string::npos ? end : end - italic - 3));
    }
    row.Locality = localisation.empty() ? kind : kind + " " + localisation;
}

// Modes 3 and 4: the geographic names of address points or of streets.
void SearchAddressNames(const Fields& in, const AddressMode& mode, const SearchRun& run, AddressPointStore& store,
                        AddressSearchOutcome& outcome)
{
    // Mode 3 asks for "municipality number" as one name and keeps names containing the
    // municipality. Mode 4 asks with PickMainNameWord of the street and keeps names equal to the
    // street after ReduceBlankRuns.
    const bool byMunicipality = mode.Mode == kMunicipalityAndHouseNumber;
    const std::string names = byMunicipality ? in.Municipality + " " + in.HouseNumber : PickMainNameWord(in.Street);
    const std::string wanted = UpperCaseCp1250(byMunicipality ? in.Municipality : ReduceBlankRuns(in.Street));
    int pages = kUnknownPages;
    int total = 0;
    int read = 0;
    for (int page = 1; page <= pages && !StopRequested(run); ++page) {
        std::string answer;
        if (!FetchSearchPage(AddressNamesUrl(names, page, byMunicipality ? 3 : 4), run.Fresh, run, answer))
            break;
        const GeoNamesAnswer got = ReadGeoNamesAnswer(answer);
        if (got.Total >= 0) {
            outcome.Failed = false;
            outcome.TooMany = got.Total > kMostRecords;
            total = std::min(got.Total, kMostRecords);
            // Here the page count comes from the capped total through PagesToRead, after the cut
            // for a common municipality.
            if (byMunicipality && total > kCommonMunicipalityRecords)
                total = kCommonMunicipalityReads;
            store.Total = total;
            pages = PagesToRead(total, kAddressPageSize, kMostRecords);
        }
        for (const GeoNameEntry& entry : got.Entries) {
            if (!HasRoom(store) || run.Stopped)
                break;
            ++read;
            if (total > 0)
                Report(run, 100.0L * read / total);
            const std::string name = UpperCaseCp1250(entry.Name);
            // Entries without a point are skipped; the comparisons run on upper-cased names.
            if (!entry.HasPoint || (byMunicipality ? name.find(wanted) == std::string::npos : name != wanted))
                continue;
            AddressPointRow row;
            row.X = entry.X;
            row.Y = entry.Y;
            if (byMunicipality) {
                // A false return means the attributes contradicted the typed part or house number.
                if (!MakeMunicipalityRow(in, entry.Name, run, row))
                    continue;
            } else {
                MakeStreetRow(entry, row);
            }
            if (IsAtEarlierPoint(store, row, false))
                continue;
            store.Rows.push_back(std::move(row));
        }
        if (got.Total < 0 || got.Entries.empty())
            break;
    }
}

} // namespace

// Later tests override earlier ones. Street, municipality and house number first give mode 2, then
// 3, and end as mode 2 with WithMunicipality. A street with no number is mode 4 even when a
// municipality is typed. A municipality with an orientation number but no street stays
// kAddressModeNone.
AddressMode AddressSearchModeOf(const AddressQuery& query)
{
    const Fields in = Trimmed(query);
    const bool street = !in.Street.empty(), municipality = !in.Municipality.empty();
    const bool orientation = !in.OrientationNumber.empty(), house = !in.HouseNumber.empty();
    AddressMode mode;
    if (street && orientation)
        mode.Mode = kStreetAndOrientationNumber;
    if (street && house)
        mode.Mode = kStreetAndHouseNumber;
    if (municipality && house)
        mode.Mode = kMunicipalityAndHouseNumber;
    if (street && !orientation && !house)
        mode.Mode = kStreetOnly;
    if (street && municipality && orientation) {
        mode.Mode = kStreetAndOrientationNumber;
        mode.WithMunicipality = true;
    }
    if (street && municipality && house) {
        mode.Mode = kStreetAndHouseNumber;
        mode.WithMunicipality = true;
    }
    return mode;
}

// The checks run in order and the first match wins. A street with both kinds of number is refused
// here, although AddressSearchModeOf would pick mode 2 for it.
std::string AddressQueryFault(const AddressQuery& query)
{
    const Fields in = Trimmed(query);
    const bool street = !in.Street.empty(), municipality = !in.Municipality.empty();
    const bool orientation = !in.OrientationNumber.empty(), house = !in.HouseNumber.empty();
    if (!street && !municipality)
        return "Zadejte název ulice nebo obce";
    if (street && orientation && house)
        return "Lze zadat pouze jeden typ čísla";
    if (municipality && !orientation && !house)
        return "Zadejte číslo popisné/evidenční";
    if (municipality && orientation && !street)
        return "Pro obec lze zadat pouze číslo popisné/evidenční";
    return {};
}

AddressSearchOutcome SearchAddressPoints(const AddressQuery& query, const SearchRun& run, AddressPointStore& store)
{
    AddressSearchOutcome outcome;
    const AddressMode mode = AddressSearchModeOf(query);
    outcome.Mode = mode.Mode;
    // The store is emptied before any request, so a failed search, or one without a mode, returns
    // an empty store with Failed still set.
    store.Rows.clear();
    store.Total = 0;
    Report(run, 0);
    const Fields in = Trimmed(query);
    switch (mode.Mode) {
    case kStreetAndOrientationNumber:
    case kStreetAndHouseNumber:
        QueryAddressPoints(in, mode, run, store, outcome);
        break;
    case kMunicipalityAndHouseNumber:
        // The stage text is set only around the municipality search and is cleared after it,
        // whatever the outcome.
        if (run.Stage)
            run.Stage("vyhledávání obcí");
        SearchAddressNames(in, mode, run, store, outcome);
        // Municipality parts are checked only when a page answered and no stop came, so a stopped
        // search returns its rows without reductions.
        if (!outcome.Failed && !run.Stopped)
            outcome.Reductions = VerifyMunicipalityParts(query, run, store);
        if (run.Stage)
            run.Stage("");
        break;
    case kStreetOnly:
        SearchAddressNames(in, mode, run, store, outcome);
        break;
    default:
        break;
    }
    return outcome;
}

} // namespace zx
