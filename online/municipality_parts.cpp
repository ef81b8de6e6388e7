/*
 * Finds the municipalities that a typed municipality part belongs to, then looks in each one for
 * the house number and adds the verified address points to the store. SearchMunicipalityParts
 * pages the names service for the typed text followed by "%". ReadMunicipalityPartsPage fills the
 * ObecBlock with the parents of parts whose names match exactly, and with municipalities of that
 * name. VerifyMunicipalityParts asks for "parent house number" in each parent and checks each
 * hit's attributes against the typed part and number before adding a row. Progress is reported per
 * page in the first stage and per parent in the second, each under its own stage text.
 */
#include "online/municipality_parts.h"

#include "core/text_conversion.h"
#include "core/text_trim.h"
#include "online/address_points.h"
#include "online/geonames_search.h"

#include <algorithm>
#include <cmath>

namespace zx {

namespace {

constexpr int kUnknownPages = 1000;
// Records per page of the parts search; used for its page bound and its progress.
constexpr int kPartsPageSize = 100;
// After any reduction, a first page counting more than 1000 records is cut to 50 records to look
// at.
constexpr int kMostRecords = 1000;
constexpr int kBeyondMostRecords = 50;

void Report(const SearchRun& run, long double percent)
{
    // Rounds and clamps the value to 0–100; with no Progress callback nothing is reported.
    if (run.Progress)
        run.Progress(int(std::nearbyint(std::clamp(percent, 0.0L, 100.0L))));
}

void Stage(const SearchRun& run, const char* text)
{
    if (run.Stage)
        run.Stage(text);
}

// A field of a description "(Praha; Praha 8; …)" up to the next ";" (or ")").
std::string FieldUpTo(std::string_view text)
{
    // The field ends at ";" when the text has one, otherwise at ")": "Praha 8)" gives "Praha 8".
    // With no end at all, the rest is taken.
    const std::size_t end = text.find_first_of(text.find(';') == std::string_view::npos ? ")" : ";");
    return TrimBlanks(text.substr(0, end));
}

bool Listed(const std::vector<std::pair<std::string, std::string>>& list, const std::string& name)
{
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.first == name; });
}

// The municipalities to ask: each parent, and of a parent "A, B" both A and B.
std::vector<std::string> ParentsToAsk(const ObecBlock& block)
{
    // First parts of all parents come before any second part, each name only once, so parents "A,
    // B" and "C" give A, C, B.
    std::vector<std::string> parents;
    const auto add = [&](std::string name) {
        if (!name.empty() && std::find(parents.begin(), parents.end(), name) == parents.end())
            parents.push_back(std::move(name));
    };
    std::vector<std::string> further;
    for (const auto& [parent, second] : block.Parents) {
        const std::size_t comma = parent.find(',');
        add(TrimBlanks(parent.substr(0, comma)));
        if (comma != std::string::npos)
            further.push_back(TrimBlanks(parent.substr(comma + 1)));
    }
    for (std::string& name : further)
        add(std::move(name));
    return parents;
}

// Cuts at the first " (", so "Brno (okres X)" gives "Brno".
std::string NameBeforeDistrict(const std::string& name) { return name.substr(0, name.find(" (")); }

} // namespace

int ReadMunicipalityPartsPage(std::string_view answer, std::string_view municipality, ObecBlock& block, int* names)
{
    const GeoNamesAnswer read = ReadGeoNamesAnswer(answer);
    if (names)
        *names = int(read.Entries.size());
    // Only entries whose name, upper-cased in Windows-1250, equals the trimmed typed name are
    // used; the others only count in names.
    const std::string wanted = UpperCaseCp1250(TrimBlanks(municipality));
    for (const GeoNameEntry& entry : read.Entries) {
        if (UpperCaseCp1250(entry.Name) != wanted)
            continue;
        const std::string& description = entry.Description;
        if (description.find("Část") != std::string::npos || description.find("část") != std::string::npos) {
            const std::size_t open = description.find('(');
            if (open == std::string::npos)
                continue;
            const std::string_view rest = std::string_view(description).substr(open + 1);
            // The parent is the first field after "(", and the second field starts two characters
            // after ";": "Praha; Praha 8)" gives "Praha" and "Praha 8".
            const std::string parent = FieldUpTo(rest);
            const std::size_t semicolon = rest.find(';');
            const std::string second = semicolon == std::string_view::npos || semicolon + 2 > rest.size()
                ? std::string()
                : FieldUpTo(rest.substr(semicolon + 2));
            // Each parent is added once, up to the block's capacity; parents beyond it are
            // dropped.
            if (!parent.empty() && !Listed(block.Parents, parent) && int(block.Parents.size()) < ObecBlock::kCapacity)
                block.Parents.emplace_back(parent, second);
        }
        // A municipality of that name is kept with its localisation, the text from "<i>" to the
        // next "<". Repeats are not checked.
        if (description.find("(obec)") != std::string::npos && int(block.Municipalities.size()) < ObecBlock::kCapacity) {
            const std::size_t italic = description.find("<i>");
            std::string localisation;
            if (italic != std::string::npos) {
                const std::size_t end = description.find('<', italic + 3);
                localisation = description.substr(italic + 3, end == std::string::npos ? end : end - italic - 3);
            }
            // Stored upper-cased as typed, not as the service spells it.
            block.Municipalities.emplace_back(wanted, TrimBlanks(localisation));
        }
    }
    // -1 when the page is not XML or gives no count, which ends the caller's paging.
    return read.Total;
}

