/*
 * Finishes one record of a geographic reader. It rejects a record whose coordinates were not read
 * or fall outside the bounding box, then chooses the height and records the input in the shared
 * conversion state. It converts the point with the frame's sheets and search, then either hands
 * the projected point to the frame or rejects it.
 */
#include "batch/conversion_params.h"
#include "batch/geographic_readers.h"
#include "core/angle_text.h"
#include "core/conversion_entries.h"
#include "core/conversion_state.h"
#include "core/settings.h"

namespace zx {

namespace {

// The input system codes of WGS84 and S-42 geographic input.
int SystemCodeOfDatum(int datum) { return datum == 3 ? 36 : 38; }

bool InRepublicBounds(long double lat, long double lon)
{
    // The bounds are inclusive: latitude 50.0 with longitude 14.4 passes, while latitude 48.4 is
    // rejected.
    return lon >= 12.0L && lon <= 19.0L && lat >= 48.5L && lat <= 51.2L;
}

} // namespace

void ConvertGeographicRecord(BatchFrame& frame, const GeoRecord& record, int datum, bool heightIsNormal)
{
    if (!record.CoordinatesRead || !InRepublicBounds(record.Latitude, record.Longitude)) {
        frame.Reject(record.Name, record.LogText);
        return;
    }
    // A height is kept only when it was read and lies within 100-2000; 2500, or an unread height,
    // becomes settings.DefaultHeight.
    const long double height =
        record.HeightRead && record.Height >= 100.0L && record.Height <= 2000.0L ? record.Height : settings.DefaultHeight;
    ConversionState& c = conversion;
    InputMem input;
    input.Kind = datum;
    input.Value1 = record.Latitude;
    input.Value2 = record.Longitude;
    input.Value3 = height;
    input.Text1 = DegToDmsString(record.Latitude);
    input.Text2 = DegToDmsString(record.Longitude);
    input.PerSystem = true;
    c.CurrentInput = input;
    c.InputEcho = input;
    c.InputSystemCode = SystemCodeOfDatum(datum);
    c.InputHeight = height;

    HeightInput heights = CurrentHeightInput();
    heights.Normal = heightIsNormal;
    long double X = 0.0L, Y = 0.0L, hBessel = 0.0L;
    int code = 0;
    const bool converted = ConvertFromGeographic(datum, true, frame.Sheets(), record.Latitude, record.Longitude, height,
                                                 X, Y, hBessel, code, heights, frame.Search());
    // A point the conversion refuses would otherwise be written with the previous point's results.
    if (!converted) {
        frame.Reject(record.Name, record.LogText);
        return;
    }
    // The description is cut to 100 characters and set before HandOver passes the point on.
    batchRun.PointDescription = record.Description.substr(0, 100);
    frame.HandOver(record.Name, Y, X);
}

void InstallGeographicReaders()
{
    SetBatchReader(BatchInputKind::Own, ConvertOwnPointFile);
    SetBatchReader(BatchInputKind::G7t, ConvertG7tFile);
    SetBatchReader(BatchInputKind::Gpx, ConvertGpxFile);
}

} // namespace zx
