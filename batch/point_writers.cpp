/*
 * Turns the global conversion results of one point into output in the chosen format. The formats
 * are separated, CSV, fixed-length and S-JTSK lines, spreadsheet rows, GPX or G7T waypoints, and
 * protocol records; each format also gets its header and the record of a refused point.
 * EmitItemValues is the one place that reads an item's values from the conversion state and
 * settings. ValueTexts collects those values as texts for the line formats, while ProtocolValues
 * appends them after their labels straight into the sink's buffer. Map series items take their
 * values from the sheet list instead. WriteOutputHeader goes first, since for GPX it sets the time
 * line that each waypoint reuses.
 */
#include "batch/point_writers.h"

#include "batch/conversion_params.h"
#include "batch/g7t_writer.h"
#include "batch/gpx_writer.h"
#include "batch/output_columns.h"
#include "batch/record_text.h"
#include "batch/text_lines.h"
#include "core/angle_text.h"
#include "core/conversion_state.h"
#include "core/height_marks.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_trim.h"
#include "core/value_text.h"
#include "platform/clock.h"
#include "sheets/cadastral_sheets.h"
#include "sheets/sheet_state.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zx {

using namespace std::string_view_literals;

namespace {

// Eighty dashes close every protocol record, and every refused record in the protocol and G7T
// formats.
const std::string kDashes(80, '-');

// The fixed-length format always shows three decimals in plane coordinates; the other modes follow
// settings.PlaneDecimals.
int PlaneDecimals(ValueMode mode) { return mode == ValueMode::Fixed ? 3 : settings.PlaneDecimals; }

std::string Plane(long double value, ValueMode mode) { return PlaneText(value, PlaneDecimals(mode), 14); }

// An empty name becomes settings.UnnamedPointName in the line formats, the spreadsheet and GPX.
// The protocol, G7T and refused records take the name as given.
std::string PointName(const std::string& name) { return name.empty() ? settings.UnnamedPointName : name; }

bool ItemOn(int item) { return conversionParams.OutputValueSwitches[item]; }

// Geographic items 35..38: datum code of the input kind, ellipsoid's DMS text slots.
struct GeoItem {
    int datum;
    // Latitude's DMS text is DmsTexts[dmsSlot] and longitude's is DmsTexts[dmsSlot + 1].
    int dmsSlot;
    long double ConversionState::*lat;
    long double ConversionState::*lon;
    long double ConversionState::*height;
};

// Item 35 is Bessel, 36 Krasovsky and 37 WGS84; item 38 and any other item fall to ETRS89.
GeoItem GeoItemOf(int item)
{
    switch (item) {
    case 35: return {2, 1, &ConversionState::BesselLatitude, &ConversionState::BesselLongitude, &ConversionState::BesselEllipsoidalHeight};
    case 36: return {3, 5, &ConversionState::KrasovskyLatitude, &ConversionState::KrasovskyLongitude, &ConversionState::KrasovskyEllipsoidalHeight};
    case 37: return {1, 3, &ConversionState::Wgs84Latitude, &ConversionState::Wgs84Longitude, &ConversionState::Wgs84EllipsoidalHeight};
    default: return {4, 7, &ConversionState::Etrs89Latitude, &ConversionState::Etrs89Longitude, &ConversionState::Etrs89EllipsoidalHeight};
    }
}

// The tilde goes before a height only when LastPointHeightMarks flags it for this point.
std::string_view Mark(bool on) { return on ? "~"sv : ""sv; }

// The input epoch is the topographic WGS one while flags.TopoWgsInput is set. The text reads as
// the input epoch (its text)/the output epoch (its text), each number at width 7.
std::string EpochValue()
{
    const bool topo = flags.TopoWgsInput;
    const long double in = topo ? settings.TopoWgsEpoch : settings.InputEpoch;
    const std::string& inText = topo ? settings.TopoWgsEpochText : settings.InputEpochText;
    return EpochText(in, 7) + " (" + inText + ")/" + EpochText(settings.OutputEpoch, 7) + " (" +
           settings.OutputEpochText + ")";
}

// The values of an item that is not a map series, handed one by one to out
// as a mark and a text or a number: the protocol appends them in place, the
// line formats make texts of them.  out.Number(mark, value, width, decimals,
// trim) stands for mark + FormatFixed(value, width, decimals); out.Text(mark,
// text, trim) for mark + text; trim says whether the line formats trim it.
template <class Out>
void EmitItemValues(int item, long double Y, long double X, ValueMode mode, Out& out)
{
    const ConversionState& c = conversion;
    const int plane = PlaneDecimals(mode);
    const auto planePair = [&out, plane](const long double& first, const long double& second) {
        out.Number("", first, 14, plane, true);
        out.Number("", second, 14, plane, true);
    };
    const auto modelValue = [&out](const long double& value) { out.Text("", GeoidText(value), true); };
    switch (item) {
    case 52: out.Text("", EpochValue(), false); return;
    case 35: case 36: case 37: case 38: {
        const GeoItem g = GeoItemOf(item);
        // When the point was entered in this item's own datum, its values come from the input
        // echo, so the user's own texts and numbers reappear unchanged.
        const bool own = c.InputEcho.Kind == g.datum;
        if (conversionParams.OutputAnglesDms) {
            out.Text("", own ? c.InputEcho.Text1 : c.DmsTexts[static_cast<std::size_t>(g.dmsSlot)], true);
            out.Text("", own ? c.InputEcho.Text2 : c.DmsTexts[static_cast<std::size_t>(g.dmsSlot + 1)], true);
        } else {
            out.Number("", own ? c.InputEcho.Value1 : c.*g.lat, 12, settings.GeoDecimals, true);
            out.Number("", own ? c.InputEcho.Value2 : c.*g.lon, 12, settings.GeoDecimals, true);
        }
        // The height is a third value only with OutputEllipsoidalHeights, just as ColumnsOfItem
        // keeps the height column only then, so values and columns stay paired.
        if (conversionParams.OutputEllipsoidalHeights)
            out.Number(Mark(LastPointHeightMarks().Ellipsoidal), c.*g.height, 8, 3, true);
        return;
    }
    case 29: planePair(Y, X); return;
    // For example, with no normal height and a WGS84 ellipsoidal height of 345.678, the value is
    // ~300.678.
    case 30:
        // Without a normal height the approximation from the WGS84 height, always without blanks.
        if (c.PointHeight < 0.0L)
            out.Number("~", c.Wgs84EllipsoidalHeight - 45.0L, 0, 3, true);
        else
            out.Number(Mark(LastPointHeightMarks().Normal), c.PointHeight, 8, 3, true);
        return;
    case 61: out.Number(Mark(LastPointHeightMarks().Normal), c.EvrsNrHeight, 8, 3, true); return;
    case 62: out.Number("", c.Evrs2007Height, 8, 3, true); return;
    // The zone text of UTM, S-42 and ETRS-TM is a third value and is never trimmed. LAEA and LCC
    // give north before east, as their protocol labels say.
    case 33: planePair(c.UtmEast, c.UtmNorth); out.Text("", c.UtmZoneText, false); return;
    case 34: planePair(c.UtmZone33East, c.UtmZone33North); return;
    case 31: planePair(c.S42Y, c.S42X); out.Text("", std::to_string(c.S42Zone), false); return;
    case 32: planePair(c.S42Zone3Y, c.S42Zone3X); return;
    case 46: planePair(c.EtrsLaeaNorth, c.EtrsLaeaEast); return;
    case 47: planePair(c.EtrsLccNorth, c.EtrsLccEast); return;
    case 48: planePair(c.EtrsTmEast, c.EtrsTmNorth); out.Text("", c.EtrsTmZoneText, false); return;
    case 49: planePair(c.EtrsTmZone33East, c.EtrsTmZone33North); return;
    case 39: case 40: case 41: case 42: {
        // Items 39 to 42 read GeocentricXyz[1] to GeocentricXyz[4].
        const ArXYZ& xyz = c.GeocentricXyz[static_cast<std::size_t>(item - 38)];
        // The main window's texts of a single result carry the mark already.
        const std::string_view mark = Mark(LastPointHeightMarks().Ellipsoidal);
        // Each coordinate text loses its blanks and any tilde it already has, then gets this
        // point's mark, so it carries at most one tilde.
        for (const std::string* text : {&xyz.XText, &xyz.YText, &xyz.ZText}) {
            std::string_view bare = TrimBlanksView(*text);
            if (bare.starts_with('~'))
                bare = TrimBlanksView(bare.substr(1));
            out.Text(mark, bare, false);
        }
        return;
    }
    case 43: modelValue(c.QuasigeoidEgg97); return;
    case 44: modelValue(c.QuasigeoidCr2005); return;
    case 51: modelValue(c.GeoidEgm2008); return;
    case 50: out.Text("", c.MgrsTexts[6], false); return;
    case 56: out.Text("", c.GeorefTexts[1], false); return;
    case 45: out.Text("", c.KfmeText, false); return;
    // Map series items and items without values add nothing here; SeriesValues and
    // AppendProtocolPiece handle the series.
    default: return;
    }
}

// The values as texts, trimmed where the line formats trim them.
struct ValueTexts {
    ValueMode mode;
    ItemValueList values;

