/*
 * Saves and loads the search window's current result as a line file, and turns results into
 * waypoints for GPX. One template per kind lists its lines in order. It runs with a Writer over
 * the state to produce text, or with a Reader over a copy to parse it back, so both directions
 * share one layout: the kind number, the kind's inputs, the row count or counts, then each row's
 * fields. The Reader throws a Fault with a line number and a Czech message at the first malformed
 * line, and ReadSearchResultFile catches it and leaves the state unchanged.
 */
#include "online/search_result_file.h"

#include "core/jtsk_to_wgs84.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "online/search_rows.h"

#include <charconv>
#include <cmath>

namespace zx {

namespace {

// The shortest general form with up to 15 significant digits; zero as "0".
std::string Number(long double value)
{
    // Negative zero compares equal to zero, so it too is written as "0" with no sign.
    if (value == 0.0L)
        return "0";
    // printf's "%.15Lg" digits, with "." whatever the locale.
    char text[64];
    // to_chars does not depend on the locale; with 15 significant digits in general form,
    // 1234567.891 stays "1234567.891" and very small or large values take exponent form.
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return std::string(text, written.ptr);
}

// Writer and Reader have the same members, so that one description of a
// kind's lines (the templates below) serves both directions: what is written
// is what is read.
class Writer {
public:
    // Each value is one line ended by CR LF.
    void Text(const std::string& text) { out_ += text + "\r\n"; }
    // The bounds are only for the Reader's check; writing ignores them.
    void Int(int value, int /*least*/, int /*most*/) { Text(std::to_string(value)); }
    void Flag(bool value) { Text(value ? "1" : "0"); }
    template <class... Values>
    void Numbers(const Values&... values)
    {
        std::string text;
        ((text += (text.empty() ? "" : " ") + Number(values)), ...);
        Text(text);
    }
    void Box(const std::array<long double, 4>& box)
    {
        std::string text;
        for (long double v : box)
            text += Number(v) + " ";
        Text(text);
    }
    template <class Rows>
    void Size(const Rows& rows, int /*capacity*/)
    {
        // Only the count is written; the rows follow line by line through the kind's template.
        Text(std::to_string(rows.size()));
    }
    template <class RowsA, class RowsB>
    void Sizes(const RowsA& a, const RowsB& b, int /*capacity*/)
    {
        Text(std::to_string(a.size()) + " " + std::to_string(b.size()));
    }
    template <class Store>
    void Counted(const Store& store)
    {
        // The number of rows held, then the total the service reported.
        Text(std::to_string(store.Rows.size()) + " " + std::to_string(store.Total));
    }
    template <class Store>
    void Unselect(const Store&)
    {
    }
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

// line is the 1-based number of the faulty line, or of the missing one when the file ends early.
struct Fault {
    int line;
    std::string what;
};

class Reader {
public:
    // Splits on LF and drops one trailing CR per line, so CR LF and plain LF files both read; a
    // final line ending adds no empty line, and an empty file gives no lines.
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

    void Text(std::string& text) { text = Line(); }

    int Int(int least, int most)
    {
        const std::string text = Line();
        long double value = 0.0L;
        // The text is read as a real and must be whole and within range: "2" passes for 0..3,
        // "2.5" and "7" fail. The range check comes before the int cast, so huge values cannot
        // overflow it.
        if (!TextToReal(text, value) || value != std::nearbyint(value) || value < least || value > most)
            throw Fault{int(next_), "očekáváno celé číslo od " + std::to_string(least) + " do " + std::to_string(most)};
        return int(value);
    }
    void Int(int& value, int least, int most) { value = Int(least, most); }
    // Only 0 or 1 is accepted.
    void Flag(bool& value) { value = Int(0, 1) == 1; }

    template <class... Values>
    void Numbers(Values&... values)
    {
        // The comma fold is sequenced left to right, so the values receive the numbers in the
        // order they stand on the line.
        const std::vector<long double> read = Numbers(sizeof...(Values));
        std::size_t k = 0;
        ((values = read[k++]), ...);
    }
    void Box(std::array<long double, 4>& box)
    {
        const std::vector<long double> v = Numbers(4);
        std::copy(v.begin(), v.end(), box.begin());
    }

    template <class Rows>
    void Size(Rows& rows, int capacity)
    {
        // The count is checked against the capacity before the vector is sized, so a damaged count
        // cannot cause a huge allocation. The rows start default-constructed and are filled by the
        // following lines.
        rows.assign(std::size_t(Int(0, capacity)), {});
    }
    // Two counts on one line, each within the capacity.
    template <class RowsA, class RowsB>
    void Sizes(RowsA& a, RowsB& b, int capacity)
    {
        // Both counts are checked before either vector is resized; each must lie within the
        // capacity on its own, not their sum.
        const std::vector<long double> counts = Numbers(2);
        for (long double c : counts)
            if (c < 0 || c > capacity || c != std::nearbyint(c))
                throw Fault{int(next_), "počet záznamů mimo rozsah 0 až " + std::to_string(capacity)};
        a.assign(std::size_t(counts[0]), {});
        b.assign(std::size_t(counts[1]), {});
    }
    // "count total" with the count within the store's capacity.
    template <class Store>
    void Counted(Store& store)
    {
        const std::vector<long double> v = Numbers(2);
        // The total is held to 0..1e9, so its int cast cannot overflow.
        if (v[0] < 0 || v[0] > Store::kCapacity || v[0] != std::nearbyint(v[0]) || v[1] != std::nearbyint(v[1])
            || v[1] < 0 || v[1] > 1e9L)
            throw Fault{int(next_), "počet záznamů mimo rozsah 0 až " + std::to_string(Store::kCapacity)};
        store.Total = int(v[1]);
        store.Rows.assign(std::size_t(v[0]), {});
    }

