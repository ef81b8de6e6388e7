#pragma once

// The identical-point list file (".idb"): Windows-1250 text, one point per
// line, CR LF, no header.  Columns: name padded to 15, B and L as
// "dd mm ss.ssss" each followed by three blanks, then h, Y, X, H and Mxy in
// fixed-decimal form, each padded so that the next value starts in its
// column whatever the number of its integer digits.

#include "localparams/ident_points.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace zx {

// A list holds at most 400 points of about 100 bytes a line; the bound leaves
// room for many more lines that are skipped.  A larger file is refused before
// it is read.
inline constexpr std::size_t kIdbFileMostBytes = 1024 * 1024;

// "49 05 03.1200": degrees, minutes and seconds with four decimals; seconds
// that would show as 60.0000 carry into the minutes.
std::string DegToDmsText(long double degrees);

std::string IdbLine(const IdentPoint& point);

// One line read back: false when a field is not a number or the point lies
// outside 48.5–51.2° N, 12–19° E, Y 400–950 km, X 900–1300 km.
bool ParseIdbLine(const std::string& line, IdentPoint& point);

// The ticked entries, in list order.
std::string IdbFileText(const std::vector<IdentPoint>& points);

// ".idb" appended when the name has another extension.
std::filesystem::path WithIdbExtension(const std::filesystem::path& path);

bool SaveIdbFile(const std::filesystem::path& path, const std::vector<IdentPoint>& points, std::string& message);

// A list file read: its valid points (at most 400, ticked and used, derived
// values against the new centre), the centre in the middle of their extent
// at the given height, and the radius reaching the farthest (1 km at least).
struct IdbList {
    std::vector<IdentPoint> Points;
    IdentPoint Centre;
    long double RadiusKm = 1.0L;
};
IdbList ParseIdbText(const std::string& text, long double centreHeight);

// False with the Czech message when the file cannot be read or holds no valid point.
bool LoadIdbFile(const std::filesystem::path& path, long double centreHeight, IdbList& list, std::string& message);

} // namespace zx
