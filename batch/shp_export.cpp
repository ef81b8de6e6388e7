/*
 * Writes computed points as an ESRI point shapefile made of four files: .SHP, .SHX, .DBF and .PRJ.
 * WriteShapeFiles asks for the name and reports failures. WritePointShapefile builds the shape and
 * index bytes in memory, writes the table through shapelib and adds a fixed Křovák .prj. Every
 * part goes first to a temporary file beside its target. PutPartsInPlace then swaps the set in, so
 * earlier files stay untouched when any part fails.
 */
#include "batch/shp_export.h"

#include "batch/dbf_table.h"
#include "batch/shp_file.h"
#include "core/dialog_folder.h"
#include "core/dos_text.h"
#include "core/ellipsoid.h"
#include "core/file_choice.h"
#include "core/settings.h"
#include "core/value_text.h"
#include "core/whole_file.h"
#include "platform/file_attributes.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"

#include <shapefil.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace zx {

namespace {

// The bounding box starts inverted: the minima are large and the maxima are negative. The first
// point therefore sets all four sides.
constexpr double kBoxStart = 5000000.0;
// An 8-byte record header (number and content length) plus 4 bytes of shape type and two doubles
// gives 28 bytes. The 20-byte content is 10 sixteen-bit words.
constexpr int kPointRecordSize = 28;      // record header and the 20-byte point
constexpr int kPointContentWords = 10;
constexpr int kShxEntrySize = 8;
// Widths of the table's number fields; both kinds have 3 decimals.
constexpr int kCoordinateFieldWidth = 12;
constexpr int kHeightFieldWidth = 9;
constexpr int kFieldDecimals = 3;

void PutInt32LittleEndian(std::int32_t value, unsigned char* p)
{
    // Going through uint32 gives negative values their two's-complement bytes. 1000 becomes E8 03
    // 00 00, lowest byte first.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(bits >> (8 * i));
}

void PutDouble(double value, unsigned char* p)
{
    // The bytes are taken from the IEEE bits and stored lowest first, so the file is little-endian
    // whatever the host's order.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<unsigned char>(bits >> (8 * i));
}

struct Box {
    double xmin = kBoxStart, ymin = kBoxStart, xmax = -kBoxStart, ymax = -kBoxStart;
};

void PutHeaderTail(std::vector<unsigned char>& file, const Box& box)
{
    // The shapefile header keeps the file length in 16-bit words at offset 24. Three points give
    // 100 + 3 × 28 = 184 bytes, which is 92 words, in the .SHP, and 100 + 3 × 8 = 124 bytes, which
    // is 62 words, in the .SHX.
    PutInt32BigEndian(static_cast<std::int32_t>(file.size() / 2), file.data() + 24);
    PutDouble(box.xmin, file.data() + 36);
    PutDouble(box.ymin, file.data() + 44);
    PutDouble(box.xmax, file.data() + 52);
    PutDouble(box.ymax, file.data() + 60);
}

bool WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The stream is checked after close, so a failed open, write or flush all give false.
    return static_cast<bool>(out);
}

// A number field holds the text the output files give the value, not one
// printed again from its double.  As shapelib's own number writer, a text
// wider than its field is refused.
bool WriteNumberAttribute(DBFHandle dbf, int row, int field, std::string text)
{
    int width = 0;
    DBFGetFieldInfo(dbf, field, nullptr, &width, nullptr);
    // A text wider than its field returns false. That ends the table loop, so the whole set counts
    // as not written.
    return static_cast<int>(text.size()) <= width && DBFWriteAttributeDirectly(dbf, row, field, text.data()) != 0;
}