bool SearchMunicipalityParts(std::string_view municipality, const SearchRun& run, ObecBlock& block)
{
    Stage(run, "vyhledávání částí obcí");
    block = {};
    Report(run, 0);
    bool answered = false;
    int pages = kUnknownPages;
    for (int page = 1; page <= pages && !StopRequested(run); ++page) {
        std::string answer;
        if (!FetchSearchPage(AddressNamesUrl(TrimBlanks(municipality) + "%", page, 2), true, run, answer))
            break;
        int names = 0;
        const int total = ReadMunicipalityPartsPage(answer, municipality, block, &names);
        if (total < 0)
            break;
        // True from now on, even if the block ends up empty.
        answered = true;
        // Only names equal to the typed one count, and they may stand on any page.
        pages = PagesOf(total, kPartsPageSize);
        if (total > 0)
            Report(run, 100.0L * std::min(page * kPartsPageSize, total) / total);
        // An empty page or a full block ends the search.
        if (names == 0 || block.Full())
            break;
    }
    return answered;
}

std::vector<std::string> VerifyMunicipalityParts(const AddressQuery& query, const SearchRun& run,
                                                 AddressPointStore& store)
{
    const std::string typed = TrimBlanks(query.Municipality);
    const std::string typedUpper = UpperCaseCp1250(typed);
    const std::string house = TrimBlanks(query.HouseNumber);
    ObecBlock block;
    // The result is ignored: a search that fails leaves the block empty, so no parent is asked.
    SearchMunicipalityParts(typed, run, block);
    std::vector<std::string> reductions;
    Stage(run, "ověřování částí obcí");
    const std::vector<std::string> parents = ParentsToAsk(block);
    for (std::size_t done = 0; done < parents.size() && !StopRequested(run); ++done) {
        const std::string& parent = parents[done];
        // Entries must equal this text upper-cased, i.e. the parent's name and the house number.
        const std::string names = parent + " " + house;
        const std::string wanted = UpperCaseCp1250(names);
        int pages = kUnknownPages;
        int keep = 0;
        int looked = 0;
        for (int page = 1; page <= pages && !StopRequested(run); ++page) {
            std::string answer;
            if (!FetchSearchPage(AddressNamesUrl(names, page, 3), run.Fresh, run, answer))
                break;
            const GeoNamesAnswer got = ReadGeoNamesAnswer(answer);
            if (got.Total < 0)
                break;
            if (page == 1) {
                keep = got.Total;
                // Above ReductionLimit only ReductionKeep entries are looked at, e.g. limit 200,
                // keep 100 and total 500 reads 100 and notes the 500 for a long enough name.
                if (keep > query.ReductionLimit) {
                    keep = query.ReductionKeep;
                    // A name of two or three letters is cut without a word: it is part of too many names.
                    if (typed.size() > 3 || typedUpper == "AŠ")
                        reductions.push_back("obec " + parent + " [redukováno ze " + std::to_string(got.Total)
                                             + " záznamů]");
                }
                if (keep > kMostRecords)
                    keep = kBeyondMostRecords;
                pages = PagesToRead(keep, kAddressPageSize, kMostRecords);
            }
            for (const GeoNameEntry& entry : got.Entries) {
                // Every entry looked at counts against keep, whether it matches or not; a full
                // store or a stop ends the page.
                if (int(store.Rows.size()) >= AddressPointStore::kCapacity || looked >= keep || run.Stopped)
                    break;
                ++looked;
                if (!entry.HasPoint || UpperCaseCp1250(entry.Name) != wanted)
                    continue;
                AdrBlock a;
                // Entries whose attributes cannot be read are skipped, but they still count as
                // looked at.
                if (!QueryAddressPointAttributes(entry.X, entry.Y, run, a))
                    continue;
                const std::string part = UpperCaseCp1250(a.MunicipalityPart);
                // The point must lie in the typed part and carry the typed number; a municipality
                // whose own name is the part and that has no street is left out.
                if (part != typedUpper || a.HouseNumber != house
                    || (UpperCaseCp1250(a.Municipality) == part && a.Street.empty()))
                    continue;
                FetchTerritoryMunicipality(run, a);
                // The municipality named on the territory page, when FetchTerritoryMunicipality
                // found one, is preferred.
                const std::string municipality = a.PageMunicipality.empty() ? a.Municipality : a.PageMunicipality;
                AddressPointRow row;
                row.X = entry.X;
                row.Y = entry.Y;
                // The municipality's own name, without its district, tells a municipality from its part.
                row.Locality = (UpperCaseCp1250(NameBeforeDistrict(municipality)) == part ? "obec " : "část obce ")
                    + municipality;
                row.Municipality = part;
                row.Street = a.Street;
                row.HouseNumber = HouseNumberText(a.HouseNumber, a);
                row.OrientationNumber = a.OrientationNumber;
                if (IsAtEarlierPoint(store, row, true))
                    continue;
                store.Rows.push_back(std::move(row));
            }
            // An empty page ends the work on this parent even before its pages run out.
            if (got.Entries.empty())
                break;
        }
        // Progress is the share of parents done, e.g. 2 of 4 gives 50.
        Report(run, 100.0L * double(done + 1) / double(parents.size()));
    }
    return reductions;
}

} // namespace zx
