#pragma once

// The active registered points, in list order, as GPX waypoints, one GPX
// track ("Trasa") or G7T waypoints: the files "Uložit body základní vrstvy
// do souboru" writes.  Appending leaves out the file's header (the sink
// already holds the old content without its closing tag).

#include "batch/gpx_writer.h"
#include "batch/output_sink.h"
#include "batch/utc_time.h"
#include "mapdata/user_points.h"

namespace zx {

void WriteUserPointsGpx(OutputSink& sink, const UserPointStore& store, GpxEncodingKind encoding, bool asTrack,
                        bool append, const UtcTime& time);
void WriteUserPointsG7t(OutputSink& sink, const UserPointStore& store, bool append, const UtcTime& time);

} // namespace zx