    // Protocol mode is never trimmed, even where trim asks for it, so its values keep their padded
    // width.
    void Keep(std::string text, bool trim)
    {
        values.push_back(trim && mode != ValueMode::Protocol ? TrimBlanks(text) : std::move(text));
    }
    void Text(std::string_view mark, std::string_view text, bool trim)
    {
        std::string value(mark);
        value += text;
        Keep(std::move(value), trim);
    }
    void Number(std::string_view mark, const long double& value, int width, int decimals, bool trim)
    {
        std::string text(mark);
        AppendFixed(text, value, width, decimals);
        Keep(std::move(text), trim);
    }
};

// Items 15, 16 and 57 to 60 show the sheet name without its first four characters; a name of four
// characters or fewer then shows nothing.
bool DropsSheetPrefix(int item) { return item == 15 || item == 16 || (item >= 57 && item <= 60); }

// The sheet's designation as a series item shows it, handed piece by piece to put.
template <class Put>
void PutDesignation(int item, const reclist& entry, Put put)
{
    const std::string_view name = entry.Names[1];
    if (!DropsSheetPrefix(item))
        put(name);
    else if (name.size() > 4)
        put(name.substr(4));
    // Item 22 adds the selected SMO sheet in brackets after the name.
    if (item == 22) {
        put(" (");
        put(sheetState.SelectedSmoSheet);
        put(")");
    }
}

std::string Designation(int item, const reclist& entry)
{
    std::string name;
    // These are the same pieces the protocol writes directly, gathered here into one string for
    // the line formats.
    PutDesignation(item, entry, [&name](std::string_view piece) { name += piece; });
    return name;
}

// The readings of the chosen method, where the sheet list keeps them.
struct SheetReadingValues {
    // The fields are references into the sheet list entry and are valid only as long as that
    // entry.
    const long double& z;
    const long double& j;
};

SheetReadingValues SheetReadings(const reclist& entry)
{
    // Map coordinate method 1 reads Z1 and J1, method 3 reads ZK and JK, and any other value reads
    // Z2 and J2, each at element 1.
    switch (settings.MapCoordMethod) {
    case 1: return {entry.Z1[1], entry.J1[1]};
    case 3: return {entry.ZK[1], entry.JK[1]};
    default: return {entry.Z2[1], entry.J2[1]};
    }
}

ItemValueList SeriesValues(int item, const SheetListArray& sheets, ValueMode mode)
{
    const int kind = SheetKindOfItem(item);
    const reclist& entry = sheets[static_cast<std::size_t>(kind)];
    // Without a sheet the series still gives three values, so the line keeps its columns. These
    // are the no-sheet designation and two dash runs, seven dashes in the fixed-length format and
    // six otherwise.
    if (entry.Count < 1) {
        const std::string dash = mode == ValueMode::Fixed ? "-------" : "------";
        return {NoSheetDesignation(kind), dash, dash};
    }
    const SheetReadingValues readings = SheetReadings(entry);
    return {Designation(item, entry), TrimBlanks(MapReadingText(readings.z, 7)),
            TrimBlanks(MapReadingText(readings.j, 7))};
}

} // namespace