bool WriteTable(const std::filesystem::path& path,
                const OneBasedArray<ShpExportRecord, kComputedPointCapacity>& records, int count)
{
    // shapelib names the table itself: it replaces the extension by ".dbf".
    DBFHandle dbf = DBFCreateEx(path.string().c_str(), ("LDID/" + std::to_string(kDbfDriverCzechDos)).c_str());
    if (!dbf)
        return false;
    // shapelib returns each new field's index. Comparing with 0 to 4 makes sure the row writes
    // below address the right columns.
    bool ok = DBFAddField(dbf, "NAZEV", FTString, 100, 0) == 0 &&
              DBFAddField(dbf, "X-JTSK", FTDouble, kCoordinateFieldWidth, kFieldDecimals) == 1 &&
              DBFAddField(dbf, "Y-JTSK", FTDouble, kCoordinateFieldWidth, kFieldDecimals) == 2 &&
              DBFAddField(dbf, "NV", FTDouble, kHeightFieldWidth, kFieldDecimals) == 3 &&
              DBFAddField(dbf, "POPIS", FTString, 100, 0) == 4;
    for (int m = 1; ok && m <= count; ++m) {
        const ShpExportRecord& r = records[m];
        const int row = m - 1;
        // Names and descriptions are cut before conversion to Code page 852. The description is
        // cut to 50 characters although its field holds 100.
        ok = DBFWriteStringAttribute(dbf, row, 0, Cp1250ToCp852(r.Name.substr(0, 100)).c_str()) &&
             WriteNumberAttribute(dbf, row, 1, PlaneText(r.X, kFieldDecimals, kCoordinateFieldWidth)) &&
             WriteNumberAttribute(dbf, row, 2, PlaneText(r.Y, kFieldDecimals, kCoordinateFieldWidth)) &&
             WriteNumberAttribute(dbf, row, 3, HeightText(r.Height, kFieldDecimals, kHeightFieldWidth)) &&
             DBFWriteStringAttribute(dbf, row, 4, Cp1250ToCp852(r.Description.substr(0, 50)).c_str());
    }
    DBFClose(dbf);
    return ok;
}

// S-JTSK / Krovak East North (EPSG:5514) in the ESRI form GIS programs read
// from a .prj (gdalsrsinfo -o wkt_esri EPSG:5514, on one line): its axes are
// the negated pair the file holds.
std::string KrovakEastNorthEsriWkt()
{
    // printf's "%.15g" digits, with "." whatever the locale.
    char degree[32];
    // to_chars ignores the locale, so the decimal point is "." even where the C library would
    // print a comma.
    const auto written = std::to_chars(degree, degree + sizeof degree, static_cast<double>(kDegToRad), std::chars_format::general, 15);
    return "PROJCS[\"S-JTSK_Krovak_East_North\",GEOGCS[\"GCS_S_JTSK\",DATUM[\"D_S_JTSK\","
           "SPHEROID[\"Bessel_1841\",6377397.155,299.1528128]],PRIMEM[\"Greenwich\",0.0],"
           "UNIT[\"Degree\"," + std::string(degree, written.ptr) + "]],PROJECTION[\"Krovak\"],PARAMETER[\"False_Easting\",0.0],"
           "PARAMETER[\"False_Northing\",0.0],PARAMETER[\"Pseudo_Standard_Parallel_1\",78.5],"
           "PARAMETER[\"Scale_Factor\",0.9999],PARAMETER[\"Azimuth\",30.28813975277778],"
           "PARAMETER[\"Longitude_Of_Center\",24.83333333333333],PARAMETER[\"Latitude_Of_Center\",49.5],"
           "PARAMETER[\"X_Scale\",-1.0],PARAMETER[\"Y_Scale\",1.0],PARAMETER[\"XY_Plane_Rotation\",90.0],"
           "UNIT[\"Meter\",1.0]]";
}

} // namespace

std::array<std::filesystem::path, 4> ShapeFileNames(const std::filesystem::path& chosen)
{
    std::filesystem::path base = chosen;
    base.replace_extension();
    // Only the last extension is replaced, and the parts always get upper-case extensions:
    // "out.shp" gives "out.SHP", "out.SHX", "out.DBF" and "out.PRJ".
    const std::string stem = base.string();
    return {std::filesystem::path(stem + ".SHP"), std::filesystem::path(stem + ".SHX"),
            std::filesystem::path(stem + ".DBF"), std::filesystem::path(stem + ".PRJ")};
}

std::array<unsigned char, 100> InitShpHeader(int shapeType)
{
    std::array<unsigned char, 100> header{};
    PutInt32BigEndian(kShpFileCode, header.data());
    // Version 1000 and the shape type are little-endian at offsets 28 and 32. The length at 24 is
    // filled in later by PutHeaderTail, and the bytes after 68 stay zero.
    PutInt32LittleEndian(1000, header.data() + 28);
    PutInt32LittleEndian(shapeType, header.data() + 32);
    PutDouble(kBoxStart, header.data() + 36);
    PutDouble(kBoxStart, header.data() + 44);
    PutDouble(-kBoxStart, header.data() + 52);
    PutDouble(-kBoxStart, header.data() + 60);
    return header;
}

