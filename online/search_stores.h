#pragma once

// The result stores of the search window, one per result kind, and the
// search state the window and the map windows share.  Rows are numbered
// from 1 as the grid shows them; coordinates are positive S-JTSK X and Y in
// metres.  Texts are Windows-1250.

#include <array>
#include <string>
#include <vector>

namespace zx {

enum SearchKind : int {
    kNoResults = 0,
    kGazetteerKind = 1,
    kOsmKind = 2,
    kGeonamesKind = 3,
    kAddressPointKind = 4,
    kParcelKind = 5,
    kCadastralAreaKind = 6,
};

// The stores that count what the service reported beside the rows they keep.
template <class Row, int Capacity>
struct CountedStore {
    static constexpr int kCapacity = Capacity;
    int Total = 0;  // records the service reported, or rows kept
    int Selected = 0;
    std::vector<Row> Rows;
    bool operator==(const CountedStore&) const = default;
};

struct GazetteerAddress {
    std::string Text, Specification;
    long double X = 0.0L, Y = 0.0L;
    bool operator==(const GazetteerAddress&) const = default;
};

struct GazetteerName {
    std::string Text, Specification;
    std::array<long double, 5> RingX{}, RingY{};  // the closed rectangle round the unit
    long double CentreX = 0.0L, CentreY = 0.0L;
    bool operator==(const GazetteerName&) const = default;
};

struct GazetteerStore {
    static constexpr int kCapacity = 100;  // per row set
    int Selected = 0;                      // an address number, or a name number after a name hand-over
    std::vector<GazetteerAddress> Addresses;
    std::vector<GazetteerName> Names;
    // Filled by the map window that opens the search; the search does not read them.
    int MapType = 0, PictureWidth = 0, PictureHeight = 0;
    bool operator==(const GazetteerStore&) const = default;
};

struct OsmPlace {
    std::string PlaceId;
    long double Latitude = 0.0L, Longitude = 0.0L;  // WGS84 degrees
    long double X = 0.0L, Y = 0.0L;
    std::array<long double, 5> RingLatitude{}, RingLongitude{}, RingX{}, RingY{};  // the last two stay 0
    std::string DisplayName, Class, Type;
    bool operator==(const OsmPlace&) const = default;
};

struct OsmStore {
    static constexpr int kCapacity = 2000;
    int Selected = 0;
    std::vector<OsmPlace> Places;
    bool operator==(const OsmStore&) const = default;
};

// The row of the geographic names, the address points, the parcels and the
// cadastral areas: id, position, box and the kind's texts.
struct GeonameRow {
    std::string Id;  // "Z" for a defunct settlement
    long double X = 0.0L, Y = 0.0L;
    std::array<long double, 4> Box{};
    std::string Name, Kind, Localisation;
    bool operator==(const GeonameRow&) const = default;
};

using GeonamesStore = CountedStore<GeonameRow, 1500>;

struct AddressPointRow {
    std::string Id;
    long double X = 0.0L, Y = 0.0L;
    std::array<long double, 4> Box{};
    std::string Municipality, Street, HouseNumber, OrientationNumber, Locality;
    bool operator==(const AddressPointRow&) const = default;
};

using AddressPointStore = CountedStore<AddressPointRow, 1000>;

struct ParcelRow {
    std::string Id;
    long double X = 0.0L, Y = 0.0L;  // the parcel's definition point
    std::array<long double, 4> Box{};
    std::string Number, NumberingKind, LandType, Page, Area;
    bool operator==(const ParcelRow&) const = default;
};

using ParcelStore = CountedStore<ParcelRow, 100>;

struct CadastralAreaRow {
    std::string Id;
    std::string Code, Name, Municipality, Page;
    long double X = 0.0L, Y = 0.0L;
    std::array<long double, 4> Box{};
    bool operator==(const CadastralAreaRow&) const = default;
};

using CadastralAreaStore = CountedStore<CadastralAreaRow, 500>;

// The inputs of the last search, copied from the window by "Vyhledat".
struct SearchParam {
    std::string Text, Street, Municipality, OrientationNumber, HouseNumber, AreaName, ParcelNumber, Subdivision;
    int MatchMode = 0;  // 0 equal, 1 begins with, 2 ends with, 3 contains
    bool WithDefunct = false;
    bool operator==(const SearchParam&) const = default;
};

struct SearchState {
    int ResultKind = kNoResults;  // the store the grid shows
    GazetteerStore Gazetteer;
    OsmStore Osm;
    GeonamesStore Geonames;
    AddressPointStore AddressPoints;
    ParcelStore Parcels;
    CadastralAreaStore CadastralAreas;
    SearchParam Input;
    bool AreasOnly = false;  // the cadastral source searched areas, not parcels
    int AddressSearchMode = 0;  // the flow of the last address-point search; 4 (a street alone) lists by locality
    bool operator==(const SearchState&) const = default;
};

extern SearchState searchState;

// Rows of a kind as the grid lists them (kind 1: addresses, then names).
int ResultRowCount(const SearchState& state, int kind);

// What a map window gets for a grid row (1 = first row).
struct SearchHandOver {
    bool Call = false;    // false: nothing to hand over, only the window is shown
    bool IsPoint = true;  // else an extent
    int Kind = 0;
    long double A = 0.0L, B = 0.0L, C = 0.0L, D = 0.0L;  // X, 0, Y, 0 or X1, X2, Y1, Y2
};

// Remembers the row as the selected row of the current kind's store and
// gives the arguments of the map window's operation.  A row outside the
// store hands nothing over.
SearchHandOver SelectSearchResult(SearchState& state, int row);

} // namespace zx