// Map series go to SeriesValues; every other item is collected as texts through EmitItemValues.
ItemValueList ItemValues(int item, const SheetListArray& sheets, long double Y, long double X, ValueMode mode)
{
    if (IsMapSeriesItem(item))
        return SeriesValues(item, sheets, mode);
    ValueTexts texts{mode, {}};
    EmitItemValues(item, Y, X, mode, texts);
    return std::move(texts.values);
}

namespace {

// Fixed-length value: trimmed, padded to the column's width (at most 50
// blanks added, never cut), then three blanks.
std::string PadFixedField(const std::string& text, int column)
{
    // For example, width 10 and "12.5" give 6 blanks of padding plus 3 more, 13 characters in all.
    // A text of 12 characters gets no padding but still the three blanks.
    std::string s = TrimBlanks(text);
    const int width = OutputColumns[static_cast<std::size_t>(column)].Width;
    const int pad = std::clamp(width - static_cast<int>(s.size()), 0, 50);
    return s + std::string(static_cast<std::size_t>(pad), ' ') + "   ";
}

std::string FixedName(const std::string& name)
{
    // The name is cut or padded to exactly PointNameMaxLength characters, then three blanks
    // follow. With a length of 20, "P1" becomes P1, 18 blanks and 3 more.
    const std::size_t width = static_cast<std::size_t>(conversionParams.PointNameMaxLength);
    std::string s = name.substr(0, width);
    s.resize(width, ' ');
    return s + "   ";
}

// Every switched-on item's piece, in the order of OutputItemOrder.
template <class Piece>
std::string AssemblePieces(Piece piece)
{
    std::string line;
    for (std::int32_t item : conversionParams.OutputItemOrder)
        if (ItemOn(item))
            line += piece(item);
    return line;
}

// The columns an item writes: a geographic item's height column only with ellipsoidal heights.
std::vector<int> ColumnsOfItem(int item)
{
    std::vector<int> columns;
    // The column table is scanned in its own order, so an item's columns come in the order of its
    // values. FixedLine relies on this when it pairs them index by index.
    for (int i = 0; i < kOutputColumnCount; ++i) {
        const OutputColumn& col = OutputColumns[static_cast<std::size_t>(i)];
        if (col.Item == item && (!col.EllipsoidalHeight || conversionParams.OutputEllipsoidalHeights))
            columns.push_back(i);
    }
    return columns;
}

std::string SeparatedLine(const std::string& name, const SheetListArray& sheets, long double Y, long double X,
                          const std::string& separator)
{
    // Every value, the last included, is followed by the separator, so a line with any item
    // switched on ends with it. SplitCells relies on this for the spreadsheet.
    return PointName(name) + separator + AssemblePieces([&](int item) {
               std::string piece;
               for (const std::string& v : ItemValues(item, sheets, Y, X, ValueMode::Trimmed))
                   piece += v + separator;
               return piece;
           });
}

std::string FixedLine(const std::string& name, const SheetListArray& sheets, long double Y, long double X)
{
    return FixedName(PointName(name)) + AssemblePieces([&](int item) {
               const std::vector<int> columns = ColumnsOfItem(item);
               const ItemValueList values = ItemValues(item, sheets, Y, X, ValueMode::Fixed);
               std::string piece;
               // Values and columns are paired by index, and any surplus on either side is
               // dropped.
               for (std::size_t i = 0; i < values.size() && i < columns.size(); ++i)
                   piece += PadFixedField(values[i], columns[i]);
               return piece;
           });
}

std::string_view SeriesLabel(int item)
{
    static constexpr std::string_view kLabels[] = {
        "ZM200000: ", "ZM100000: ", "ZM50000: ", "ZM25000: ", "ZM10000: ", "SMO-5000: ", "TM50000: ", "TM25000: ",
        "TM10000: ", "KM/ZMVM 2000: ", "KM/ZMVM 1000: ", "KM/ZMVM 500: ", "KM/ZMVM 250: ", "KM/ZMVM 200: ",
        "1:2880 [Gusterberg]: ", "1:2880 [Sv.Štěpán]: ", "TM5000: ", "TM2000: ", "TM1000: ", "TM500: ", "TM100000: ",
        "SMO-50000: ", "TL100000: ", "TL20000: ", "TL2000: ", "TL1000: ", "TL500: ", "NTL: "};
    // Items 1 to 28 index the table directly, and 53 to 55 and 57 to 59 are named in the switch.
    // Any other item, 60 among them, gets the last label.
    if (item >= 1 && item <= 28)
        return kLabels[item - 1];
    switch (item) {
    case 53: return "TM100000 [WGS84]: ";
    case 54: return "TM50000 [WGS84]: ";
    case 55: return "TM25000 [WGS84]: ";
    case 57: return "1:1440 [Gusterberg]: ";
    case 58: return "1:1440 [Sv.Štěpán]: ";
    case 59: return "1:720 [Gusterberg]: ";
    default: return "1:720 [Sv.Štěpán]: ";
    }
}

// The labels of a protocol line: prefix k goes before value k; a
// geographic item's third value, its ellipsoidal height, starts a line of its own.
struct ProtocolLayout {
    int item;
    std::array<std::string_view, 3> prefixes;
};

// Labels that start with CR LF put the longitude and the ellipsoidal height of items 35 to 38 on
// lines of their own. An item with fewer labels leaves the rest as empty views.
constexpr ProtocolLayout kProtocolLayouts[] = {
    {52, {"Epocha: "}},
    {35, {"Zeměpisná šířka (Bessel): ", "\r\nZeměpisná délka (Bessel): ", "\r\nElipsoidická výška (Bessel) [m]: "}},
    {36, {"Zeměpisná šířka (Kras): ", "\r\nZeměpisná délka (Kras): ", "\r\nElipsoidická výška (Kras) [m]: "}},
    {37, {"Zeměpisná šířka (WGS84): ", "\r\nZeměpisná délka (WGS84): ", "\r\nElipsoidická výška (WGS84) [m]: "}},
    {38,
     {"Zeměpisná šířka (ETRS-89/GRS80): ", "\r\nZeměpisná délka (ETRS-89/GRS80): ",
      "\r\nElipsoidická výška (GRS80) [m]: "}},
    {29, {"S-JTSK:  Y [m]= ", "   X [m]= "}},
    {30, {"Nadm. výška Bpv [m]: "}},
    {61, {"Nadm. výška EVRS-NR [m]: "}},
    {62, {"Nadm. výška EVRS-2007 [m]: "}},
    {33, {"UTM:  Y [m]= ", "   X [m]= ", "  Zóna "}},
    {34, {"UTM - zóna 33:  Y [m]= ", "   X [m]= "}},
    {31, {"S-42:  Y [m]= ", "   X [m]= ", "  Pás "}},
    {32, {"S-42 - pás 3:  Y [m]= ", "   X [m]= "}},
    {46, {"ETRS-LAEA:  Y-North [m]= ", "   X-East[m]= "}},
    {47, {"ETRS-LCC:  Y-North [m]= ", "   X-East[m]= "}},
    {48, {"ETRS-TMzn:  Yutm-East [m]= ", "   Xutm-North [m]= ", "  Zóna "}},
    {49, {"ETRS-TMzn - zóna 33:  Yutm-East [m]= ", "   Xutm-North [m]= "}},
    {39, {"Geocentrické (Bessel): Xh [m]= ", "  Yh [m]= ", "  Zh [m]= "}},
    {40, {"Geocentrické (Kras): Xh [m]= ", "  Yh [m]= ", "  Zh [m]= "}},
    {41, {"Geocentrické (WGS84): Xh [m]= ", "  Yh [m]= ", "  Zh [m]= "}},
    {42, {"Geocentrické (GRS80): Xh [m]= ", "  Yh [m]= ", "  Zh [m]= "}},
    {43, {"Kvazigeoid EGG97 [m]: "}},
    {44, {"Kvazigeoid CR2005 [m]: "}},
    {51, {"Geoid EGM08 [m]: "}},
    {50, {"MGRS: "}},
    {56, {"GEOREF: "}},
    {45, {"Kvadrant mapovací sítě: "}},
};

// Where an item's labels stand in kProtocolLayouts (-1: none).
constexpr auto kLayoutOfItem = [] {
    // The table is built at compile time: its 64 slots cover items 0 to 63. Each item in
    // kProtocolLayouts gets its row, and every other slot stays -1.
    std::array<int, 64> index{};
    index.fill(-1);
    for (std::size_t k = 0; k < std::size(kProtocolLayouts); ++k)
        index[static_cast<std::size_t>(kProtocolLayouts[k].item)] = static_cast<int>(k);
    return index;
}();

// The values appended in place, each after its label: a point writes some
// forty of them, and a text apiece cost as much as the digits.
struct ProtocolValues {
    RecordText& out;
    const std::array<std::string_view, 3>& prefixes;
    // The k-th value handed in gets prefixes[k]; the trim flag is ignored, so numbers keep their
    // padded width.
    std::size_t count = 0;