ShapeWriteResult WritePointShapefile(const std::filesystem::path& chosen,
                                     const OneBasedArray<ShpExportRecord, kComputedPointCapacity>& records, int count)
{
    const auto targets = ShapeFileNames(chosen);
    // Any read-only target stops the export before anything is built or written.
    for (const auto& target : targets)
        if (platform::IsReadOnly(target))
            return ShapeWriteResult::ReadOnly;

    const auto header = InitShpHeader(kShpTypePoint);
    std::vector<unsigned char> shp(header.begin(), header.end());
    std::vector<unsigned char> shx(header.begin(), header.end());
    Box box;
    for (int m = 1; m <= count; ++m) {
        // Both coordinates are negated and swapped: Y = 740000 and X = 1045000 become x = -740000
        // and y = -1045000, the axes the .prj declares.
        const double x = -static_cast<double>(records[m].Y);
        const double y = -static_cast<double>(records[m].X);
        box.xmin = std::min(box.xmin, x);
        box.xmax = std::max(box.xmax, x);
        box.ymin = std::min(box.ymin, y);
        box.ymax = std::max(box.ymax, y);
        unsigned char entry[kShxEntrySize];
        // The index entry gets the offset of this record in 16-bit words, taken before the record
        // is appended. The first record lands at 100 / 2 = 50.
        PutInt32BigEndian(static_cast<std::int32_t>(shp.size() / 2), entry);
        PutInt32BigEndian(kPointContentWords, entry + 4);
        shx.insert(shx.end(), entry, entry + kShxEntrySize);
        unsigned char point[kPointRecordSize];
        PutInt32BigEndian(m, point);
        PutInt32BigEndian(kPointContentWords, point + 4);
        PutInt32LittleEndian(kShpTypePoint, point + 8);
        PutDouble(x, point + 12);
        PutDouble(y, point + 20);
        shp.insert(shp.end(), point, point + kPointRecordSize);
    }
    PutHeaderTail(shp, box);
    PutHeaderTail(shx, box);

    // Each part beside the file it replaces, a link's target included, so that
    // the rename stays within one file system.
    std::array<std::filesystem::path, 4> temporary;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        temporary[i] = ReplacedFile(targets[i]);
        // "out.SHP" becomes "out.zxpart.SHP".
        temporary[i].replace_extension(".zxpart" + targets[i].extension().string());
    }
    // The table's temporary name ends in ".dbf" as shapelib names it.
    temporary[2].replace_extension(".dbf");
    const std::string wkt = KrovakEastNorthEsriWkt();
    const std::vector<unsigned char> prj(wkt.begin(), wkt.end());
    const bool written = WriteBytes(temporary[0], shp) && WriteBytes(temporary[1], shx) &&
                         WriteTable(temporary[2], records, count) && WriteBytes(temporary[3], prj);
    // The four files are one set: all new, or all as they were.
    const bool replaced = written && PutPartsInPlace({temporary.begin(), temporary.end()},
                                                     {targets.begin(), targets.end()});
    // Removal is attempted whether the parts were placed or not, with errors ignored, so that a
    // failure leaves no temporaries behind.
    for (const auto& path : temporary) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    return replaced ? ShapeWriteResult::Written : ShapeWriteResult::WriteFailed;
}

bool WriteShapeFiles(int count)
{
    // With no points, no dialog is shown.
    if (count <= 0)
        return false;
    platform::FileDialogRequest request;
    request.save = true;
    request.title = "Výstupní ESRI SHP soubor";
    request.filter = "ESRI Shape (*.shp)|*.shp";
    // Every time, not only the first: a folder chosen later with the SHAPE
    // folder button, or the folder of a later run's output, is where the user
    // now expects the shapefile.
    request.initialFolder = DialogStartFolder(environment.ShapeOutputFolder);
    // The dialog is told all four files a chosen name will produce, not only the .shp the user
    // picks.
    request.writtenFiles = [](const std::filesystem::path& name, int) {
        const auto files = ShapeFileNames(name);
        return std::vector<std::filesystem::path>(files.begin(), files.end());
    };
    std::filesystem::path chosen;
    if (!ChooseFile(request, chosen))
        return false;
    switch (WritePointShapefile(chosen, computedPoints.ShpExportRecords, count)) {
    case ShapeWriteResult::Written:
        return true;
    case ShapeWriteResult::ReadOnly:
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", "Výstupní soubor je pouze pro čtení");
        return false;
    case ShapeWriteResult::WriteFailed:
        break;
    }
    // Reached only by WriteFailed, since every other case has already returned.
    platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba",
                            "Soubory SHAPE se nepodařilo zapsat, dřívější soubory zůstaly beze změny");
    return false;
}

} // namespace zx
