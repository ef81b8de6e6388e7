#pragma once

// The point files the user map reads: GPX, TomTom OV2, OziExplorer
// waypoints and Geocaching LOC.  One parse per format gives every point
// record of the file; the import fills the basic layer from it and the data
// layers draw it (mapdata/ui/data_layer_drawing.h).  Texts come out in
// Windows-1250.

#include "mapdata/user_points.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

// One point record as its file holds it, not yet checked.
struct FilePoint {
    long double Latitude = 0.0L, Longitude = 0.0L;  // WGS84 degrees
    bool CoordinatesRead = false;
    std::string Name, Description, ExtraDescription;
    long double Height = 0.0L;  // metres, 0 = none
};

struct PointFileContent {
    std::vector<FilePoint> Points;  // every record found, usable or not
    // GPX: track points without waypoints, read as a track.
    bool IsTrack = false;
    // A file damaged past some point: what was read before it is kept and
    // this says so (empty when the file was read whole).
    std::string Damage;
};

enum class PointFileFormat { Gpx, Ov2, OziWpt, Loc, Shp, Other };
// By the extension, whatever its case.
PointFileFormat PointFileFormatOf(const std::filesystem::path& file);

// The messages of a file that is not of the format its extension says.
inline constexpr const char* kNotLocMessage = "Vstupní soubor není ve formátu Geocache LOC";
inline constexpr const char* kNotOziMessage = "Vstupní soubor není ve formátu Ozi waypoints";
inline constexpr const char* kNotGpxMessage = "Vstupní soubor není ve formátu GPX";
// The largest point file read: a day's GPS log with a point a second is some
// 30 MB of GPX, and the map keeps at most 10,000 user points; a larger file is
// refused before it is read whole.
inline constexpr std::size_t kPointFileMostBytes = 128u << 20;

// False when the text is not of the format (nothing read).
bool ReadLocPoints(std::string_view text, PointFileContent& content);
bool ReadOziWptPoints(std::string_view text, PointFileContent& content);
bool ReadGpxPoints(std::string_view text, PointFileContent& content);
// OV2 has no header: every file is read as far as its records hold.
void ReadOv2Points(std::string_view bytes, PointFileContent& content);

// Reads the file as its format; false with the format's message when it is
// not of it, or with a message when it cannot be read at all.
bool ReadPointFile(const std::filesystem::path& file, PointFileFormat format, PointFileContent& content,
                   std::string& message);

// A record is usable when its coordinates were read and lie in the
// republic's box (48.5..51.2 N, 12..19 E).
bool UsablePoint(const FilePoint& p);

// The length of a track in metres: geodesic distances on GRS80 between
// successive track points, wherever they lie, across the track's segments.
long double TrackLength(const PointFileContent& content);

// Why the file brings no usable point, ending with what became of the
// user's points (outcome); empty when it brings one.
std::string NoUsablePointMessage(const PointFileContent& content, std::string_view outcome);

// Replaces the store by the usable points of the file, up to the store's
// capacity; returns how many were kept.  Names left empty by a GPX file
// become the record's number.  A file without a usable point leaves the
// user's points as they are and returns 0.
int ImportFilePoints(UserPointStore& store, const PointFileContent& content, bool numberUnnamed);

} // namespace zx