    void Text(std::string_view mark, std::string_view text, bool)
    {
        out.Put(prefixes[count++]);
        out.Put(mark);
        out.Put(text);
    }
    void Number(std::string_view mark, const long double& value, int width, int decimals, bool)
    {
        out.Put(prefixes[count++]);
        out.Put(mark);
        out.Number(value, width, decimals);
    }
};

// Appends the protocol line(s) of a switched-on item, CR LF included; a
// series without a sheet adds nothing.
void AppendProtocolPiece(RecordText& out, int item, const SheetListArray& sheets, long double Y, long double X)
{
    if (IsMapSeriesItem(item)) {
        const reclist& entry = sheets[static_cast<std::size_t>(SheetKindOfItem(item))];
        // A series without a sheet writes nothing at all, unlike the line formats, which show
        // dashes.
        if (entry.Count < 1)
            return;
        const SheetReadingValues readings = SheetReadings(entry);
        out.Put(SeriesLabel(item));
        PutDesignation(item, entry, [&out](std::string_view piece) { out.Put(piece); });
        out.Put("  Z[mm]="sv);
        // Protocol readings are numbers of width 7 with two decimals, where the line formats use
        // MapReadingText.
        out.Number(readings.z, 7, 2);
        out.Put("  J[mm]="sv);
        out.Number(readings.j, 7, 2);
        out.Put("\r\n"sv);
        return;
    }
    const auto at = static_cast<std::size_t>(item);
    // Items of 64 or more, and items without labels, write nothing.
    const int layout = at < kLayoutOfItem.size() ? kLayoutOfItem[at] : -1;
    if (layout < 0)
        return;
    ProtocolValues values{out, kProtocolLayouts[static_cast<std::size_t>(layout)].prefixes};
    EmitItemValues(item, Y, X, ValueMode::Protocol, values);
    out.Put("\r\n"sv);
}

void Lines(OutputSink& sink, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        sink.Line(line);
}

std::vector<std::string> SplitCells(const std::string& line)
{
    std::vector<std::string> cells;
    std::size_t start = 0, sep;
    // Cells are the pieces before each 0xFF byte. The text after the last one, which is empty for
    // a SeparatedLine, becomes no cell.
    while ((sep = line.find('\xFF', start)) != std::string::npos) {
        cells.push_back(line.substr(start, sep - start));
        start = sep + 1;
    }
    return cells;
}

void WriteGpx(OutputSink& sink, const std::string& name)
{
    const ConversionState& c = conversion;
    GpxWaypoint w;
    // A point entered in WGS84 keeps its input latitude and longitude; any other point uses the
    // converted WGS84 values.
    const bool wgsInput = c.InputEcho.Kind == 1;
    w.Latitude = wgsInput ? c.InputEcho.Value1 : c.Wgs84Latitude;
    w.Longitude = wgsInput ? c.InputEcho.Value2 : c.Wgs84Longitude;
    // As with item 30, without a normal height the elevation is the WGS84 ellipsoidal height less
    // 45 m.
    w.Elevation = c.PointHeight < 0.0L ? c.Wgs84EllipsoidalHeight - 45.0L : c.PointHeight;
    w.Name = PointName(name);
    w.Comment = batchRun.PointDescription;
    w.Description = batchRun.GpxDescText;
    // A GpxEncoding of 1 selects Windows-1250, and any other value UTF-8. GpxTimeStamp is the time
    // line set by WriteOutputHeader, so every waypoint of a run carries the same time.
    Lines(sink, GpxWaypointLines(w, static_cast<GpxEncodingKind>(batchRun.GpxEncoding == 1 ? 1 : 2), batchRun.GpxTimeStamp));
}

void WriteG7t(OutputSink& sink, const std::string& name)
{
    const ConversionState& c = conversion;
    G7tWaypoint w;
    // G7T always takes the converted WGS84 values and the normal height as they stand. The name is
    // left unchanged and the time is read anew for each point.
    w.Latitude = c.Wgs84Latitude;
    w.Longitude = c.Wgs84Longitude;
    w.Height = c.PointHeight;
    w.Name = name;
    w.Description = batchRun.PointDescription;
    Lines(sink, G7tWaypointLines(w, UtcTimeOf(platform::UnixTime())));
}

} // namespace