    // A read store starts with its first row chosen.
    template <class Store>
    void Unselect(Store& store)
    {
        store.Selected = 0;
    }

    // Trailing empty lines are allowed; any non-empty line after the last record makes the file
    // refused.
    bool AtEnd() const
    {
        for (std::size_t k = next_; k < lines_.size(); ++k)
            if (!lines_[k].empty())
                return false;
        return true;
    }
    // The 1-based number of the next unread line.
    int LineNumber() const { return int(next_) + 1; }

private:
    std::string Line()
    {
        // Reading past the last line reports the number of the line that is missing.
        if (next_ >= lines_.size())
            throw Fault{int(next_) + 1, "soubor končí předčasně"};
        return lines_[next_++];
    }

    // Blanks separate the numbers, in runs of any length. Exactly count numbers must be present
    // and nothing but blanks may follow them: asked for 2, "1  2" passes, while "1 2 3" and "1"
    // fail.
    std::vector<long double> Numbers(std::size_t count)
    {
        const std::string text = Line();
        std::vector<long double> values;
        std::size_t start = 0;
        while (values.size() < count) {
            start = text.find_first_not_of(' ', start);
            // The last number has no blank after it, so its substring runs to the end of the line.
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

    // The lines without their endings; next_ indexes the next line to read.
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

// The lines of each kind, for a Writer over a const state or a Reader over a
// state being filled.

template <class Io, class State>
void Gazetteer(Io& io, State& s)
{
    // Query text, then the line "addresses names", then three lines per address and eight per
    // name: two texts, the centre and five ring points.
    auto& g = s.Gazetteer;
    io.Text(s.Input.Text);
    io.Sizes(g.Addresses, g.Names, GazetteerStore::kCapacity);
    io.Unselect(g);
    for (auto& a : g.Addresses) {
        io.Text(a.Text);
        io.Text(a.Specification);
        io.Numbers(a.X, a.Y);
    }
    for (auto& n : g.Names) {
        io.Text(n.Text);
        io.Text(n.Specification);
        io.Numbers(n.CentreX, n.CentreY);
        for (std::size_t j = 0; j < 5; ++j)
            io.Numbers(n.RingX[j], n.RingY[j]);
    }
}

// Each place keeps both its WGS84 and its S-JTSK position and ring, so a loaded file needs no
// conversion.
template <class Io, class State>
void Osm(Io& io, State& s)
{
    io.Text(s.Input.Text);
    io.Size(s.Osm.Places, OsmStore::kCapacity);
    io.Unselect(s.Osm);
    for (auto& p : s.Osm.Places) {
        io.Text(p.PlaceId);
        io.Text(p.DisplayName);
        io.Text(p.Class);
        io.Text(p.Type);
        io.Numbers(p.Latitude, p.Longitude, p.X, p.Y);
        for (std::size_t j = 0; j < 5; ++j)
            io.Numbers(p.RingLatitude[j], p.RingLongitude[j], p.RingX[j], p.RingY[j]);
    }
}

template <class Io, class State>
void Geonames(Io& io, State& s)
{
    io.Text(s.Input.Text);
    // The match mode must lie within 0..3 and the defunct flag must be 0 or 1, or the file is
    // refused.
    io.Int(s.Input.MatchMode, 0, 3);
    io.Flag(s.Input.WithDefunct);
    io.Counted(s.Geonames);
    io.Unselect(s.Geonames);
    for (auto& row : s.Geonames.Rows) {
        io.Text(row.Id);
        io.Text(row.Name);
        io.Text(row.Kind);
        io.Text(row.Localisation);
        io.Numbers(row.X, row.Y);
        io.Box(row.Box);
    }
}

// Address points and parcels both start with these four address inputs, in the same order.
template <class Io, class State>
void AddressInputs(Io& io, State& s)
{
    io.Text(s.Input.Street);
    io.Text(s.Input.Municipality);
    io.Text(s.Input.OrientationNumber);
    io.Text(s.Input.HouseNumber);
}

template <class Io, class State>
void AddressPoints(Io& io, State& s)
{
    AddressInputs(io, s);
    io.Counted(s.AddressPoints);
    io.Unselect(s.AddressPoints);
    for (auto& row : s.AddressPoints.Rows) {
        io.Text(row.Id);
        io.Text(row.Municipality);
        io.Text(row.Street);
        io.Text(row.HouseNumber);
        io.Text(row.OrientationNumber);
        io.Text(row.Locality);
        io.Numbers(row.X, row.Y);
        io.Box(row.Box);
    }
}

template <class Io, class State>
void Parcels(Io& io, State& s)
{
    AddressInputs(io, s);
    io.Text(s.Input.AreaName);
    io.Text(s.Input.ParcelNumber);
    io.Text(s.Input.Subdivision);
    io.Counted(s.Parcels);
    io.Unselect(s.Parcels);
    for (auto& row : s.Parcels.Rows) {
        io.Text(row.Id);
        io.Text(row.Number);
        io.Text(row.NumberingKind);
        io.Text(row.LandType);
        io.Text(row.Area);
        io.Numbers(row.X, row.Y);
        io.Box(row.Box);
    }
}

template <class Io, class State>
void Areas(Io& io, State& s)
{
    io.Text(s.Input.AreaName);
    io.Counted(s.CadastralAreas);
    io.Unselect(s.CadastralAreas);
    for (auto& row : s.CadastralAreas.Rows) {
        io.Text(row.Id);
        io.Text(row.Code);
        io.Text(row.Name);
        io.Text(row.Municipality);
        io.Numbers(row.X, row.Y);
        io.Box(row.Box);
    }
}

// Any kind number not matched takes the cadastral areas' layout; both callers limit the kind to
// kGazetteerKind..kCadastralAreaKind first.
template <class Io, class State>
void Kind(Io& io, State& s, int kind)
{
    switch (kind) {
    case kGazetteerKind: Gazetteer(io, s); break;
    case kOsmKind: Osm(io, s); break;
    case kGeonamesKind: Geonames(io, s); break;
    case kAddressPointKind: AddressPoints(io, s); break;
    case kParcelKind: Parcels(io, s); break;
    default: Areas(io, s); break;
    }
}

} // namespace

// "map.gpx" stays as it is; "map" with filter 2 becomes "map.gpx", and "map.txt" with filter 1
// becomes "map.txt.saf". The comparison is case-sensitive, so "MAP.SAF" becomes "MAP.SAF.saf".
std::filesystem::path SearchDataFileName(const std::filesystem::path& chosen, int filterIndex)
{
    const std::string extension = chosen.extension().string();
    if (extension == ".saf" || extension == ".gpx")
        return chosen;
    std::filesystem::path file = chosen;
    file += filterIndex == 2 ? ".gpx" : ".saf";
    return file;
}

std::string WriteSearchResultFile(const SearchState& state)
{
    const int kind = state.ResultKind;
    // A kind outside the range means no result; the empty text tells the caller there is nothing
    // to save.
    if (kind < kGazetteerKind || kind > kCadastralAreaKind)
        return {};
    Writer w;
    // The kind comes first because the Reader needs it to choose the layout of everything after
    // it.
    w.Int(kind, kGazetteerKind, kCadastralAreaKind);
    Kind(w, state, kind);
    return w.Take();
}

std::string ReadSearchResultFile(std::string_view file, SearchState& state)
{
    // Read into a copy: a damaged file must leave the stores as they were.
    SearchState copy = state;
    Reader r(file);
    try {
        const int kind = r.Int(kGazetteerKind, kCadastralAreaKind);
        // Inputs are reset so that fields missing from this kind's layout end up empty instead of
        // keeping the current search's values.
        copy.Input = {};
        Kind(r, copy, kind);
        if (!r.AtEnd())
            throw Fault{r.LineNumber(), "za posledním záznamem následují další údaje"};
        copy.ResultKind = kind;
        // The kind and AreasOnly are set only once the whole file has been read.
        copy.AreasOnly = kind == kCadastralAreaKind;
    } catch (const Fault& fault) {
        return "Soubor vyhledaných dat je poškozený a nebyl načten (řádek " + std::to_string(fault.line) + ": "
            + fault.what + ").";
    }
    // The state is replaced only after the entire file has read without a fault.
    state = std::move(copy);
    return {};
}

namespace {

// The conversion uses the configured default height; the waypoint's texts are left to the caller.
SearchWaypoint FromJtsk(long double x, long double y)
{
    const JtskOnWgs84 p = JtskToWgs84(x, y, settings.DefaultHeight);
    SearchWaypoint w;
    w.Latitude = p.wgs84Latitude;
    w.Longitude = p.wgs84Longitude;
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
        // The comment uses the area name from the search inputs, the same for every parcel row.
        for (const ParcelRow& r : state.Parcels.Rows)
            add(r.X, r.Y, "Parcelní číslo " + r.Number,
                "k.ú. " + state.Input.AreaName + ", " + r.NumberingKind + " parcela",
                r.LandType + ", výměra " + r.Area + " m2");
        break;
    // Cadastral areas and a missing result give no waypoints.
    default:
        break;
    }
    return points;
}

} // namespace zx
