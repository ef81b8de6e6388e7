#include "online/search_rows.h"

#include <algorithm>
#include <numeric>

namespace zx {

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
    std::string text = (row.Street.empty() ? row.Municipality : row.Street) + " " + row.HouseNumber;
    if (!row.OrientationNumber.empty())
        text += "/" + row.OrientationNumber;
    return text;
}

std::pair<std::string, std::string> ResultRowTexts(const SearchState& state, int kind, int row)
{
    if (row < 1 || row > ResultRowCount(state, kind))
        return {};
    const std::size_t k = std::size_t(row - 1);
    switch (kind) {
    case kGazetteerKind: {
        const GazetteerStore& store = state.Gazetteer;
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

std::vector<int> SortedRowOrder(const SearchState& state, int kind, int column, const TextCompare& compare)
{
    const int count = ResultRowCount(state, kind);
    std::vector<std::pair<std::string, std::string>> cells;
    cells.reserve(std::size_t(count));
    for (int row = 1; row <= count; ++row)
        cells.push_back(ResultRowTexts(state, kind, row));
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 1);
    const auto cell = [&](int row, int c) -> const std::string& {
        const auto& pair = cells[std::size_t(row - 1)];
        return c == 0 ? pair.first : pair.second;
    };
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        if (const int by = compare(cell(a, column), cell(b, column)); by != 0)
            return by < 0;
        if (column != 0)
            if (const int by = compare(cell(a, 0), cell(b, 0)); by != 0)
                return by < 0;
        return std::to_string(a) < std::to_string(b);
    });
    return order;
}

namespace {

template <class Row>
void Permute(std::vector<Row>& rows, const std::vector<int>& order)
{
    if (order.size() != rows.size())
        return;
    std::vector<Row> moved;
    moved.reserve(rows.size());
    for (int former : order)
        moved.push_back(std::move(rows[std::size_t(former - 1)]));
    rows = std::move(moved);
}

} // namespace

void ApplyRowOrder(SearchState& state, int kind, const std::vector<int>& order)
{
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