void WriteConvertedPoint(OutputSink& sink, const SheetListArray& sheets, const std::string& name, long double Y,
                         long double X)
{
    const ConversionParams& p = conversionParams;
    switch (p.OutputFormat) {
    // The spreadsheet row is a separated line built with the 0xFF byte as separator, then split
    // back into cells.
    case kFormatExcel: sink.Row(SplitCells(SeparatedLine(name, sheets, Y, X, "\xFF"))); break;
    case kFormatGpx: WriteGpx(sink, name); break;
    case kFormatG7t: WriteG7t(sink, name); break;
    case kFormatSeparated:
    case kFormatCsv: sink.Line(SeparatedLine(name, sheets, Y, X, p.OutputSeparator)); break;
    case kFormatFixed: sink.Line(FixedLine(name, sheets, Y, X)); break;
    case kFormatJtskLine:
        // This format gives only the name, Y, X and Bpv height, whatever items are switched on.
        sink.Line(PointName(name) + p.OutputSeparator + TrimBlanks(Plane(Y, ValueMode::Trimmed)) + p.OutputSeparator +
                  TrimBlanks(Plane(X, ValueMode::Trimmed)) + p.OutputSeparator + TrimBlanks(HeightText(conversion.PointHeight)));
        break;
    case kFormatProtocol: {
        // One record, built in place: the protocol writes dozens of lines per point.
        const OutputSink::RecordSpace space = sink.BeginRecord();
        RecordText record(space.buffer, space.start);
        record.Put("Název bodu: "sv);
        record.Put(name);
        record.Put("\r\n"sv);
        if (!batchRun.PointDescription.empty()) {
            record.Put("Popis: "sv);
            record.Put(batchRun.PointDescription);
            record.Put("\r\n"sv);
        }
        for (std::int32_t item : p.OutputItemOrder)
            if (ItemOn(item))
                AppendProtocolPiece(record, item, sheets, Y, X);
        record.Put(kDashes);
        record.Put("\r\n\r\n"sv);
        sink.EndRecord(record.End());
        break;
    }
    // Map-only output and any unknown format write nothing.
    default: break;
    }
}

