#include "online/search_result_file.h"

#include "core/epoch_transform.h"
#include "core/etrs_jtsk.h"
#include "core/ellipsoid.h"
#include "core/krovak.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "online/search_rows.h"

#include <cstdio>
#include <cmath>

namespace zx {

namespace {

// The shortest general form with up to 15 significant digits; zero as "0".
std::string Number(long double value)
{
    if (value == 0.0L)
        return "0";
    char text[64];
    std::snprintf(text, sizeof text, "%.15Lg", value);
    return text;
}

class Writer {
public:
    void Line(const std::string& text) { out_ += text + "\r\n"; }
    void Int(int value) { Line(std::to_string(value)); }
    void Numbers(std::initializer_list<long double> values)
    {
        std::string text;
        for (long double v : values)
            text += (text.empty() ? "" : " ") + Number(v);
        Line(text);
    }
    void Box(const std::array<long double, 4>& box)
    {
        std::string text;
        for (long double v : box)
            text += Number(v) + " ";
        Line(text);
    }
    void Counts(int count, int total) { Line(std::to_string(count) + " " + std::to_string(total)); }
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

struct Fault {
    int line;
    std::string what;
};

class Reader {
public:
    explicit Reader(std::string_view file)
    {
        std::size_t start = 0;
        while (start < file.size()) {
            std::size_t end = file.find('\n', start);
            if (end == std::string_view::npos)
                end = file.size();
            std::string_view line = file.substr(start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            lines_.emplace_back(line);
            start = end + 1;
        }
    }

    std::string Line()
    {
        if (next_ >= lines_.size())
            throw Fault{int(next_) + 1, "soubor končí předčasně"};
        return lines_[next_++];
    }

    int Int(int least, int most)
    {
        const std::string text = Line();
        long double value = 0.0L;
        if (!TextToReal(text, value) || value != std::nearbyint(value) || value < least || value > most)
            throw Fault{int(next_), "očekáváno celé číslo od " + std::to_string(least) + " do " + std::to_string(most)};
        return int(value);
    }

    std::vector<long double> Numbers(std::size_t count)
    {
        const std::string text = Line();
        std::vector<long double> values;
        std::size_t start = 0;
        while (values.size() < count) {
            start = text.find_first_not_of(' ', start);
            const std::size_t end = start == std::string::npos ? start : text.find(' ', start);
            long double value = 0.0L;
            if (start == std::string::npos
                || !TextToReal(std::string_view(text).substr(start, end == std::string::npos ? end : end - start), value))
                throw Fault{int(next_), "očekáváno " + std::to_string(count) + " čísel"};
            values.push_back(value);
            start = end;
        }
        if (start != std::string::npos && text.find_first_not_of(' ', start) != std::string::npos)
            throw Fault{int(next_), "očekáváno " + std::to_string(count) + " čísel"};
        return values;
    }

    std::array<long double, 4> Box()
    {
        const std::vector<long double> v = Numbers(4);
        return {v[0], v[1], v[2], v[3]};
    }

    // "count total" with the count within the store's capacity.
    std::pair<int, int> Counts(int capacity)
    {
        const std::vector<long double> v = Numbers(2);
        if (v[0] < 0 || v[0] > capacity || v[0] != std::nearbyint(v[0]) || v[1] != std::nearbyint(v[1])
            || v[1] < 0 || v[1] > 1e9L)
            throw Fault{int(next_), "počet záznamů mimo rozsah 0 až " + std::to_string(capacity)};
        return {int(v[0]), int(v[1])};
    }

    bool AtEnd() const
    {
        for (std::size_t k = next_; k < lines_.size(); ++k)
            if (!lines_[k].empty())
                return false;
        return true;
    }
    int LineNumber() const { return int(next_) + 1; }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

void WriteGazetteer(Writer& w, const SearchState& s)
{
    const GazetteerStore& g = s.Gazetteer;
    w.Line(s.Input.Text);
    w.Line(std::to_string(g.Addresses.size()) + " " + std::to_string(g.Names.size()));
    for (const GazetteerAddress& a : g.Addresses) {
        w.Line(a.Text);
        w.Line(a.Specification);
        w.Numbers({a.X, a.Y});
    }
    for (const GazetteerName& n : g.Names) {
        w.Line(n.Text);
        w.Line(n.Specification);
        w.Numbers({n.CentreX, n.CentreY});
        for (std::size_t j = 0; j < 5; ++j)
            w.Numbers({n.RingX[j], n.RingY[j]});
    }
}

void ReadGazetteer(Reader& r, SearchState& s)
{
    GazetteerStore& g = s.Gazetteer;
    s.Input.Text = r.Line();
    const std::vector<long double> counts = r.Numbers(2);
    for (long double c : counts)
        if (c < 0 || c > GazetteerStore::kCapacity || c != std::nearbyint(c))
            throw Fault{r.LineNumber() - 1, "počet záznamů mimo rozsah 0 až 100"};
    g.Addresses.assign(std::size_t(counts[0]), {});
    g.Names.assign(std::size_t(counts[1]), {});
    g.Selected = 0;
    for (GazetteerAddress& a : g.Addresses) {
        a.Text = r.Line();
        a.Specification = r.Line();
        const auto xy = r.Numbers(2);
        a.X = xy[0];
        a.Y = xy[1];
    }
    for (GazetteerName& n : g.Names) {
        n.Text = r.Line();
        n.Specification = r.Line();
        const auto centre = r.Numbers(2);
        n.CentreX = centre[0];
        n.CentreY = centre[1];
        for (std::size_t j = 0; j < 5; ++j) {
            const auto xy = r.Numbers(2);
            n.RingX[j] = xy[0];
            n.RingY[j] = xy[1];
        }
    }
}

void WriteOsm(Writer& w, const SearchState& s)
{
    w.Line(s.Input.Text);
    w.Int(int(s.Osm.Places.size()));
    for (const OsmPlace& p : s.Osm.Places) {
        w.Line(p.PlaceId);
        w.Line(p.DisplayName);
        w.Line(p.Class);
        w.Line(p.Type);
        w.Numbers({p.Latitude, p.Longitude, p.X, p.Y});
        for (std::size_t j = 0; j < 5; ++j)
            w.Numbers({p.RingLatitude[j], p.RingLongitude[j], p.RingX[j], p.RingY[j]});
    }
}

void ReadOsm(Reader& r, SearchState& s)
{
    s.Input.Text = r.Line();
    s.Osm.Places.assign(std::size_t(r.Int(0, OsmStore::kCapacity)), {});
    s.Osm.Selected = 0;
    for (OsmPlace& p : s.Osm.Places) {
        p.PlaceId = r.Line();
        p.DisplayName = r.Line();
        p.Class = r.Line();
        p.Type = r.Line();
        const auto v = r.Numbers(4);
        p.Latitude = v[0];
        p.Longitude = v[1];
        p.X = v[2];
        p.Y = v[3];
        for (std::size_t j = 0; j < 5; ++j) {
            const auto ring = r.Numbers(4);
            p.RingLatitude[j] = ring[0];
            p.RingLongitude[j] = ring[1];
            p.RingX[j] = ring[2];
            p.RingY[j] = ring[3];
        }
    }
}

void WriteGeonames(Writer& w, const SearchState& s)
{
    w.Line(s.Input.Text);
    w.Int(s.Input.MatchMode);
    w.Line(s.Input.WithDefunct ? "1" : "0");
    w.Counts(int(s.Geonames.Rows.size()), s.Geonames.Total);
    for (const GeonameRow& row : s.Geonames.Rows) {
        w.Line(row.Id);
        w.Line(row.Name);
        w.Line(row.Kind);
        w.Line(row.Localisation);
        w.Numbers({row.X, row.Y});
        w.Box(row.Box);
    }
}

void ReadGeonames(Reader& r, SearchState& s)
{
    s.Input.Text = r.Line();
    s.Input.MatchMode = r.Int(0, 3);
    s.Input.WithDefunct = r.Int(0, 1) == 1;
    const auto [count, total] = r.Counts(GeonamesStore::kCapacity);
    s.Geonames.Total = total;
    s.Geonames.Selected = 0;
    s.Geonames.Rows.assign(std::size_t(count), {});
    for (GeonameRow& row : s.Geonames.Rows) {
        row.Id = r.Line();
        row.Name = r.Line();
        row.Kind = r.Line();
        row.Localisation = r.Line();
        const auto xy = r.Numbers(2);
        row.X = xy[0];
        row.Y = xy[1];
        row.Box = r.Box();
    }
}

void WriteAddressInputs(Writer& w, const SearchParam& in)
{
    w.Line(in.Street);
    w.Line(in.Municipality);
    w.Line(in.OrientationNumber);
    w.Line(in.HouseNumber);
}

void ReadAddressInputs(Reader& r, SearchParam& in)
{
    in.Street = r.Line();
    in.Municipality = r.Line();
    in.OrientationNumber = r.Line();
    in.HouseNumber = r.Line();
}

void WriteAddressPoints(Writer& w, const SearchState& s)
{
    WriteAddressInputs(w, s.Input);
    w.Counts(int(s.AddressPoints.Rows.size()), s.AddressPoints.Total);
    for (const AddressPointRow& row : s.AddressPoints.Rows) {
        w.Line(row.Id);
        w.Line(row.Municipality);
        w.Line(row.Street);
        w.Line(row.HouseNumber);
        w.Line(row.OrientationNumber);
        w.Line(row.Locality);
        w.Numbers({row.X, row.Y});
        w.Box(row.Box);
    }
}

void ReadAddressPoints(Reader& r, SearchState& s)
{
    ReadAddressInputs(r, s.Input);
    const auto [count, total] = r.Counts(AddressPointStore::kCapacity);
    s.AddressPoints.Total = total;
    s.AddressPoints.Selected = 0;
    s.AddressPoints.Rows.assign(std::size_t(count), {});
    for (AddressPointRow& row : s.AddressPoints.Rows) {
        row.Id = r.Line();
        row.Municipality = r.Line();
        row.Street = r.Line();
        row.HouseNumber = r.Line();
        row.OrientationNumber = r.Line();
        row.Locality = r.Line();
        const auto xy = r.Numbers(2);
        row.X = xy[0];
        row.Y = xy[1];
        row.Box = r.Box();
    }
}

void WriteParcels(Writer& w, const SearchState& s)
{
    WriteAddressInputs(w, s.Input);
    w.Line(s.Input.AreaName);
    w.Line(s.Input.ParcelNumber);
    w.Line(s.Input.Subdivision);
    w.Counts(int(s.Parcels.Rows.size()), s.Parcels.Total);
    for (const ParcelRow& row : s.Parcels.Rows) {
        w.Line(row.Id);
        w.Line(row.Number);
        w.Line(row.NumberingKind);
        w.Line(row.LandType);
        w.Line(row.Area);
        w.Numbers({row.X, row.Y});
        w.Box(row.Box);
    }
}

void ReadParcels(Reader& r, SearchState& s)
{
    ReadAddressInputs(r, s.Input);
    s.Input.AreaName = r.Line();
    s.Input.ParcelNumber = r.Line();
    s.Input.Subdivision = r.Line();
    const auto [count, total] = r.Counts(ParcelStore::kCapacity);
    s.Parcels.Total = total;
    s.Parcels.Selected = 0;
    s.Parcels.Rows.assign(std::size_t(count), {});
    for (ParcelRow& row : s.Parcels.Rows) {
        row.Id = r.Line();
        row.Number = r.Line();
        row.NumberingKind = r.Line();
        row.LandType = r.Line();
        row.Area = r.Line();
        const auto xy = r.Numbers(2);
        row.X = xy[0];
        row.Y = xy[1];
        row.Box = r.Box();
    }
}

void WriteAreas(Writer& w, const SearchState& s)
{
    w.Line(s.Input.AreaName);
    w.Counts(int(s.CadastralAreas.Rows.size()), s.CadastralAreas.Total);
    for (const CadastralAreaRow& row : s.CadastralAreas.Rows) {
        w.Line(row.Id);
        w.Line(row.Code);
        w.Line(row.Name);
        w.Line(row.Municipality);
        w.Numbers({row.X, row.Y});
        w.Box(row.Box);
    }
}

void ReadAreas(Reader& r, SearchState& s)
{
    s.Input.AreaName = r.Line();
    const auto [count, total] = r.Counts(CadastralAreaStore::kCapacity);
    s.CadastralAreas.Total = total;
    s.CadastralAreas.Selected = 0;
    s.CadastralAreas.Rows.assign(std::size_t(count), {});
    for (CadastralAreaRow& row : s.CadastralAreas.Rows) {
        row.Id = r.Line();
        row.Code = r.Line();
        row.Name = r.Line();
        row.Municipality = r.Line();
        const auto xy = r.Numbers(2);
        row.X = xy[0];
        row.Y = xy[1];
        row.Box = r.Box();
    }
}

} // namespace

std::string WriteSearchResultFile(const SearchState& state)
{
    const int kind = state.ResultKind;
    if (kind < kGazetteerKind || kind > kCadastralAreaKind)
        return {};
    Writer w;
    w.Int(kind);
    switch (kind) {
    case kGazetteerKind: WriteGazetteer(w, state); break;
    case kOsmKind: WriteOsm(w, state); break;
    case kGeonamesKind: WriteGeonames(w, state); break;
    case kAddressPointKind: WriteAddressPoints(w, state); break;
    case kParcelKind: WriteParcels(w, state); break;
    default: WriteAreas(w, state); break;
    }
    return w.Take();
}

std::string ReadSearchResultFile(std::string_view file, SearchState& state)
{
    // Read into a copy: a damaged file must leave the stores as they were.
    SearchState copy = state;
    Reader r(file);
    try {
        const int kind = r.Int(kGazetteerKind, kCadastralAreaKind);
        copy.Input = {};
        switch (kind) {
        case kGazetteerKind: ReadGazetteer(r, copy); break;
        case kOsmKind: ReadOsm(r, copy); break;
        case kGeonamesKind: ReadGeonames(r, copy); break;
        case kAddressPointKind: ReadAddressPoints(r, copy); break;
        case kParcelKind: ReadParcels(r, copy); break;
        default: ReadAreas(r, copy); break;
        }
        if (!r.AtEnd())
            throw Fault{r.LineNumber(), "za posledním záznamem následují další údaje"};
        copy.ResultKind = kind;
        copy.AreasOnly = kind == kCadastralAreaKind;
    } catch (const Fault& fault) {
        return "Soubor vyhledaných dat je poškozený a nebyl načten (řádek " + std::to_string(fault.line) + ": "
            + fault.what + ").";
    }
    state = std::move(copy);
    return {};
}

namespace {

SearchWaypoint FromJtsk(long double x, long double y)
{
    long double lat = 0.0L, lon = 0.0L, height = 0.0L;
    JtskToEtrs89Geo(lat, lon, height, x, y, settings.DefaultHeight);
    long double latW = 0.0L, lonW = 0.0L, heightW = 0.0L;
    Etrs89ToWgs84EpochB(latW, lonW, heightW, ToRadians(lat), ToRadians(lon), height);
    SearchWaypoint w;
    w.Latitude = latW * kRadToDeg;
    w.Longitude = lonW * kRadToDeg;
    return w;
}

} // namespace

std::vector<SearchWaypoint> SearchResultWaypoints(const SearchState& state)
{
    std::vector<SearchWaypoint> points;
    const auto add = [&](long double x, long double y, std::string name, std::string comment, std::string desc) {
        SearchWaypoint w = FromJtsk(x, y);
        w.Name = std::move(name);
        w.Comment = std::move(comment);
        w.Description = std::move(desc);
        points.push_back(std::move(w));
    };
    switch (state.ResultKind) {
    case kGazetteerKind:
        for (const GazetteerAddress& a : state.Gazetteer.Addresses)
            add(a.X, a.Y, a.Text, a.Specification, "");
        for (const GazetteerName& n : state.Gazetteer.Names)
            add(n.CentreX, n.CentreY, n.Text, n.Specification, "");
        break;
    case kOsmKind:
        for (const OsmPlace& p : state.Osm.Places)
            points.push_back({p.Latitude, p.Longitude, p.DisplayName, p.Class + "/" + p.Type, ""});
        break;
    case kGeonamesKind:
        for (const GeonameRow& r : state.Geonames.Rows)
            add(r.X, r.Y, r.Name, r.Kind + " (" + r.Localisation + ")", "");
        break;
    case kAddressPointKind:
        for (const AddressPointRow& r : state.AddressPoints.Rows)
            add(r.X, r.Y, AddressPointText(r), r.Locality, "");
        break;
    case kParcelKind:
        for (const ParcelRow& r : state.Parcels.Rows)
            add(r.X, r.Y, "Parcelní číslo " + r.Number,
                "k.ú. " + state.Input.AreaName + ", " + r.NumberingKind + " parcela",
                r.LandType + ", výměra " + r.Area + " m2");
        break;
    default:
        break;
    }
    return points;
}

} // namespace zx
