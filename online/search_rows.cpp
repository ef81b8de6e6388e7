/*
 * Supplies the result list's column headings and cell texts for each kind, computes a sort order
 * of rows from ranks the caller provides, and reorders the stores in place. Rows are numbered from
 * 1. SortedRowOrder builds its order from ResultRowTexts, and ApplyRowOrder takes that order,
 * where order[i] is the former number of the row that moves to place i+1.
 */
#include "online/search_rows.h"

#include <algorithm>
#include <numeric>

namespace zx {

// Each kind gives two headings with their widths and the text shown for an empty list; an unknown
// kind gets empty headings 400 wide.
ResultColumns ResultColumnsOf(int kind)
{
    switch (kind) {
    case kGazetteerKind:
        return {"Adresa / Územní celek", 400, "Sídlo / Specifikace", 400, "nenalezena žádná adresa nebo územní celek"};
    case kOsmKind:
        return {"Lokalita", 600, "Kategorie", 200, "nenalezena žádná lokalita"};
    case kGeonamesKind:
        return {"Jméno", 300, "Druh / Lokalizace", 500, "nenalezen žádný geografický název"};
    case kAddressPointKind:
        return {"Adresa", 450, "Obec", 350, "nenalezena žádná adresa"};
    case kParcelKind:
        return {"Parcelní číslo", 200, "Druh číslování / Druh pozemku / Výměra [m2]", 600, "nenalezena žádná parcela"};
    case kCadastralAreaKind:
        return {"Název katastrálního území", 400, "Obec (okres)", 400, "nenalezeno žádné katastrální území"};
    default:
        return {"", 400, "", 400, ""};
    }
}

std::string AddressPointText(const AddressPointRow& row)
{
    // Without a street the municipality leads: "Lhota 12/3"; street "Husova" with house number 5
    // and no orientation number gives "Husova 5".
    std::string text = (row.Street.empty() ? row.Municipality : row.Street) + " " + row.HouseNumber;
    if (!row.OrientationNumber.empty())
        text += "/" + row.OrientationNumber;
    return text;
}

std::pair<std::string, std::string> ResultRowTexts(const SearchState& state, int kind, int row)
{
    // A row outside 1..count gives two empty texts.
    if (row < 1 || row > ResultRowCount(state, kind))
        return {};
    const std::size_t k = std::size_t(row - 1);
    switch (kind) {
    case kGazetteerKind: {
        const GazetteerStore& store = state.Gazetteer;
        // Gazetteer rows list the addresses first, then the names: with 3 addresses, row 5 is
        // Names[1].
        if (k < store.Addresses.size())
            return {store.Addresses[k].Text, store.Addresses[k].Specification};
        const GazetteerName& name = store.Names[k - store.Addresses.size()];
        return {name.Text, name.Specification};
    }
    case kOsmKind: {
        const OsmPlace& place = state.Osm.Places[k];
        return {place.DisplayName, place.Class + "/" + place.Type};
    }
    case kGeonamesKind: {
        const GeonameRow& r = state.Geonames.Rows[k];
        return {r.Name, r.Kind + " (" + r.Localisation + ")"};
    }
    case kAddressPointKind: {
        const AddressPointRow& r = state.AddressPoints.Rows[k];
        // A locality of exactly "obec " is shown as "nelze určit".
        return {AddressPointText(r), r.Locality == "obec " ? std::string("nelze určit") : r.Locality};
    }
    case kParcelKind: {
        const ParcelRow& r = state.Parcels.Rows[k];
        return {r.Number, r.NumberingKind + " / " + r.LandType + " / " + r.Area};
    }
    case kCadastralAreaKind: {
        const CadastralAreaRow& r = state.CadastralAreas.Rows[k];
        return {r.Name, r.Municipality};
    }
    default:
        return {};
    }
}

std::vector<int> SortedRowOrder(const SearchState& state, int kind, int column, const TextRanks& ranks)
{
    const int count = ResultRowCount(state, kind);
    // The texts of the sort column, then those of the first column.
    std::vector<std::string> texts(2 * std::size_t(count));
    for (int row = 1; row <= count; ++row) {
        auto [first, second] = ResultRowTexts(state, kind, row);
        // Column 0 sorts on the first text; any other column sorts on the second.
        texts[std::size_t(row - 1)] = column == 0 ? first : std::move(second);
        texts[std::size_t(count + row - 1)] = std::move(first);
    }
    const std::vector<int> rank = ranks(texts);
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 1);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const std::size_t i = std::size_t(a - 1), j = std::size_t(b - 1), n = std::size_t(count);
        if (rank[i] != rank[j])
            return rank[i] < rank[j];
        if (rank[n + i] != rank[n + j])
            return rank[n + i] < rank[n + j];
        // The last tie-break compares row numbers as text, so row 10 comes before row 2.
        return std::to_string(a) < std::to_string(b);
    });
    return order;
}

namespace {

// Moves the rows in place, cycle by cycle, so that a sort allocates nothing
// (a store of 2,000 places is a megabyte).  An order that is not a
// permutation of the rows leaves them as they are.
template <class Row>
void Permute(std::vector<Row>& rows, const std::vector<int>& order)
{
    const std::size_t n = rows.size();
    // A first pass checks that the order holds each former row exactly once; a wrong size, a
    // number out of range or a duplicate returns with the rows untouched.
    if (order.size() != n)
        return;
    std::vector<bool> placed(n, false);
    for (int former : order) {
        if (former < 1 || std::size_t(former) > n || placed[std::size_t(former - 1)])
            return;
        placed[std::size_t(former - 1)] = true;
    }
    // The same flags are reused to mark the places already filled by a cycle.
    std::fill(placed.begin(), placed.end(), false);
    for (std::size_t start = 0; start < n; ++start) {
        if (placed[start])
            continue;
        // With order {2,3,1} and rows [A,B,C]: A is held, B moves to place 0, C to place 1, and
        // the cycle reaches start again, so A goes to place 2, giving [B,C,A].
        Row held = std::move(rows[start]);
        std::size_t at = start;
        for (;;) {
            placed[at] = true;
            const std::size_t from = std::size_t(order[at] - 1);
            if (from == start) {
                rows[at] = std::move(held);
                break;
            }
            rows[at] = std::move(rows[from]);
            at = from;
        }
    }
}

} // namespace

void ApplyRowOrder(SearchState& state, int kind, const std::vector<int>& order)
{
    // Only OSM places, geographic names and address points are reordered; the other kinds keep
    // their order.
    switch (kind) {
    case kOsmKind:
        Permute(state.Osm.Places, order);
        break;
    case kGeonamesKind:
        Permute(state.Geonames.Rows, order);
        break;
    case kAddressPointKind:
        Permute(state.AddressPoints.Rows, order);
        break;
    default:
        break;
    }
}

} // namespace zx