namespace {

template <class Cell>
std::string HeaderPieces(Cell cell)
{
    // The header uses the same items and columns as the values, so each header stands where its
    // value does.
    return AssemblePieces([&](int item) {
        std::string piece;
        for (int column : ColumnsOfItem(item))
            piece += cell(column);
        return piece;
    });
}

} // namespace

std::string SeparatedHeaderLine()
{
    const std::string& sep = conversionParams.OutputSeparator;
    return "Název bodu" + sep +
           HeaderPieces([&](int column) { return OutputColumns[static_cast<std::size_t>(column)].Header + sep; });
}

// The header texts are padded to the column widths as values are, and the name header to
// PointNameMaxLength.
std::string FixedHeaderLine()
{
    return FixedName("Název bodu") + HeaderPieces([](int column) {
               return PadFixedField(OutputColumns[static_cast<std::size_t>(column)].Header, column);
           });
}

std::vector<std::string> ExcelHeaderCells()
{
    return SplitCells("Název bodu\xFF" + HeaderPieces([](int column) {
                          return std::string(OutputColumns[static_cast<std::size_t>(column)].Header) + "\xFF";
                      }));
}

void WriteOutputHeader(OutputSink& sink)
{
    const ConversionParams& p = conversionParams;
    const int f = p.OutputFormat;
    // Protocol and map-only output have no header.
    if (f == kFormatProtocol || f == kFormatMapOnly)
        return;
    // The spreadsheet gets its header row even when appending.
    if (f == kFormatExcel) {
        sink.Row(ExcelHeaderCells());
        return;
    }
    // The time is set before the append check, so an appended GPX run also gets the time its
    // waypoints carry.
    if (f == kFormatGpx)
        batchRun.GpxTimeStamp = GpxTimeElement(UtcTimeOf(platform::UnixTime()));
    // When appending, only the separated, CSV and fixed-length formats repeat their header, and
    // only while settings.NoRepeatHeader is off; every other format then writes no header.
    if (batchRun.BatchAppend &&
        !((f == kFormatSeparated || f == kFormatFixed || f == kFormatCsv) && !settings.NoRepeatHeader))
        return;
    switch (f) {
    case kFormatJtskLine:
        sink.Line("Název bodu" + p.OutputSeparator + "Y-JTSK [m]" + p.OutputSeparator + "X-JTSK [m]" +
                  p.OutputSeparator + "Bpv");
        sink.Line("");
        break;
    case kFormatGpx: {
        const auto encoding = static_cast<GpxEncodingKind>(batchRun.GpxEncoding == 1 ? 1 : 2);
        // The byte-order mark comes first and without a line end, then the header lines follow.
        sink.Raw(GpxByteOrderMark(encoding));
        Lines(sink, GpxHeaderLines(encoding));
        break;
    }
    case kFormatSeparated:
    case kFormatCsv:
        sink.Line(SeparatedHeaderLine());
        sink.Line("");
        break;
    case kFormatFixed:
        sink.Line(FixedHeaderLine());
        sink.Line("");
        break;
    // The G7T header carries the current time, which WriteG7t reads again for each waypoint.
    case kFormatG7t: Lines(sink, G7tHeaderLines(UtcTimeOf(platform::UnixTime()))); break;
    default: break;
    }
}

void WriteRejectedRecord(OutputSink& sink, const std::string& name, RejectStyle style)
{
    switch (conversionParams.OutputFormat) {
    // The row holds two cells: the refused point's name and kRejectedText.
    case kFormatExcel: sink.Row({name, kRejectedText}); break;
    case kFormatSeparated:
    case kFormatJtskLine:
    case kFormatFixed:
    case kFormatCsv:
        // RejectStyle::UserFormat writes a blank and kRejectedText without the name; any other
        // style puts the name first.
        sink.Line(style == RejectStyle::UserFormat ? std::string(" ") + kRejectedText
                                                   : name + " " + kRejectedText);
        break;
    case kFormatProtocol:
    case kFormatG7t:
        // Protocol and G7T write a short block closed by the dash line and an empty line; GPX and
        // map-only output write nothing for a refused point.
        sink.Line("Název bodu: " + name);
        sink.Line(kRejectedText);
        sink.Line(kDashes);
        sink.Line("");
        break;
    default: break;
    }
}

} // namespace zx
