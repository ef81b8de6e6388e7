/*
 * Counts and selects the grid rows of the six result stores in the shared search state.
 * ResultRowCount gives the number of rows of a kind; for the gazetteer that is its addresses
 * followed by its names. SelectSearchResult checks a row against that count, stores it in the
 * store's Selected and builds what the map window receives: a point for most rows, or an extent
 * for gazetteer names.
 */
#include "online/search_stores.h"

namespace zx {

// The single state read and written by the search window and the map windows through the extern
// declaration.
SearchState searchState;

int ResultRowCount(const SearchState& state, int kind)
{
    switch (kind) {
    case kGazetteerKind:
        return int(state.Gazetteer.Addresses.size() + state.Gazetteer.Names.size());
    case kOsmKind:
        return int(state.Osm.Places.size());
    case kGeonamesKind:
        return int(state.Geonames.Rows.size());
    case kAddressPointKind:
        return int(state.AddressPoints.Rows.size());
    case kParcelKind:
        return int(state.Parcels.Rows.size());
    case kCadastralAreaKind:
        return int(state.CadastralAreas.Rows.size());
    default:
        return 0;
    }
}

namespace {

// The caller has already checked the row (from 1) against the count; it becomes the store's
// Selected and the hand-over is a point X, 0, Y, 0.
template <class Store>
SearchHandOver PointOf(Store& store, const auto& rows, int kind, int row)
{
    const auto& entry = rows[std::size_t(row - 1)];
    store.Selected = row;
    return {true, true, kind, entry.X, 0.0L, entry.Y, 0.0L};
}

} // namespace

SearchHandOver SelectSearchResult(SearchState& state, int row)
{
    const int kind = state.ResultKind;
    // A row outside 1..count, or an unknown kind whose count is 0, returns the default hand-over
    // with Call false.
    if (row < 1 || row > ResultRowCount(state, kind))
        return {};
    switch (kind) {
    case kGazetteerKind: {
        GazetteerStore& store = state.Gazetteer;
        const int addresses = int(store.Addresses.size());
        if (row <= addresses)
            return PointOf(store, store.Addresses, kind, row);
        // Grid rows after the addresses are names: with 3 addresses, row 5 gives n = 2, which is
        // Names[1].
        const int n = row - addresses;
        const GazetteerName& name = store.Names[std::size_t(n - 1)];
        // Selected holds the name number, not the grid row, so the same value can mean an address
        // or a name.
        store.Selected = n;
        // The extent is taken from corners 2 and 0 of the closed rectangle, in the order X1, X2,
        // Y1, Y2.
        return {true, false, kind, name.RingX[2], name.RingX[0], name.RingY[2], name.RingY[0]};
    }
    case kOsmKind:
        return PointOf(state.Osm, state.Osm.Places, kind, row);
    case kGeonamesKind:
        return PointOf(state.Geonames, state.Geonames.Rows, kind, row);
    case kAddressPointKind:
        return PointOf(state.AddressPoints, state.AddressPoints.Rows, kind, row);
    case kParcelKind:
        return PointOf(state.Parcels, state.Parcels.Rows, kind, row);
    case kCadastralAreaKind:
        return PointOf(state.CadastralAreas, state.CadastralAreas.Rows, kind, row);
    default:
        return {};
    }
}

} // namespace zx
