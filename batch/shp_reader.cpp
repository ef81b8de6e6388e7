/*
 * Converts every record of a shapefile through the batch frame. ConvertShpFile refuses the input
 * if it is damaged, is not a shapefile, or has a .prj naming another system. If a table exists,
 * the installed dialog picks its columns and the table is opened. Each shape goes to ConvertPoint
 * or ConvertLines, which pass every vertex to ShpConversion::Vertex. That method negates the
 * stored values back to S-JTSK, checks the ranges, reads the table's current record, fills the
 * shared ConversionState and hands the point to the frame. The table moves one record per shape,
 * so all vertices of a shape share its attributes.
 */
#include "batch/shp_reader.h"

#include "batch/conversion_params.h"
#include "batch/dbf_table.h"
#include "batch/prj_file.h"
#include "batch/shp_file.h"
#include "core/computed_points.h"
#include "core/conversion_entries.h"
#include "core/conversion_state.h"
#include "core/input_kinds.h"
#include "core/number_text.h"
#include "core/settings.h"

#include <charconv>

namespace zx {

namespace {

ShpAttributeDialog& AttributeDialog()
{
    // Created on first use. It stays an empty std::function until SetShpAttributeDialog installs a
    // dialog.
    static ShpAttributeDialog dialog;
    return dialog;
}

bool InJtskRanges(long double Y, long double X)
{
    // Inclusive bounds on positive S-JTSK Y and X. Example: a stored point (−700000, −1100000)
    // gives Y 700000 and X 1100000, which lies inside.
    return Y >= 400000.0L && Y <= 950000.0L && X >= 900000.0L && X <= 1300000.0L;
}

std::string ShortestText(double value)
{
    char buffer[32];
    // to_chars without a precision writes the shortest text that reads back as the same double. It
    // is used only in the log text.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

struct Attributes {
    std::string name, description;
    long double height = 0.0L;
};

Attributes AttributesOf(const DbfTable* table, const ShpAttributeChoice& choice)
{
    Attributes a;
    // Without a table the name and description stay empty and the height is the settings default.
    a.height = settings.DefaultHeight;
    if (!table)
        return a;
    // Column numbers are 1-based with 0 meaning none, while Value takes a 0-based index.
    const auto& [nameColumn, descriptionColumn, heightColumn] = choice.columns;
    if (nameColumn > 0)
        a.name = table->Value(nameColumn - 1);
    if (descriptionColumn > 0)
        a.description = table->Value(descriptionColumn - 1);
    if (heightColumn > 0) {
        long double height = 0.0L;
        int code = 0;
        // The default height is replaced only when the parse reports code 0 and the value passes
        // TableHeightInRepublic. A value of 2000 therefore keeps the default.
        ParseNumberText(table->Value(heightColumn - 1), height, code);
        // Outside the republic's range: the default height.
        if (code == 0 && TableHeightInRepublic(height))
            a.height = height;
    }
    return a;
}

class ShpConversion {
public:
    ShpConversion(BatchFrame& frame, const ShpAttributeChoice& choice, const DbfTable* table)
        : frame_(frame), choice_(choice), table_(table)
    {
    }

    // Converts one vertex; the index it got in the computed-point list, 0 when none.
    int Vertex(const ShpVertex& v, const std::string& recordName, const std::string& logText, bool toMapList)
    {
        // Stored x = −Y and y = −X, so both are negated back.
        const long double Y = -static_cast<long double>(v.x);
        const long double X = -static_cast<long double>(v.y);
        if (!InJtskRanges(Y, X)) {
            frame_.Reject(recordName, logText);
            return 0;
        }
        // This reads the table's current record, which is the same for every vertex of one shape.
        const Attributes a = AttributesOf(table_, choice_);
        // Valid vertices are numbered, so that rejected ones use up no names.
        std::string name = std::to_string(batchRun.SavedPointCount + 1);
        // Once a name column is chosen, the table's value is used even when it is empty.
        if (choice_.columns[0] > 0)
            name = a.name;
        ConversionState& c = conversion;
        // The shared conversion state is set for a JTSK input with no echo before ConvertFromJtsk
        // reads it.
        c.InputHeight = a.height;
        c.CurrentInput.Kind = kKindJtsk;
        c.InputEcho.Kind = kKindNone;
        HeightInput heights = CurrentHeightInput();
        heights.Normal = conversionParams.FileInputHeightIsBpv;
        const bool converted =
            ConvertFromJtsk(true, false, true, v.x, v.y, a.height, a.height, frame_.Sheets(), heights,
                            frame_.Search());
        // A vertex the conversion refuses would otherwise be written with the previous point's results.
        if (!converted) {
            frame_.Reject(recordName, logText);
            return 0;
        }
        // The description is cut to its first 100 characters.
        batchRun.PointDescription = a.description.substr(0, 100);
        // The new count is returned as the point's index only when HandOver grew the
        // computed-point list; otherwise 0 is returned.
        const int before = computedPoints.ComputedPointCount;
        frame_.HandOver(name, Y, X, toMapList);
        return computedPoints.ComputedPointCount > before ? computedPoints.ComputedPointCount : 0;
    }

private:
    BatchFrame& frame_;
    const ShpAttributeChoice& choice_;
    const DbfTable* table_;
};

// A null shape has no point and is passed over.
void ConvertPoint(const ShpFile& shp, ShpConversion& conversion, std::size_t shape)
{
    // The log text is the 1-based record number followed by the stored x and y.
    const std::string number = std::to_string(shape + 1);
    for (const ShpVertex& v : shp.shapes[shape].points)
        conversion.Vertex(v, number, number + " " + ShortestText(v.x) + " " + ShortestText(v.y), true);
}

// Every vertex points at its predecessor; a polygon's first vertex closes the
// ring, a polyline's first points at itself.
void ConvertLines(const ShpFile& shp, ShpConversion& conversion, std::size_t shape)
{
    const ShpShape& record = shp.shapes[shape];
    const bool polygon = shp.shapeType == kShpTypePolygon;
    const std::string number = std::to_string(shape + 1);
    int fits = -1;  // decided at the record's first vertex that enters the list
    for (int p = 0; p < record.PartCount(); ++p) {
        auto points = record.Part(p);
        // A ring repeats its first point at the end, so the last point is dropped. A square stored
        // as 5 points gives 4 vertices.
        if (polygon && !points.empty())
            points = points.first(points.size() - 1);
        const std::string part = std::to_string(p + 1);
        int first = 0, last = 0;
        for (const ShpVertex& v : points) {
            // While fits is still undecided, a vertex goes to the map list only if the whole
            // record's point count fits in the remaining capacity. Once one vertex has entered the
            // list, the rest of the record follow.
            const bool toMapList =
                fits != 0 &&
                (fits == 1 || computedPoints.ComputedPointCount + static_cast<int>(record.points.size()) <=
                                  kComputedPointCapacity);
            const int k = conversion.Vertex(v, number, part + " " + ShortestText(v.x) + " " + ShortestText(v.y),
                                            toMapList);
            if (k == 0)
                continue;
            fits = 1;
            // Example: a part accepted as 7, 8, 9 gives links 8→7 and 9→8, and the first vertex's
            // link is set after the loop. A rejected vertex is skipped, and the next accepted one
            // still links to k − 1.
            computedPoints.ShpPointLinks[static_cast<std::size_t>(k)] = first == 0 ? 0 : k - 1;
            if (first == 0)
                first = k;
            last = k;
        }
        if (first != 0)
            computedPoints.ShpPointLinks[static_cast<std::size_t>(first)] = polygon ? last : first;
    }
}

} // namespace

// An empty function switches off attribute reading.
void SetShpAttributeDialog(ShpAttributeDialog dialog) { AttributeDialog() = std::move(dialog); }

std::filesystem::path ShpDbfFileName(const std::filesystem::path& shapefile)
{
    std::filesystem::path candidate = shapefile;
    // The three spellings are tried in turn, which matters on case-sensitive file systems. The
    // error_code overload makes a missing or unreadable path count as absent instead of throwing.
    for (const char* extension : {".dbf", ".DBF", ".Dbf"}) {
        candidate.replace_extension(extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return {};
}

void ConvertShpFile(BatchFrame& frame)
{
    ShpFile shp;
    const ShpReadResult read = ReadShapefile(std::filesystem::path(frame.InputFile()), shp);
    if (read == ShpReadResult::Damaged) {
        frame.Refuse("Vstupní soubor SHP je poškozen, nebyl převeden žádný bod");
        return;
    }
    // CannotOpen and NotShapefile both get the "not SHP" message.
    if (read != ShpReadResult::Read) {
        frame.Refuse("Vstupní soubor není ve formátu SHP");
        return;
    }
    // Coordinates in another system would be rejected point by point, in silence.
    const std::string foreign =
        ForeignSystemMessage(PrjBesideShapefile(frame.InputFile()), "nebyl převeden žádný bod");
    if (!foreign.empty()) {
        frame.Refuse(foreign);
        return;
    }
    // Set from the file's type before any vertex is converted.
    batchRun.ShpLineInput = shp.HasLines();

    ShpAttributeChoice choice;
    const std::filesystem::path dbf = ShpDbfFileName(frame.InputFile());
    // The dialog is asked only when a table exists and a dialog is installed.
    if (!dbf.empty() && AttributeDialog())
        choice = AttributeDialog()(dbf);
    DbfTable table;
    // If the user declines or the table fails to open, the choice is reset. The name column is
    // then 0, so points are named by number.
    const bool attributes = choice.wanted && table.Open(dbf, choice.translate) == DbfOpenResult::Opened;
    if (!attributes)
        choice = ShpAttributeChoice{};

    frame.Begin(kKindGeoWgs84);
    ShpConversion conversion(frame, choice, attributes ? &table : nullptr);
    for (std::size_t i = 0; i < shp.shapes.size(); ++i) {
        if (shp.HasLines())
            ConvertLines(shp, conversion, i);
        else
            ConvertPoint(shp, conversion, i);
        // Record i of the table goes with record i of the file; a shorter table stays on its last record.
        table.MoveBy(1);
    }
}

} // namespace zx
