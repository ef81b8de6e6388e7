/*
 * Builds the rows of the registered-point table from the store's list order and writes a reordered
 * table back into that order. Runs the text search over the rows, keeping its position in a
 * TableSearch between calls. StoreTableEditor calls CheckTableEditor before it writes a record,
 * then recomputes the record's S-JTSK position from the typed degrees, while TableEditorOf fills
 * the edit group from a record. StoreTableEditor and FillTerrainHeights mark the store as changed
 * since its file; reordering does not.
 */
#include "mapdata/point_table.h"

#include "core/angle_text.h"
#include "core/neighbour_services.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_trim.h"
#include "mapdata/point_positions.h"

#include <algorithm>
#include <cmath>

namespace zx {

namespace {

// Gives the decimal digits of n, at least 1: 0 and 9 give 1, 123 gives 3.
int Digits(int n)
{
    int d = 1;
    while (n >= 10) {
        n /= 10;
        ++d;
    }
    return d;
}

// Upper case in the letters a..z only, as the search compares.
std::string AsciiUpper(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Sums the three fields as decimal degrees, failing at the first one that does not parse: 49, 30,
// 36 gives 49.51.
bool ReadAngle(const std::string& d, const std::string& m, const std::string& s, long double& angle)
{
    long double dv = 0.0L, mv = 0.0L, sv = 0.0L;
    int code = 0;
    ParseNumberText(d, dv, code);
    if (code != 0)
        return false;
    ParseNumberText(m, mv, code);
    if (code != 0)
        return false;
    ParseNumberText(s, sv, code);
    if (code != 0)
        return false;
    angle = dv + mv / 60.0L + sv / 3600.0L;
    return true;
}

// Blank minutes and seconds become 0 only when degrees were typed. With blank degrees all three
// fields stay as typed, for ReadAngle to judge.
void ZeroEmpty(const std::string& degrees, std::string& minutes, std::string& seconds)
{
    if (TrimBlanks(degrees).empty())
        return;
    if (TrimBlanks(minutes).empty())
        minutes = "0";
    if (TrimBlanks(seconds).empty())
        seconds = "0";
}

} // namespace

std::vector<PointTableRow> PointTableRows(const UserPointStore& store)
{
    const int count = store.UserPointCount;
    const int digits = Digits(count);
    std::vector<PointTableRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::int32_t r = store.UserPointOrder[static_cast<std::size_t>(i)];
        // Order entries outside 1..count are skipped, so the table can have fewer rows than the
        // store has points.
        if (r < 1 || r > count)
            continue;
        const JTSKUser& u = store.UserPoints[static_cast<std::size_t>(r)];
        std::string id = std::to_string(r);
        // Pads with leading zeros to the digit count of count: with 123 points, record 7 gets the
        // Id 007.
        id.insert(0, static_cast<std::size_t>(std::max(0, digits - static_cast<int>(id.size()))), '0');
        rows.push_back({r, std::move(id), u.Name, u.Description});
    }
    return rows;
}

void ApplyRowOrder(UserPointStore& store, const std::vector<PointTableRow>& rows)
{
    // Only the first min(rows, count) positions are rewritten, so a shorter table leaves the later
    // positions as they were.
    const std::size_t n = std::min(rows.size(), static_cast<std::size_t>(store.UserPointCount));
    for (std::size_t i = 0; i < n; ++i)
        store.UserPointOrder[i] = rows[i].Record;
}

TableSearchHit FindPointInRows(const std::vector<PointTableRow>& rows, std::string_view text, bool fromFirst,
                               TableSearch& search)
{
    const int count = static_cast<int>(rows.size());
    if (fromFirst) {
        search = {};
    } else {
        search.FromFirst = false;
    }
    // Text and cells are upper-cased in a..z only, so case is ignored for ASCII letters but not
    // for accented ones. An empty text matches the first row's name.
    const std::string wanted = AsciiUpper(text);
    const auto scan = [&](int from) -> TableSearchHit {
        for (int row = from; row <= count; ++row) {
            const PointTableRow& r = rows[static_cast<std::size_t>(row - 1)];
            const bool inName = AsciiUpper(r.Name).find(wanted) != std::string::npos;
            if (inName || AsciiUpper(r.Description).find(wanted) != std::string::npos) {
                search.FoundRow = row;
                search.StartRow = row == count ? 1 : row + 1;
                return {row, inName ? 1 : 2, false};
            }
        }
        return {};
    };
    TableSearchHit hit = scan(std::max(1, search.StartRow));
    if (hit.Row != 0)
        return hit;
    // With nothing found from StartRow on after an earlier hit, the search wraps once to row 1.
    // With hits in rows 2 and 4 of 5, the calls give 2, then 4, then 2 again.
    if (search.FoundRow != 0) {
        search.StartRow = 1;
        search.FoundRow = 0;
        if (!search.FromFirst) {
            hit = scan(1);
            if (hit.Row != 0)
                return hit;
        }
        return {};
    }
    // NothingFromFirst is set only for a search begun from row 1, where an empty result means that
    // no row matches at all.
    hit.NothingFromFirst = search.FromFirst;
    return hit;
}

TableEditorCheck CheckTableEditor(TableEditorValues& v, long double& latitude, long double& longitude)
{
    // The blank fields and an unparsable height are written back into v before anything is read,
    // so the caller's fields change even when the check fails.
    ZeroEmpty(v.LatDegrees, v.LatMinutes, v.LatSeconds);
    ZeroEmpty(v.LonDegrees, v.LonMinutes, v.LonSeconds);
    long double h = 0.0L;
    int code = 0;
    ParseNumberText(v.HeightText, h, code);
    if (code != 0)
        v.HeightText = "0";
    // Longitude is not read when latitude fails. Both angles are set before the box test, so an
    // outside point still returns its degrees.
    if (!ReadAngle(v.LatDegrees, v.LatMinutes, v.LatSeconds, latitude) ||
        !ReadAngle(v.LonDegrees, v.LonMinutes, v.LonSeconds, longitude))
        return TableEditorCheck::BadValues;
    if (!InsideRepublicBox(latitude, longitude))
        return TableEditorCheck::OutsideRepublic;
    return TableEditorCheck::Ok;
}

int StoreTableEditor(UserPointStore& store, TableEditorValues& v, bool newPoint, int record)
{
    long double latitude = 0.0L, longitude = 0.0L;
    // Returns 0 for a failed check, a full store, or a record outside 1..count.
    if (CheckTableEditor(v, latitude, longitude) != TableEditorCheck::Ok)
        return 0;
    if (TrimBlanks(v.Name).empty())
        v.Name = settings.UnnamedPointName;
    // A new record is appended, and the edit fields are reset before they are copied. It is stored
    // active, named "nový bod", with empty descriptions and height 0, at the typed position.
    if (newPoint) {
        if (!AddUserPoint(store, JTSKUser{}))
            return 0;
        record = store.UserPointCount;
        v.Name = "nový bod";
        v.Description.clear();
        v.ExtraDescription.clear();
        v.HeightText = "0";
        v.Invalid = false;
    }
    if (record < 1 || record > store.UserPointCount)
        return 0;
    JTSKUser& u = store.UserPoints[static_cast<std::size_t>(record)];
    u.Name = v.Name;
    u.Description = v.Description;
    u.ExtraDescription = v.ExtraDescription;
    long double h = 0.0L;
    int code = 0;
    ParseNumberText(v.HeightText, h, code);
    u.Height = code == 0 ? h : 0.0L;
    u.Active = !v.Invalid;
    PlaceFromWgs84(u, latitude, longitude, 2);
    store.ChangedSinceFile = true;
    return record;
}

TableEditorValues TableEditorOf(const JTSKUser& u)
{
    TableEditorValues v;
    v.Name = u.Name;
    v.Description = u.Description;
    v.ExtraDescription = u.ExtraDescription;
    v.Invalid = !u.Active;
    // The text is trimmed after three decimals, stopping at the point: 345.600 becomes 345.6, and
    // 100.000 becomes 100.
    v.HeightText = FormatFixed(u.Height, 0, 3);
    // Plain number text: no trailing zeros.
    while (v.HeightText.find('.') != std::string::npos && (v.HeightText.back() == '0' || v.HeightText.back() == '.')) {
        const bool point = v.HeightText.back() == '.';
        v.HeightText.pop_back();
        if (point)
            break;
    }
    DegToDmsFields4(v.LatDegrees, v.LatMinutes, v.LatSeconds, u.Latitude);
    DegToDmsFields4(v.LonDegrees, v.LonMinutes, v.LonSeconds, u.Longitude);
    return v;
}

void FillTerrainHeights(UserPointStore& store)
{
    // Points are visited in list order, skipping entries outside 1..count. Points outside the box
    // neither change nor mark the store.
    for (int i = 0; i < store.UserPointCount; ++i) {
        const std::int32_t r = store.UserPointOrder[static_cast<std::size_t>(i)];
        if (r < 1 || r > store.UserPointCount)
            continue;
        JTSKUser& u = store.UserPoints[static_cast<std::size_t>(r)];
        if (!InsideRepublicBox(u.Latitude, u.Longitude))
            continue;
        long double h = 0.0L;
        GetSrtmHeight(false, h, u.Latitude, u.Longitude);
        // Half a centimetre up before rounding, so a height between two
        // centimetres is stored as the upper one (345.671 m as 345.68 m).
        u.Height = std::nearbyint(h * 100.0L + 0.5L) / 100.0L;
        store.ChangedSinceFile = true;
    }
}

} // namespace zx
