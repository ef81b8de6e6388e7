#pragma once

// The readers of the own point file (.zmx), G7T waypoint files and GPX files.
// Each recognises its input, converts every record through the geographic
// conversion entry and hands the points to the batch frame; a record with an
// unreadable or out-of-range coordinate is rejected, an unreadable or
// out-of-range height replaced by the default height.

#include "batch/batch_run.h"
#include "batch/dbf_code_page.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

// One record of a geographic reader, cut but not yet checked.
struct GeoRecord {
    std::string Name;
    std::string Description;
    long double Latitude = 0.0L, Longitude = 0.0L, Height = 0.0L;
    bool CoordinatesRead = false;
    bool HeightRead = false;
    std::string LogText;  // the record as read, for the log
    // GPX: a track point ("trkpt"), and the comment and description apart
    // as the user-point map keeps them.
    bool TrackPoint = false;
    std::string Comment, Details;
};

// Record kind 0..3 of an own point file's first line; none when it is no own file.
std::optional<int> CheckOwnFileHeader(std::string_view firstLine);
GeoRecord CutOwnRecord(std::string_view line, int kind);

// The angle format of a G7T file (1 DMS, 2 DMM, 3 decimal degrees) and the
// line its records start after; none when the file is refused.
struct G7tHeader {
    int AngleFormat = 3;
    std::size_t FirstRecordLine = 0;  // 0-based
};
std::optional<G7tHeader> CheckG7tHeader(const std::vector<std::string_view>& lines);
GeoRecord CutG7tWaypoint(std::string_view line, int angleFormat);

struct GpxHeader {
    DbfCodePage Page = DbfCodePage::Utf8;  // of its texts (XmlTextCodePage)
};
std::optional<GpxHeader> CheckBatchGpxHeader(std::string_view text);
// Every waypoint and track point of a GPX text, texts in Windows-1250.
std::vector<GeoRecord> CutGpxRecords(std::string_view text, DbfCodePage page);

// The per-point tail: checks the record, converts it on the datum (1 WGS84,
// 3 S-42) with the height interpreted as normal height or not, and hands it
// over or rejects it.
void ConvertGeographicRecord(BatchFrame& frame, const GeoRecord& record, int datum, bool heightIsNormal);

void ConvertOwnPointFile(BatchFrame& frame);
void ConvertG7tFile(BatchFrame& frame);
void ConvertGpxFile(BatchFrame& frame);

// Installs the three readers in the run's reader seam.
void InstallGeographicReaders();

} // namespace zx
